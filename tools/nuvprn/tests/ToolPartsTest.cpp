// The pieces of nuvprn: its command line, the splitting of a bundle stream,
// the dispatch of bundles to a processor, the options text and the output
// file.

#include "BundleBytes.h"

#include "BufferBundleWrapper.h"
#include "BundlesContainer.h"
#include "FileWriter.h"
#include "Parameters.h"
#include "Util.h"

#include <nuvprn/alloc/Allocator.h>

#include <nuvtest/Files.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using nuvprn::test::Bytes;
using nuvprn::test::record;

// Runs getParameters over a table of command lines. The value after -prnfile, -prn, -bundle or
// -options ends up in the same field, input, so mode tells what that name stands for. Options are
// matched by position as well as by name: -back after -output is rejected, though the same words
// with -back before -output are accepted.
TEST(ParametersTest, Forms)
{
    // The defaults let a rejected row stop after its arguments and the flag. An accepted row
    // spells out all fields in declaration order, so a new field belongs at the end or the rows
    // shift.
    struct Case
    {
        std::vector<const char*> arguments;
        bool accepted;
        Parameters::Mode mode = Parameters::DECODE;
        bool montaro = false;
        const char* input = "";
        const char* output = "";
        const char* front = "";
        const char* back = "";
        const char* defaults = "";
    } cases[] = {
        // clang-format off
        {{"-d", "-nuv", "-prn", "card.prn"}, true, Parameters::DECODE, false, "card.prn", "", "", "", ""},
        {{"-d", "-mtar", "-prnfile", "card.prn"}, true, Parameters::DECODE, true, "card.prn", "", "", "", ""},
        {{"-e", "-nuv", "-bundle", "b", "-output", "o"}, true, Parameters::ENCODE_BUNDLES, false, "b", "o", "", "", ""},
        {{"-e", "-mtar", "-bundle", "b", "-output", "o", "-default", "d"},
         true, Parameters::ENCODE_BUNDLES, true, "b", "o", "", "", "d"},
        {{"-e", "-nuv", "-options", "p", "-front", "f", "-output", "o"},
         true, Parameters::ENCODE_IMAGES, false, "p", "o", "f", "", ""},
        {{"-e", "-nuv", "-options", "p", "-front", "f", "-output", "o", "-default", "d"},
         true, Parameters::ENCODE_IMAGES, false, "p", "o", "f", "", "d"},
        {{"-e", "-nuv", "-options", "p", "-front", "f", "-back", "k", "-output", "o"},
         true, Parameters::ENCODE_IMAGES, false, "p", "o", "f", "k", ""},
        {{"-e", "-nuv", "-options", "p", "-front", "f", "-back", "k", "-output", "o", "-default", "d"},
         true, Parameters::ENCODE_IMAGES, false, "p", "o", "f", "k", "d"},
        {{}, false},
        {{"-d", "-nuv", "-prn", "card.prn", "extra"}, false},
        {{"-d", "-zeb", "-prn", "card.prn"}, false},
        {{"-d", "-nuv", "-bundle", "card.prn"}, false},
        {{"-x", "-nuv", "-prn", "card.prn"}, false},
        {{"-e", "-nuv", "-bundle", "b", "-output"}, false},
        {{"-e", "-nuv", "-bundle", "b", "-front", "o"}, false},
        {{"-e", "-nuv", "-bundle", "b", "-output", "o", "-back", "d"}, false},
        {{"-e", "-nuv", "-options", "p", "-front", "f", "-output"}, false},
        {{"-e", "-nuv", "-options", "p", "-front", "f", "-output", "o", "-back", "k"}, false},
        {{"-e", "-nuv", "-options", "p", "-back", "f", "-output", "o"}, false},
        {{"-e", "-nuv", "-options", "p", "-front", "f", "-output", "o", "-default", "d", "x", "y"}, false},
        // clang-format on
    };
    for (const Case& c : cases) {
        // The parser gets a full argv with the program name first, so the row without arguments
        // calls it with a count of 1, not 0.
        std::vector<const char*> argv = {"nuvprn"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        std::string line;
        for (const char* argument : c.arguments) {
            line += std::string(argument) + " ";
        }
        Parameters parameters;
        ASSERT_EQ(getParameters(static_cast<int>(argv.size()), argv.data(), &parameters), c.accepted) << line;
        // After a rejection the fields are not looked at; the test makes no promise about what
        // they hold.
        if (!c.accepted) {
            continue;
        }
        EXPECT_EQ(parameters.mode, c.mode) << line;
        EXPECT_EQ(parameters.montaro, c.montaro) << line;
        EXPECT_EQ(parameters.input, c.input) << line;
        EXPECT_EQ(parameters.output, c.output) << line;
        EXPECT_EQ(parameters.front, c.front) << line;
        EXPECT_EQ(parameters.back, c.back) << line;
        EXPECT_EQ(parameters.defaultOptions, c.defaults) << line;
    }
}

// Joins records back to back with nothing between them, which is the form BundlesContainer::add
// has to split again.
Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Covers how add splits a stream and what remains after it fails: bundles split off before the bad
// spot stay in the container, so a false result does not mean an empty list.
TEST(BundlesContainerTest, SplitsAStreamIntoOwnCopies)
{
    Bytes stream = concat({record(0, std::string("srv\0", 4)), record(13, "CORVEL"), record(5, "")});
    BundlesContainer bundles;
    EXPECT_FALSE(bundles.add(stream.data(), static_cast<unsigned>(stream.size())));
    EXPECT_EQ(bundles.getBundles()->size(), 2u)
        << "a record without payload is no bundle: the split stops there";

    BundlesContainer whole;
    stream = concat({record(0, std::string("srv\0", 4)), record(13, "CORVEL")});
    // These two checks must end the test on failure, because the lines below index the list at 0
    // and 1.
    ASSERT_TRUE(whole.add(stream.data(), static_cast<unsigned>(stream.size())));
    ASSERT_EQ(whole.getBundles()->size(), 2u);
    // Changes the source after the split. This proves a copy only while index 8 is the 's' of the
    // first payload, so a different header length in record() means a different index here.
    stream[8] = 'X';
    EXPECT_EQ(whole.getBundles()->at(0)->getBuffer()[0], 's') << "each bundle holds its own copy";
    EXPECT_EQ(whole.getBundles()->at(1)->getType(), 13u);

    BundlesContainer stray;
    // Two records of the same type both stay, as no merging takes place. The three bytes after
    // them are too short for a record and turn the result to false.
    stream = concat({record(2, "a"), record(2, "b"), Bytes{1, 2, 3}});
    EXPECT_FALSE(stray.add(stream.data(), static_cast<unsigned>(stream.size())));
    EXPECT_EQ(stray.getBundles()->size(), 2u);

    BundlesContainer list;
    // A null pointer must be turned down by both calls without being followed; the one-argument
    // add answers with the number 1.
    EXPECT_EQ(list.add(nullptr), 1);
    EXPECT_FALSE(list.deleteBundle(nullptr));
}

// A processor that records its calls and answers set results.
class RecordingProcessor : public nuvprn::processor::IJobProcessor
{
public:
    // The overrides ignore their arguments and pass on their own name. The expected lists in the
    // tests compare these strings, so renaming a method means changing its string and those lists
    // together.
    int initialize(nuvprn::writer::IWriter<unsigned char*>*) override { return call("initialize"); }
    int processNewFace() override { return call("processNewFace"); }
    int setOptions(nuvprn::bundle::Bundle*) override { return call("setOptions"); }
    int setDefaultOptions(std::string*) override { return call("setDefaultOptions"); }
    int setBitmap(nuvprn::bundle::Bundle*) override { return call("setBitmap"); }
    int setOverlay(nuvprn::bundle::Bundle*) override { return call("setOverlay"); }
    int setBlack(nuvprn::bundle::Bundle*) override { return call("setBlack"); }
    int setSilver(nuvprn::bundle::Bundle*) override { return call("setSilver"); }
    int setUv(nuvprn::bundle::Bundle*) override { return call("setUv"); }
    int addMagneticData(nuvprn::bundle::Bundle*) override { return call("addMagneticData"); }
    int addPassthroughData(nuvprn::bundle::Bundle*) override { return call("addPassthroughData"); }
    int addTextRectangle(nuvprn::bundle::Bundle*) override { return call("addTextRectangle"); }
    int setPublicDevMode(nuvprn::bundle::Bundle*) override { return call("setPublicDevMode"); }
    int setColorProfile(nuvprn::bundle::Bundle*) override { return call("setColorProfile"); }

    // Names in call order, repeats included, so a test can check sequence as well as presence.
    std::vector<std::string> calls;
    // Name of the method that answers with failure instead of 0, on every call to it.
    std::string failing;
    int failure = 1;

private:
    // Records the name before choosing the answer, so a failing call is still the last entry in
    // calls.
    int call(const std::string& name)
    {
        calls.push_back(name);
        return name == failing ? failure : 0;
    }
};

// Sends one bundle of a given type through wrap. Types fall into three groups: those that reach
// the processor, those accepted with 0 and no call (0, 1 and 13), and those refused with 1 and no
// call, such as 11. Type 7 is the one that makes two calls, since a bitmap also completes a face.
TEST(BufferBundleWrapperTest, DispatchByType)
{
    struct Case
    {
        std::uint32_t type;
        std::vector<std::string> calls;
        int result;
    } cases[] = {
        {0, {}, 0},
        {1, {}, 0},
        {2, {"setOptions"}, 0},
        {3, {"setPublicDevMode"}, 0},
        {4, {"addMagneticData"}, 0},
        {5, {"addPassthroughData"}, 0},
        {6, {"addTextRectangle"}, 0},
        {7, {"setBitmap", "processNewFace"}, 0},
        {8, {"setOverlay"}, 0},
        {9, {"setBlack"}, 0},
        {10, {"setSilver"}, 0},
        {11, {}, 1},
        {12, {"setColorProfile"}, 0},
        {13, {}, 0},
        {14, {}, 1},
        {15, {}, 1},
        {16, {}, 1},
        {17, {"setUv"}, 0},
        {19, {}, 1},
    };
    for (const Case& c : cases) {
        // The payload must not be empty, or add would refuse the record before the dispatch is
        // reached.
        Bytes bytes = record(c.type, "x");
        BundlesContainer bundles;
        ASSERT_TRUE(bundles.add(bytes.data(), static_cast<unsigned>(bytes.size()))) << c.type;
        // A new processor for every row keeps the calls of one type out of the next comparison.
        RecordingProcessor processor;
        EXPECT_EQ(BufferBundleWrapper::wrap(bundles.getBundles(), &processor), c.result) << c.type;
        EXPECT_EQ(processor.calls, c.calls) << c.type;
    }
}

TEST(BufferBundleWrapperTest, StopsAtTheFirstFailure)
{
    // Two faces with a black bundle between them. A failure at the first bitmap must leave both
    // "k" and "back" undelivered.
    const Bytes stream = concat({record(2, "o"), record(7, "bitmap"), record(9, "k"), record(7, "back")});
    BundlesContainer bundles;
    ASSERT_TRUE(bundles.add(stream.data(), static_cast<unsigned>(stream.size())));
    RecordingProcessor faceFails;
    faceFails.failing = "processNewFace";
    // 61 differs from the general error 1, which shows that wrap hands on the result of
    // processNewFace unchanged.
    faceFails.failure = 61;
    EXPECT_EQ(BufferBundleWrapper::wrap(bundles.getBundles(), &faceFails), 61);
    EXPECT_EQ(faceFails.calls, (std::vector<std::string>{"setOptions", "setBitmap", "processNewFace"}));

    RecordingProcessor bitmapFails;
    bitmapFails.failing = "setBitmap";
    // Here the processor's 7 must not come through: setBitmap's own code is replaced, and
    // processNewFace is not called for that face.
    bitmapFails.failure = 7;
    EXPECT_EQ(BufferBundleWrapper::wrap(bundles.getBundles(), &bitmapFails), 1) << "a refused bitmap gives 1";
    EXPECT_EQ(bitmapFails.calls, (std::vector<std::string>{"setOptions", "setBitmap"}));

    // An empty list counts as success.
    std::vector<nuvprn::bundle::Bundle*> none;
    RecordingProcessor idle;
    EXPECT_EQ(BufferBundleWrapper::wrap(&none, &idle), 0);
}

// Writes content to a file, loads it through Util::loadBinaryFile and returns the loaded bytes.
// The result of the load goes to ok when the caller passes one.
std::string loaded(const std::string& content, bool binary, bool* ok = nullptr)
{
    nuvtest::TempDir dir("nuvprn-util");
    nuvtest::writeFile(dir / "input", content);
    // Binary mode keeps CR and LF as written on platforms that translate text files, so any change
    // to them comes from the loader.
    FILE* file = std::fopen((dir / "input").c_str(), "rb");
    unsigned char* data = nullptr;
    // Starts away from 0 so that an empty result must be set by the loader; a size left untouched
    // would not look like an empty file.
    unsigned size = 99;
    const bool read = Util::loadBinaryFile(file, &data, &size, binary);
    // The loader leaves the stream open, so closing it is the caller's job.
    std::fclose(file);
    if (ok != nullptr) {
        *ok = read;
    }
    // The length is passed because the options text contains zero bytes, at which a plain C string
    // would end.
    std::string text(reinterpret_cast<const char*>(data), size);
    // The buffer belongs to the caller and goes back through Allocator, after the copy above has
    // been taken.
    nuvprn::alloc::Allocator::dealloc(data);
    return text;
}

TEST(UtilTest, OptionsTextAndWholeFiles)
{
    using namespace std::string_literals;
    // For example, "IFBlackLevelValue \r\n 100\r\n" loses both blanks and both CRs and becomes the
    // name, a zero, 100 and a zero. The expected literal is split before 100 because "\0100" would
    // be read as the octal escape \010 followed by 0; the s suffix keeps the embedded zeros.
    EXPECT_EQ(loaded("GRibbonType\r\nRC_YMCKO\r\nIFBlackLevelValue \r\n 100\r\n", false),
              "GRibbonType\0RC_YMCKO\0IFBlackLevelValue\0"
              "100\0"s)
        << "blanks and CRs go, LFs become separators";
    EXPECT_EQ(loaded("a b\r\n", true), "a b\r\n");
    bool ok = false;
    EXPECT_EQ(loaded("", true, &ok), "");
    EXPECT_TRUE(ok) << "an empty file is no error";
    // Filtering removes every byte here, and the load still succeeds with size 0.
    EXPECT_EQ(loaded(" \r \r", false, &ok), "");
    EXPECT_TRUE(ok);
    unsigned char* data = nullptr;
    unsigned size = 0;
    EXPECT_FALSE(Util::loadBinaryFile(nullptr, &data, &size, true));
}

// Follows an existing output file through a committed run, an abandoned one, an empty one and one
// that cannot open. The content of card.prn after each step is what matters.
TEST(FileWriterTest, AnOutputIsReplacedOnlyByAWholeRun)
{
    nuvtest::TempDir dir("nuvprn-writer");
    const std::string output = dir / "card.prn";
    nuvtest::writeFile(output, "previous print file");
    // Both arrays also hold a terminating zero; the writes pass 6, so it stays out of the file.
    unsigned char first[] = "first ";
    unsigned char second[] = "second";
    // Counts the directory entries, which reveals leftovers whatever name the temporary file has.
    const auto files = [&dir] {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            ++count;
        }
        return count;
    };
    {
        // The inner scope destroys the writer before the file is read again.
        FileWriter writer(output.c_str());
        unsigned written = 0;
        EXPECT_EQ(writer.Write(first, 6, &written), 1) << "nothing is written before open";
        ASSERT_TRUE(writer.open());
        ASSERT_EQ(writer.Write(first, 6, &written), 0);
        EXPECT_EQ(written, 6u);
        ASSERT_EQ(writer.Write(second, 6, &written), 0);
        EXPECT_EQ(nuvtest::readFile(output), "previous print file") << "nothing is visible before the commit";
        ASSERT_TRUE(writer.commit());
        EXPECT_TRUE(writer.temporary().empty());
    }
    EXPECT_EQ(nuvtest::readFile(output), "first second") << "a new file, not appended to the old one";
    {
        // Leaves the scope with data written but no commit, so the destructor has to discard the
        // run.
        FileWriter failed(output.c_str());
        ASSERT_TRUE(failed.open());
        unsigned written = 0;
        ASSERT_EQ(failed.Write(first, 6, &written), 0);
    }
    EXPECT_EQ(nuvtest::readFile(output), "first second") << "a run that did not commit changes nothing";
    // The one entry is card.prn. The count is taken while no writer is alive, as an open one may
    // have its temporary file in this folder.
    EXPECT_EQ(files(), 1u) << "no temporary file is left behind";

    FileWriter nothing(output.c_str());
    ASSERT_TRUE(nothing.open());
    EXPECT_FALSE(nothing.wroteAny());
    // Opening alone is not enough for a commit; the refusal also leaves the earlier output in
    // place.
    EXPECT_FALSE(nothing.commit()) << "no print data is no print file";
    EXPECT_EQ(nothing.error(), "no print data was produced");
    EXPECT_EQ(nuvtest::readFile(output), "first second");

    FileWriter nowhere((dir / "no/such/folder.prn").c_str());
    EXPECT_FALSE(nowhere.open());
    EXPECT_EQ(nowhere.error(), "the output folder does not exist");
}

} // namespace
