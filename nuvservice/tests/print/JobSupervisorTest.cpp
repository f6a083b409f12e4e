// One job's supervisor on the Print slice's bus: its states, its bundle list
// with the stored resources' read locks, and its processor and monitor
// (recording doubles).

#include "PrintBus.h"
#include "slice/ErrorCode.h"

#include "slice/print/job/AbstractJobSupervisor.h"
#include "slice/print/job/JobSupervisorFactory.h"

#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <thread>

namespace {

using Supervisor = slice::print::job::IJobSupervisor;
using printtest::Bytes;

class JobSupervisorTest : public ::testing::Test
{
protected:
    JobSupervisorTest()
    {
        // No jobs manager runs in these tests to write a job id, so the fixture supplies one.
        data_.add("DeviceName", "P");
        data_.add("TRMXJobId", "JOB000001");
    }

    std::unique_ptr<Supervisor> build()
    {
        return std::unique_ptr<Supervisor>(slice::print::job::JobSupervisorFactory::Build(
            nuvcore::type::DeviceTypeEnum::DT_NUVARA, &bus.provider, bus.parts()));
    }
    // An initialised supervisor whose document is started.
    std::unique_ptr<Supervisor> started()
    {
        // EXPECT rather than ASSERT, because an ASSERT macro returns without a value and cannot
        // stand in a function that returns one.
        auto supervisor = build();
        EXPECT_EQ(supervisor->Initialize(nullptr, &name_, &data_, &bus.caller, nullptr), 0);
        EXPECT_EQ(supervisor->StartDoc(), 0);
        return supervisor;
    }
    // A different fill gives two bundles of the same type different contents.
    std::string stored(nuvcore::Bundle::Type type, unsigned char fill = 1)
    {
        return bus.store(printtest::makeBundle(type, Bytes(16, fill)));
    }
    // The journal's resource pushes and processor calls, shortened to their first two words.
    std::vector<std::string> steps() const
    {
        // Resource entries stay whole because the tests compare their ids. Processor calls that do
        // not begin with "set", such as addPassthroughData, are left out.
        std::vector<std::string> kept;
        for (const std::string& entry : bus.journal->entries()) {
            if (entry.rfind("resource", 0) == 0) {
                kept.push_back(entry);
            } else if (entry.rfind("processor set", 0) == 0 || entry == "processor gone" ||
                       entry == "monitor EndDoc") {
                // The inner find gives the first space and the outer one the second: "processor
                // setOverlay 8 16 ..." becomes "processor setOverlay". "monitor EndDoc" has no
                // second space, so the search gives npos and the entry stays whole.
                kept.push_back(entry.substr(0, entry.find(' ', entry.find(' ') + 1)));
            }
        }
        return kept;
    }

    nuvtest::TestRoot root_{"jobsupervisor"};
    printtest::PrintBus bus;
    std::string name_ = "P";
    nuvcore::type::dictionary::StringStringDictionary data_;
};

TEST_F(JobSupervisorTest, EveryOperationWaitsForItsState)
{
    auto fresh = build();
    const std::string id = "R";
    Bytes bytes(4, 0);
    // StartDoc has to stay first: the loop after Initialize begins at index 1 to skip the one
    // operation allowed in that state.
    const std::vector<std::pair<const char*, std::function<int(Supervisor&)>>> operations = {
        {"StartDoc", [](Supervisor& s) { return s.StartDoc(); }},
        {"PrintFace", [](Supervisor& s) { return s.PrintFace(); }},
        {"EndDoc", [](Supervisor& s) { return s.EndDoc(); }},
        {"SetOptions", [&](Supervisor& s) { return s.SetOptions(bytes.data(), 4); }},
        {"SetBitmapByResource", [&](Supervisor& s) { return s.SetBitmapByResource(&id, false); }},
        {"SetPublicDevmode", [&](Supervisor& s) { return s.SetPublicDevmode(bytes.data(), 4); }},
    };
    for (const auto& [name, operation] : operations)
        EXPECT_EQ(operation(*fresh), 1) << name << " never initialised";

    ASSERT_EQ(fresh->Initialize(nullptr, &name_, &data_, &bus.caller, nullptr), 0);
    for (std::size_t i = 1; i < operations.size(); ++i)
        EXPECT_EQ(operations[i].second(*fresh), 64) << operations[i].first << " before StartDoc";
    ASSERT_EQ(fresh->StartDoc(), 0);
    EXPECT_EQ(fresh->StartDoc(), 64);
    // A repeated Initialize is refused only once the document has started; before that it answers
    // 0, as the next test shows.
    EXPECT_EQ(fresh->Initialize(nullptr, &name_, &data_, &bus.caller, nullptr), 1) << "document started";
    EXPECT_EQ(fresh->SetPublicDevmode(bytes.data(), 4), 64);
    EXPECT_EQ(fresh->SetUv(bytes.data(), 4), 1);
    ASSERT_EQ(fresh->EndDoc(), 0);
    // After EndDoc the supervisor answers as if it had never been initialised, so StartDoc alone
    // cannot open a second document.
    for (const auto& [name, operation] : operations)
        EXPECT_EQ(operation(*fresh), 1) << name << " after EndDoc";
    EXPECT_EQ(fresh->SetUv(bytes.data(), 4), 1);
}

TEST_F(JobSupervisorTest, InitializeNeedsItsArgumentsAndRunsTheFamilyOnce)
{
    std::string empty;
    auto supervisor = build();
    EXPECT_EQ(supervisor->Initialize(nullptr, &empty, &data_, &bus.caller, nullptr), 1);
    EXPECT_EQ(supervisor->Initialize(nullptr, &name_, nullptr, &bus.caller, nullptr), 1);
    // Bad arguments are refused before the monitor is built, so a failed Initialize leaves nothing
    // in the journal for it.
    EXPECT_TRUE(bus.entries("monitor built").empty());
    ASSERT_EQ(supervisor->Initialize(nullptr, &name_, &data_, &bus.caller, nullptr), 0);
    EXPECT_EQ(supervisor->Initialize(nullptr, &name_, &data_, &bus.caller, nullptr), 0);
    EXPECT_EQ(bus.entries("monitor built").size(), 1u);
    // The numbers are the type and family passed to the processor factory. A single entry shows
    // that the second Initialize built nothing.
    EXPECT_EQ(bus.entries("processor built"), std::vector<std::string>{"processor built 0 0"});
}

TEST_F(JobSupervisorTest, ASecondBitmapReleasesTheFirstBeforeTheProcessorSeesIt)
{
    auto supervisor = started();
    const std::string first = stored(nuvcore::Bundle::BITMAP, 1);
    const std::string second = stored(nuvcore::Bundle::BITMAP, 2);
    ASSERT_EQ(supervisor->SetBitmapByResource(&first, true), 0);
    bus.journal->clear();
    ASSERT_EQ(supervisor->SetBitmapByResource(&second, false), 0);
    // The new bundle is locked (62) before the old one is let go, and the processor is called
    // last. The 64 push comes from the true given with the first bitmap; bundles set with false
    // get only 63 when dropped, as in the EndDoc test.
    EXPECT_EQ(steps(), (std::vector<std::string>{"resource 62 " + second, "resource 63 " + first,
                                                 "resource 64 " + first, "processor setBitmap"}));
    // A bundle set with true ends at -1, while one set with false ends at 0 once its lock is
    // released.
    EXPECT_EQ(bus.resources.store.readLocks(first), -1);
    EXPECT_EQ(bus.resources.store.readLocks(second), 1);
}

TEST_F(JobSupervisorTest, EndDocDropsTheBundlesInTypeThenArrivalOrder)
{
    auto supervisor = started();
    // The profile is set first but expected last, so plain arrival order would fail this test. The
    // three overlays share a type and show that arrival order decides within it.
    const std::string profile = stored(nuvcore::Bundle::COLOR_PROFILE);
    std::vector<std::string> overlays;
    for (int i = 0; i < 3; ++i)
        overlays.push_back(stored(nuvcore::Bundle::OVERLAY, static_cast<unsigned char>(i)));
    const std::string options = stored(nuvcore::Bundle::OPTIONS);
    ASSERT_EQ(supervisor->SetColorProfileByResource(&profile, false), 0);
    for (const std::string& overlay : overlays)
        ASSERT_EQ(supervisor->SetOverlayByResource(&overlay, false), 0);
    ASSERT_EQ(supervisor->SetOptionsByResource(&options, false), 0);
    bus.journal->clear();
    ASSERT_EQ(supervisor->EndDoc(), 0);
    // The processor goes before any lock is released, so no resource is unlocked while it could
    // still be using it.
    EXPECT_EQ(steps(), (std::vector<std::string>{"processor gone", "monitor EndDoc", "resource 63 " + options,
                                                 "resource 63 " + overlays[0], "resource 63 " + overlays[1],
                                                 "resource 63 " + overlays[2], "resource 63 " + profile}));
}

TEST_F(JobSupervisorTest, RefusedBundlesStayLockedUntilTheDocumentEndsEvenWhenThePrinterFails)
{
    auto supervisor = started();
    const std::string bitmap = stored(nuvcore::Bundle::BITMAP);
    bus.journal->answer("processor setBitmap", 9);
    EXPECT_EQ(supervisor->SetBitmapByResource(&bitmap, false), 9);
    // The bundle joined the list before the processor refused it, so its lock waits for EndDoc
    // instead of being released on the error.
    EXPECT_EQ(bus.resources.store.readLocks(bitmap), 1);
    // The printer refuses the end of the document: its code, state 0, and
    // the bundles and their locks are gone all the same.
    bus.journal->answer("monitor EndDoc", 4);
    EXPECT_EQ(supervisor->EndDoc(), 4);
    EXPECT_EQ(bus.resources.store.readLocks(bitmap), 0);
    EXPECT_EQ(supervisor->PrintFace(), 1);
}

// The processor's plain refusal of options it cannot convert (a magnetic
// track too long for its format, say) is the service's processing error,
// never the code 1 that a client reads as a request it could not parse; a
// code of the processor's own passes unchanged.
TEST_F(JobSupervisorTest, OptionsTheProcessorRefusesAreAProcessingError)
{
    auto supervisor = started();
    const std::string options = stored(nuvcore::Bundle::OPTIONS);
    bus.journal->answer("processor setOptions", 1);
    EXPECT_EQ(supervisor->SetOptionsByResource(&options, false), nuvcore::ErrorCode::kPrintProcessingError);
    // Raw bytes enter by another method than a stored resource, and the processor's 1 has to be
    // translated there too.
    Bytes data{'a', 'b', 'c'};
    EXPECT_EQ(supervisor->SetOptions(data.data(), 3), nuvcore::ErrorCode::kPrintProcessingError);
    bus.journal->answer("processor setOptions", 9);
    EXPECT_EQ(supervisor->SetOptions(data.data(), 3), 9);
}

TEST_F(JobSupervisorTest, RawDataBecomesBundles)
{
    auto supervisor = started();
    Bytes data{'a', 'b', 'c'};
    EXPECT_EQ(supervisor->SetPassthroughData(data.data(), 3), 0);
    EXPECT_EQ(supervisor->SetColorProfile(data.data(), 3), 0);
    // The first argument becomes one byte in front of the data, so three bytes arrive as a payload
    // of four: \x03 and then abc.
    EXPECT_EQ(supervisor->SetMagneticData(3, data.data(), 3), 0);
    EXPECT_EQ(supervisor->SetOptions(data.data(), 0), 64) << "nothing to encode";
    // Two pixels of 8 bits take 2 bytes, padded to a row of 4. The overlay's payload is then 16
    // bytes: width 2, height 1 and depth 8 as four bytes each, lowest byte first, and four pixel
    // bytes 0x55, the letter U.
    Bytes image = printtest::bmpFile(2, 1, 8, 0x55);
    EXPECT_EQ(supervisor->SetOverlay(image.data(), static_cast<unsigned int>(image.size())), 0);
    // One byte less than the 54-byte header.
    EXPECT_EQ(supervisor->SetBlack(image.data(), 53), 64) << "header cut short";
    // Each entry gives the bundle type, the payload size and the payload. The magnetic literal is
    // split because a, b and c would otherwise be read as part of the hex escape. The overlay
    // needs its length, 26 characters of text plus 16 of payload, because it contains zero bytes.
    const std::vector<std::string> expected = {
        "processor addPassthroughData 5 3 abc", "processor setColorProfile 12 3 abc",
        std::string("processor addMagneticData 4 4 \x03"
                    "abc"),
        std::string("processor setOverlay 8 16 \x02\0\0\0\x01\0\0\0\x08\0\0\0UUUU", 42)};
    std::vector<std::string> given;
    // The document's start told the processor where the job begins.
    for (const std::string& entry : bus.entries("processor "))
        if (entry.find("initialize") == std::string::npos && entry.find("built") == std::string::npos &&
            entry != "processor setCardsBefore 0")
            given.push_back(entry);
    // The full comparison also proves that the two refused calls, SetOptions and SetBlack, never
    // reached the processor.
    EXPECT_EQ(given, expected);
}

TEST_F(JobSupervisorTest, DestroyingAStartedSupervisorEndsItsDocument)
{
    auto supervisor = started();
    const std::string bitmap = stored(nuvcore::Bundle::BITMAP);
    ASSERT_EQ(supervisor->SetBitmapByResource(&bitmap, true), 0);
    // No EndDoc was called, so the destructor has to end the document and release the bundle while
    // the monitor still exists; the monitor's own end is the last entry.
    supervisor.reset();
    EXPECT_EQ(bus.entries("monitor EndDoc").size(), 1u);
    EXPECT_EQ(bus.resources.store.readLocks(bitmap), -1);
    const auto entries = bus.journal->entries();
    EXPECT_EQ(entries.back(), "monitor gone");
}

TEST_F(JobSupervisorTest, AFaceInProgressKeepsOtherCallsOutButNotTheEventAnswers)
{
    auto supervisor = started();
    // Neither expected code is -1, so a hook that never ran would fail the checks below.
    int during = -1;
    int answer = -1;
    bus.journal->onOperation([&](const std::string& operation) {
        if (operation != "processor processNewFace")
            return;
        // The hook runs inside PrintFace, and the join holds the face in progress until the other
        // thread has its answers. A call that waited for the face instead of answering at once
        // would hang the test here.
        std::thread other([&] {
            // A well-formed option, key and value each closed by a zero byte, so the refusal comes
            // from the face in progress and not from the data.
            Bytes data{'k', 0, 'v', 0};
            during = supervisor->SetOptions(data.data(), 4);
            EXPECT_TRUE(supervisor->IsPrintJobTaskPrinting());
            answer = supervisor->SetUnexpectedEventAction(nuvcore::type::UnexpectedEventEnum{},
                                                          nuvcore::type::ActionEventTypeEnum{1});
        });
        other.join();
    });
    EXPECT_EQ(supervisor->PrintFace(), 0);
    EXPECT_EQ(during, 59);
    // The unexpected-event manager answered: no event waits.
    EXPECT_EQ(answer, 65);
    EXPECT_FALSE(supervisor->IsPrintJobTaskPrinting());
}

} // namespace
