// The print-file library: its C functions, the processing passes of a
// context over test doubles of the processor's later stages, the exports and
// the decode operations.

#include "BundleBytes.h"

#include "processor/FakeParts.h"
#include <nuvprn/bundle/BufferBundleEncoder.h>

#include "PrnContext.h"
#include <nuvprn/PrnDecoding.h>
#include <nuvprn/log/InternalLog.h>
#include <nuvprn/nuvprn.h>

#include <nuvtest/Files.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

using nuvprn::test::Bytes;
using nuvprn::test::PartsLog;

using enum nuvprn::bundle::BufferBundleEncoder::DeclarationType;

TEST(PrnLibraryTest, VersionAndErrorTexts)
{
    EXPECT_STREQ(nuvprn_version(), "7.3.0.10906");
    struct Case
    {
        int code;
        const char* text;
    };
    // Codes 0 to 6 each have a text of their own. 7 is the first code above that range and -1 the
    // first below it, and both fall back to the same text.
    const Case cases[] = {{0, "Ok"},
                          {1, "Failure"},
                          {2, "IO Failure"},
                          {3, "Buffer size error"},
                          {4, "Index Error"},
                          {5, "Buffer Error"},
                          {6, "Bitmap type not found"},
                          {7, "Unknown error"},
                          {-1, "Unknown error"}};
    for (const Case& c : cases) {
        EXPECT_STREQ(nuvprn_get_error_desc(c.code), c.text) << c.code;
    }
}

TEST(PrnLibraryTest, LogSwitches)
{
    // Wraps a single print in a stderr capture, so each call returns just what that print wrote
    // under the switches set at that moment. Googletest allows one stderr capture at a time, so
    // the two calls must stay paired.
    auto printed = [] {
        testing::internal::CaptureStderr();
        nuvprn::log::InternalLog::print(nuvprn::log::INFO, L"[RAWPROCESSOR] [Test::switch]");
        return testing::internal::GetCapturedStderr();
    };
    nuvprn_log_set_enabled(1);
    nuvprn_log_set_console(1);
    EXPECT_EQ(printed(), "INFO:    [NUVPRN] [RAWPROCESSOR] [Test::switch]\r\n");
    // 3 is the numeric value of WARNING, one above INFO, so the same line is now filtered out. The
    // level goes back to 1 before the log is disabled, so that the last empty result comes from
    // the enabled switch and not from the level.
    nuvprn_log_set_level(3);
    EXPECT_EQ(printed(), "");
    nuvprn_log_set_level(1);
    nuvprn_log_set_enabled(0);
    EXPECT_EQ(printed(), "");
}

// Fixture around one context whose later stages are fakes. The fakes record into log_, which the
// fixture shares with them, so the counters can still be read after the context and its parts are
// gone.
class PrnContextTest : public testing::Test
{
protected:
    PrnContextTest()
        : log_(std::make_shared<PartsLog>()), context_(std::make_unique<PrnContext>(false, parts()))
    {
    }

    std::shared_ptr<nuvprn::test::FakeParts> parts()
    {
        return std::make_shared<nuvprn::test::FakeParts>(log_);
    }

    // The bundle size counts eight bytes on top of the payload, which is why a size of 7 is
    // refused further down. The payload copy ends with this call, so a pass that runs later cannot
    // depend on the caller's buffer.
    static int add(PrnContext* context, std::uint32_t type, const Bytes& payload)
    {
        Bytes data = payload;
        bundle_s bundle{data.data(), data.size() + 8, type};
        return nuvprn_add_bundle(context, &bundle);
    }
    // The pixel text comes back from the fakes as "<FACE fr>", so short letter pairs are enough to
    // tell faces apart and to see the order in which they were processed.
    static Bytes face(const std::string& pixels)
    {
        return nuvprn::test::image(1, 1, 24, Bytes(pixels.begin(), pixels.end()));
    }
    static Bytes options() { return {'K', 0, 'V', 0}; }
    static Bytes pageHeader() { return Bytes(sizeof(cups_page_header2_t), 0); }

    // Uses the two-call form of the export: a null buffer asks for the length, then a buffer of
    // that size takes the bytes. The first call already runs any waiting pass and ends the
    // document, so the length includes "<END>".
    std::string exported()
    {
        std::uint64_t length = 0;
        EXPECT_EQ(nuvprn_export_prn_to_buffer(context_.get(), nullptr, &length), 0);
        std::string bytes(length, '\0');
        EXPECT_EQ(nuvprn_export_prn_to_buffer(context_.get(), reinterpret_cast<unsigned char*>(bytes.data()),
                                              &length),
                  0);
        return bytes;
    }

    // Must stay declared before context_: members are initialised in declaration order, and the
    // initialiser of context_ calls parts(), which reads this pointer.
    std::shared_ptr<PartsLog> log_;
    std::unique_ptr<PrnContext> context_;
};

TEST_F(PrnContextTest, EachBitmapRunsAPassInTheStacksOrder)
{
    // A bitmap starts a pass at once, so the result of that pass comes back from the add itself.
    // The failed face leaves no trace in the text exported at the end.
    EXPECT_EQ(add(context_.get(), BITMAP, face("ab")), 1) << "a face without options fails";
    ASSERT_EQ(add(context_.get(), OPTIONS, options()), 0);
    ASSERT_EQ(add(context_.get(), BITMAP, face("fr")), 0);
    // The count is 1 after the second pass, so the pass that failed for lack of options built no
    // supervisor.
    EXPECT_EQ(log_->supervisorsBuilt, 1);
    ASSERT_EQ(add(context_.get(), BITMAP, face("bk")), 0);
    EXPECT_EQ(exported(), "<FACE fr><FACE bk><END>");
}

TEST_F(PrnContextTest, APassReportsItsFirstFailureNotOnlyItsLast)
{
    // The page header sorts after the bitmap: the failed face (no options,
    // 61) is followed by the accepted page header.
    ASSERT_EQ(add(context_.get(), PUBLIC_DEVMODE, pageHeader()), 0);
    EXPECT_EQ(add(context_.get(), BITMAP, face("ab")), 1);
    // Both bundles stay in the stack after the failure. The page header was added first but now
    // sits at index 1, because the stack orders its bundles by type and not by arrival.
    ASSERT_EQ(context_->getStack()->getBundles().size(), 2u);
    EXPECT_EQ(context_->getStack()->getBundles()[1]->getType(), PUBLIC_DEVMODE);
}

TEST_F(PrnContextTest, BundlesWithoutABitmapAreDispatchedAtTheExport)
{
    ASSERT_EQ(add(context_.get(), OPTIONS, options()), 0);
    // An overlay carries the same kind of image payload as a face, but its type does not start a
    // pass; both bundles wait in the stack until the export, which yields no "<FACE ...>" because
    // no bitmap was added.
    ASSERT_EQ(add(context_.get(), OVERLAY, face("o")), 0);
    EXPECT_EQ(log_->supervisorsBuilt, 0) << "nothing is dispatched yet";
    EXPECT_EQ(exported(), "<END>");
    EXPECT_EQ(log_->supervisorsBuilt, 1);
}

TEST_F(PrnContextTest, AnAddedStackIsDispatchedInItsOwnOrder)
{
    BundleStack stack;
    const Bytes stream = nuvprn::test::concat({nuvprn::test::record(OPTIONS, options()),
                                               nuvprn::test::record(BITMAP, face("f1")),
                                               nuvprn::test::record(BITMAP, face("f2"))});
    ASSERT_EQ(stack.loadBuffer(const_cast<unsigned char*>(stream.data()), stream.size()), 0);
    // A null stack is refused with 1 and leaves the context usable, as the next add shows.
    EXPECT_EQ(nuvprn_add_bundle_stack(context_.get(), nullptr), 1);
    // One call dispatches the whole stack, both bitmaps included, so the faces come out in the
    // order of the stream's records.
    ASSERT_EQ(nuvprn_add_bundle_stack(context_.get(), &stack), 0);
    EXPECT_EQ(exported(), "<FACE f1><FACE f2><END>");
}

TEST_F(PrnContextTest, ExportToABuffer)
{
    ASSERT_EQ(add(context_.get(), OPTIONS, options()), 0);
    ASSERT_EQ(add(context_.get(), BITMAP, face("xy")), 0);
    std::uint64_t length = 0;
    ASSERT_EQ(nuvprn_export_prn_to_buffer(context_.get(), nullptr, &length), 0);
    ASSERT_EQ(length, std::string("<FACE xy><END>").size());

    std::string buffer(length, '\0');
    // "<FACE xy><END>" has 14 bytes, so 13 is one too few. The call answers 3, the buffer size
    // error, and leaves the length at 13; a caller learns the needed size from a call with a null
    // buffer and not from this failure.
    std::uint64_t shortLength = length - 1;
    EXPECT_EQ(nuvprn_export_prn_to_buffer(context_.get(), reinterpret_cast<unsigned char*>(buffer.data()),
                                          &shortLength),
              3);
    EXPECT_EQ(shortLength, length - 1);
    std::uint64_t exact = length;
    ASSERT_EQ(
        nuvprn_export_prn_to_buffer(context_.get(), reinterpret_cast<unsigned char*>(buffer.data()), &exact),
        0);
    EXPECT_EQ(exact, length);

    nuvtest::TempDir dir("nuvprn-lib");
    // The document was already ended by the buffer exports, and the file still receives the same
    // bytes: exporting does not use up the finished output.
    ASSERT_EQ(nuvprn_export_prn(context_.get(), (dir / "card.prn").c_str()), 0);
    EXPECT_EQ(nuvtest::readFile(dir / "card.prn"), buffer);
    // The length pointer is required even for a size query; without it the answer is 5, the buffer
    // error.
    EXPECT_EQ(nuvprn_export_prn_to_buffer(context_.get(), nullptr, nullptr), 5);
}

TEST_F(PrnContextTest, ExportingTwiceWritesTheSameFileAndEndsTheDocumentOnce)
{
    ASSERT_EQ(add(context_.get(), OPTIONS, options()), 0);
    ASSERT_EQ(add(context_.get(), BITMAP, face("ab")), 0);
    nuvtest::TempDir dir("nuvprn-lib");
    ASSERT_EQ(nuvprn_export_prn(context_.get(), (dir / "1.prn").c_str()), 0);
    EXPECT_TRUE(context_->isFinished());
    ASSERT_EQ(nuvprn_export_prn(context_.get(), (dir / "2.prn").c_str()), 0);
    EXPECT_EQ(nuvtest::readFile(dir / "1.prn"), "<FACE ab><END>");
    EXPECT_EQ(nuvtest::readFile(dir / "2.prn"), nuvtest::readFile(dir / "1.prn"));
    // The first export ends the document by destroying the supervisor. The second finds the
    // context finished and writes the stored bytes again, so the count stays at 1 and no second
    // "<END>" appears.
    EXPECT_EQ(log_->supervisorsDestroyed, 1);
    ASSERT_EQ(add(context_.get(), BITMAP, face("late")), 0) << "kept but never dispatched";
    EXPECT_EQ(nuvtest::readFile(dir / "1.prn"), "<FACE ab><END>");
}

TEST_F(PrnContextTest, AFailedPassLeavesTheJobOpenUntilTheNextExport)
{
    ASSERT_EQ(add(context_.get(), OPTIONS, options()), 0);
    // Makes the fake conversion fail. The options bundle alone starts no pass, so this failure
    // shows up at the export and not at the add.
    log_->convertResult = 1;
    nuvtest::TempDir dir("nuvprn-lib");
    EXPECT_EQ(nuvprn_export_prn(context_.get(), (dir / "card.prn").c_str()), 1);
    EXPECT_FALSE(context_->isFinished());
    EXPECT_FALSE(std::filesystem::exists(dir / "card.prn"));
    // convertResult is not set back here. The options bundle had its turn in the failed pass and
    // is not dispatched again, so this export has nothing left that could fail; it ends the
    // document and writes the file.
    EXPECT_EQ(nuvprn_export_prn(context_.get(), (dir / "card.prn").c_str()), 0);
    EXPECT_TRUE(context_->isFinished());
}

TEST_F(PrnContextTest, AFileThatCannotBeWrittenIsReported)
{
    ASSERT_EQ(add(context_.get(), OPTIONS, options()), 0);
    EXPECT_EQ(nuvprn_export_prn(context_.get(), "/nonexistent-folder/card.prn"), 2);
    // On Linux /dev/full opens normally and then fails writes for lack of space, so this reaches
    // the error path behind a successful open, which the missing folder above does not.
    EXPECT_EQ(nuvprn_export_prn(context_.get(), "/dev/full"), 2) << "a short write";
}

TEST_F(PrnContextTest, RefusedBundlesAndContexts)
{
    EXPECT_EQ(nuvprn_add_bundle(context_.get(), nullptr), 5);
    // The size is plausible here, so the refusal comes from the null data pointer alone.
    bundle_s noData{nullptr, 20, OPTIONS};
    EXPECT_EQ(nuvprn_add_bundle(context_.get(), &noData), 5);
    unsigned char byte = 0;
    bundle_s tooShort{&byte, 7, OPTIONS};
    EXPECT_EQ(nuvprn_add_bundle(context_.get(), &tooShort), 5);
    EXPECT_TRUE(context_->getStack()->getBundles().empty());
    // The same bundle gave 5 with a valid context. The answer 1 shows that the context is checked
    // before the bundle.
    EXPECT_EQ(nuvprn_add_bundle(nullptr, &noData), 1);
    EXPECT_EQ(nuvprn_export_prn(nullptr, "x"), 1);
    nuvprn_delete(nullptr);
}

TEST_F(PrnContextTest, DeletingAContextNeverExportedEndsItsDocument)
{
    ASSERT_EQ(add(context_.get(), OPTIONS, options()), 0);
    ASSERT_EQ(add(context_.get(), BITMAP, face("ab")), 0);
    // Destroys the context without any export. The supervisor must still be torn down exactly
    // once, which log_ can report because the fixture keeps its own reference to it.
    context_.reset();
    EXPECT_EQ(log_->supervisorsDestroyed, 1);
}

TEST(PrnLibraryDefaultTest, WithoutTheLaterStagesAJobReportsItsFailure)
{
    for (PrnContext* context : {nuvprn_new(), nuvprn_new_mtar()}) {
        Bytes options = {'K', 0, 'V', 0};
        bundle_s optionsBundle{options.data(), options.size() + 8, OPTIONS};
        ASSERT_EQ(nuvprn_add_bundle(context, &optionsBundle), 0);
        Bytes face = nuvprn::test::image(1, 1, 24, Bytes(3, 0));
        bundle_s faceBundle{face.data(), face.size() + 8, BITMAP};
        EXPECT_EQ(nuvprn_add_bundle(context, &faceBundle), 1);
        // Starts at 99 so that the 0 expected below must have been written by the export and
        // cannot be a value left from before.
        std::uint64_t length = 99;
        EXPECT_EQ(nuvprn_export_prn_to_buffer(context, nullptr, &length), 0) << "nothing left to dispatch";
        EXPECT_EQ(length, 0u);
        nuvprn_delete(context);
    }
    std::uint64_t length = 0;
    EXPECT_EQ(nuvprn_decode("/nonexistent.prn", "/tmp"), 1);
    EXPECT_EQ(nuvprn_decode_mtar("/nonexistent.prn", "/tmp"), 1);
    EXPECT_EQ(nuvprn_decode_to_buffer("/nonexistent.prn", "/tmp", nullptr, &length), 1);
}

// Stands in for the raw decoder: decodePrn counts its calls and returns a result set by the test,
// while the text and the path are fixed, so that PrnDecoding's own handling of results, files and
// buffers can be checked.
class FakeDecoder : public nuvprn::processor::raw::decoder::IRawDecoder
{
public:
    int decodePrn(const char*, const char*) override
    {
        ++decodes;
        return decodeResult;
    }
    std::string prnCleaner(const char*, bool markers) override
    {
        // The two texts differ in length, 15 bytes with the marker line and 6 without it. The
        // expectations below use the 15-byte form, which shows that PrnDecoding asks for markers.
        return markers ? "Sv\n<BINARY>\nSe\n" : "Sv\nSe\n";
    }
    std::string toPath(const char*, const char* output) override { return std::string(output) + "/card"; }
    int decodeResult = 0;
    int decodes = 0;
};

TEST(PrnDecodingTest, CommandTextGoesToAFileOrABuffer)
{
    nuvtest::TempDir dir("nuvprn-decode");
    FakeDecoder decoder;
    ASSERT_EQ(PrnDecoding::decode(&decoder, "card.prn", dir.path().c_str()), 0);
    EXPECT_EQ(nuvtest::readFile(dir / "card_commands.txt"), "Sv\n<BINARY>\nSe\n");
    // The decoder itself succeeds here, so 2 stands for the command file that cannot be written,
    // as opposed to 1 for a failed decode.
    EXPECT_EQ(PrnDecoding::decode(&decoder, "card.prn", "/nonexistent-folder"), 2);
    EXPECT_EQ(PrnDecoding::decodeImages(&decoder, "card.prn", dir.path().c_str()), 0);

    std::uint64_t length = 0;
    // Unlike the export functions, a size query with a null buffer returns 1 and not 0, although
    // it does store the needed length of 15.
    EXPECT_EQ(PrnDecoding::decodeToBuffer(&decoder, "card.prn", dir.path().c_str(), nullptr, &length), 1);
    EXPECT_EQ(length, 15u);
    const int decodesBefore = decoder.decodes;
    std::string buffer(15, '\0');
    std::uint64_t shortLength = 14;
    EXPECT_EQ(PrnDecoding::decodeToBuffer(&decoder, "card.prn", dir.path().c_str(),
                                          reinterpret_cast<unsigned char*>(buffer.data()), &shortLength),
              5);
    ASSERT_EQ(PrnDecoding::decodeToBuffer(&decoder, "card.prn", dir.path().c_str(),
                                          reinterpret_cast<unsigned char*>(buffer.data()), &length),
              0);
    EXPECT_EQ(buffer, "Sv\n<BINARY>\nSe\n");
    // The refused 14-byte buffer and the accepted 15-byte one each ran the decoder again: a size
    // query does not save its result for the next call.
    EXPECT_EQ(decoder.decodes, decodesBefore + 2);

    // The decoder's own code is not passed through: 3 becomes 1 in all three operations.
    decoder.decodeResult = 3;
    EXPECT_EQ(PrnDecoding::decode(&decoder, "card.prn", dir.path().c_str()), 1);
    EXPECT_EQ(PrnDecoding::decodeImages(&decoder, "card.prn", dir.path().c_str()), 1);
    EXPECT_EQ(PrnDecoding::decodeToBuffer(&decoder, "card.prn", dir.path().c_str(),
                                          reinterpret_cast<unsigned char*>(buffer.data()), &length),
              1);
}

TEST(PrnDecodingTest, LineLengthWithoutItsLineEnd)
{
    struct Case
    {
        const char* text;
        unsigned long expected;
    };
    // Trailing carriage returns and line feeds are all cut, so "\r\n\r\n" gives 0, while one
    // inside the text counts: "a\rb\n" gives 3.
    const Case cases[] = {{"Sv\r\n", 2}, {"Sv\n", 2}, {"Sv", 2}, {"\r\n\r\n", 0}, {"", 0}, {"a\rb\n", 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(line_len(c.text, std::strlen(c.text)), c.expected) << c.text;
    }
    EXPECT_EQ(line_len("Sv\r\nSe", 4), 2u) << "only the given length counts";
    EXPECT_EQ(line_len(nullptr, 4), 0u);
}

} // namespace
