// The Print slice on its bus: jobs added and removed, the Set methods with
// stored and inline data, the observers and the unexpected-event methods,
// with recording monitors and processors behind every job.

#include "PrintBus.h"

#include <nuvcore/Base64Utils.h>
#include <nuvcore/slice/SliceMethodType.h>

#include "slice/print/JobCardRecord.h"

#include <nuvtest/LogCapture.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <regex>

namespace {

using namespace nuvcore::slice;
using printtest::Bytes;
using printtest::TextMap;
using JobsMap = std::map<std::string, std::map<std::string, std::string>*>;

std::string base64(const Bytes& bytes)
{
    return "base64:" + nuvcore::Base64Utils::encode(bytes.data(), bytes.size(), false);
}

class PrintSliceTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(bus.start(), 0); }

    // A job for the printer; fails the test when it is refused.
    std::string job(const std::string& printer, TextMap more = {})
    {
        int result = -1;
        const std::string id = bus.addJob(printer, &result, std::move(more));
        EXPECT_EQ(result, 0) << printer;
        return id;
    }
    // The jobs list (printer to job data) for the in-object.
    int jobsList(Poco::Any in, JobsMap* answer)
    {
        Poco::Any out;
        const int result = bus.push(PrintSlice_GetJobsList, std::move(in), &out);
        if (!out.empty() && out.type() == typeid(JobsMap*)) {
            for (const auto& [printer, data] : *Poco::AnyCast<JobsMap*>(out))
                (*answer)[printer] = new std::map<std::string, std::string>(*data);
        }
        bus.registry.Delete(&out);
        return result;
    }
    static void freeJobs(JobsMap& jobs)
    {
        for (auto& entry : jobs)
            delete entry.second;
        jobs.clear();
    }

    nuvtest::TestRoot root_{"printslice"};
    printtest::PrintBus bus;
};

TEST_F(PrintSliceTest, AddJobNumbersJobsAndRefusesWhatCannotPrint)
{
    // Job numbers count up for the life of the process (the first job of a
    // service is JOB000001); other tests of this program may have made jobs.
    const std::string first = job("P");
    ASSERT_TRUE(std::regex_match(first, std::regex("JOB[0-9]{6}"))) << first;
    int result = 0;
    EXPECT_EQ(bus.addJob("P", &result), "");
    EXPECT_EQ(result, 56) << "a second job for the printer";
    char next[16];
    std::snprintf(next, sizeof next, "JOB%06d", std::stoi(first.substr(3)) + 1);
    EXPECT_EQ(job("Q"), next);

    const struct
    {
        std::string printer;
        int code;
    } refused[] = {{"T", 1}, {"U", 1}, {"X", 52}, {"", 54}};
    for (const auto& row : refused) {
        EXPECT_EQ(bus.addJob(row.printer, &result), "") << row.printer;
        EXPECT_EQ(result, row.code) << row.printer;
    }
    // A trivial printer's job built its monitor and freed it again.
    const auto entries = bus.journal->entries();
    EXPECT_NE(std::find(entries.begin(), entries.end(), "monitor built 1"), entries.end());

    // Given ids: one in use is refused, a new one is kept.
    EXPECT_EQ(bus.addJob("M", &result, {{"TRMXJobId", first}}), "");
    EXPECT_EQ(result, 58);
    EXPECT_EQ(job("M", {{"TRMXJobId", "MINE"}}), "MINE");
}

TEST_F(PrintSliceTest, AddJobKeepsTheCallersValuesAndStartsTheDocument)
{
    const std::string id = job("P", {{"DocumentName", "card.pdf"}, {"Extra", "x"}});
    JobsMap jobs;
    ASSERT_EQ(jobsList(Poco::Any(), &jobs), 0);
    ASSERT_EQ(jobs.count("P"), 1u);
    const auto& data = *jobs.at("P");
    EXPECT_EQ(data.at("DocumentName"), "card.pdf");
    EXPECT_EQ(data.at("Extra"), "x");
    EXPECT_EQ(data.at("TRMXJobId"), id);
    for (const char* key : {"OsJobId", "ComputerName", "UserName", "Info1", "Info2",
                            "UnexpectedEventDescription", "DriverName"})
        EXPECT_EQ(data.at(key), "") << key;
    freeJobs(jobs);
    EXPECT_EQ(bus.entries("monitor StartDoc").size(), 1u);
}

TEST_F(PrintSliceTest, AJobWhoseDocumentCannotStartIsRemovedAgain)
{
    bus.journal->answer("monitor StartDoc", 7);
    int result = 0;
    EXPECT_EQ(bus.addJob("P", &result), "");
    EXPECT_EQ(result, 7);
    EXPECT_EQ(bus.call(PrintSlice_GetJobId, std::string("P")), 57);
    bus.journal->answer("monitor StartDoc", 0);
    EXPECT_FALSE(job("P").empty());
}

// A failed end of the document is final: the job is removed with the end's
// code, its stored bundles released, and the printer takes its next job.
TEST_F(PrintSliceTest, AFailedEndOfTheDocumentEndsTheJob)
{
    ASSERT_EQ(bus.call(PrintSlice_RegisterObs, std::string("ReportingSlice.LogPrintEvent")), 0);
    for (const TextMap& by : {TextMap{{"TRMXJobId", ""}}, TextMap{{"DeviceName", "P"}}}) {
        const std::string id = job("P");
        TextMap remove = by;
        if (remove.count("TRMXJobId") != 0)
            remove["TRMXJobId"] = id;
        SCOPED_TRACE(remove.begin()->first);
        const std::string bitmap = bus.store(printtest::makeBundle(nuvcore::Bundle::BITMAP, Bytes(20, 1)));
        ASSERT_EQ(bus.call(PrintSlice_SetBitmap, TextMap{{"TRMXJobId", id}, {"DataId", bitmap}}), 0);
        bus.journal->answer("monitor EndDoc", 4);
        int result = 0;
        EXPECT_EQ(bus.answer(PrintSlice_RemoveJob, remove, &result), "");
        EXPECT_EQ(result, 4);
        bus.journal->answer("monitor EndDoc", 0);
        EXPECT_EQ(bus.resources.store.readLocks(bitmap), 0);
        EXPECT_EQ(bus.call(PrintSlice_GetJobId, std::string("P")), 57);
        EXPECT_EQ(bus.call(PrintSlice_RemoveJob, remove), remove.count("DeviceName") != 0 ? 57 : 58)
            << "nothing left to end";
        EXPECT_EQ(bus.observer.events().back(), "81 0 P " + id);
    }
    const std::string next = job("P");
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(bus.call(PrintSlice_RemoveJob, TextMap{{"TRMXJobId", next}}), 0);
    EXPECT_EQ(bus.entries("monitor EndDoc").size(), 3u);
}

// A job that names its CUPS job keeps the count of its cards sent whole in
// the job's record: a run of it again starts after them; a completed job's
// record goes; one the operator cancelled refuses its run again.
TEST_F(PrintSliceTest, AJobNamedByItsCupsJobKeepsItsPrintedCards)
{
    using slice::print::JobCardRecord;
    const std::string uuid = "urn:uuid:4d2c8f3e-95b1-3a7c-6e0f-1b2a3c4d5e6f";
    const auto printFace = [&](const std::string& id) {
        const std::string bitmap = bus.store(printtest::makeBundle(nuvcore::Bundle::BITMAP, Bytes(20, 1)));
        EXPECT_EQ(bus.call(PrintSlice_SetBitmap, TextMap{{"TRMXJobId", id}, {"DataId", bitmap}}), 0);
        return bus.call(PrintSlice_PrintFace, std::string(id));
    };
    std::string id = job("P", {{"JobUuid", uuid}});
    EXPECT_EQ(printFace(id), 0);
    EXPECT_EQ(printFace(id), 0);
    EXPECT_EQ(JobCardRecord::Read(uuid), (JobCardRecord::Entry{2, JobCardRecord::State::Printing}));
    // Removed without an end (a failure, CUPS stopping): the count stays.
    EXPECT_EQ(bus.call(PrintSlice_RemoveJob, TextMap{{"TRMXJobId", id}}), 0);
    EXPECT_EQ(JobCardRecord::Read(uuid), (JobCardRecord::Entry{2, JobCardRecord::State::Printing}));

    // Run again: its cards count after the two printed before.
    id = job("P", {{"JobUuid", uuid}});
    EXPECT_EQ(printFace(id), 0);
    EXPECT_EQ(JobCardRecord::Read(uuid), (JobCardRecord::Entry{3, JobCardRecord::State::Printing}));
    EXPECT_EQ(bus.call(PrintSlice_RemoveJob, TextMap{{"TRMXJobId", id}, {"JobEnd", "completed"}}), 0);
    EXPECT_FALSE(JobCardRecord::Read(uuid));

    // Cancelled at the printer's event: it stays cancelled.
    id = job("P", {{"JobUuid", uuid}});
    bus.journal->answer("processor processNewFace", 62);
    EXPECT_EQ(printFace(id), 62);
    bus.journal->answer("processor processNewFace", 0);
    EXPECT_EQ(JobCardRecord::Read(uuid), (JobCardRecord::Entry{0, JobCardRecord::State::Canceled}));
    EXPECT_EQ(bus.call(PrintSlice_RemoveJob, TextMap{{"TRMXJobId", id}}), 0);
    int result = 0;
    EXPECT_EQ(bus.addJob("P", &result, {{"JobUuid", uuid}}), "");
    EXPECT_EQ(result, 62);
    // A run whose back end was killed between two calls left its job: the
    // next run of the same CUPS job replaces it; another job's run does not.
    const std::string other = "urn:uuid:00000000-1111-2222-3333-444444444444";
    const std::string left = job("P", {{"JobUuid", other}});
    const std::string uuid3 = "urn:uuid:00000000-1111-2222-3333-555555555555";
    EXPECT_EQ(bus.addJob("P", &result, {{"JobUuid", uuid3}}), "");
    EXPECT_NE(result, 0) << "the printer has a job";
    id = job("P", {{"JobUuid", other}});
    EXPECT_NE(id, left);
    EXPECT_EQ(bus.call(PrintSlice_RemoveJob, TextMap{{"TRMXJobId", left}}), 58) << "gone already";
    EXPECT_EQ(bus.call(PrintSlice_RemoveJob, TextMap{{"TRMXJobId", id}}), 0);

    // A job that names no CUPS job has no record; another job is not touched.
    id = job("P");
    EXPECT_EQ(printFace(id), 0);
    EXPECT_EQ(bus.call(PrintSlice_RemoveJob, TextMap{{"TRMXJobId", id}, {"JobEnd", "completed"}}), 0);
    EXPECT_EQ(JobCardRecord::Read(uuid), (JobCardRecord::Entry{0, JobCardRecord::State::Canceled}));
}

// A run of a CUPS job tells its processor the cards that earlier runs
// printed before its first face, so that the job's tracks go by the card's
// place in the whole job; a bitmap whose card the back end found to be a copy
// of the job's first card ("CopyOfFirstCard" true) marks that card. Another
// value marks nothing; the key is refused beside any other data.
TEST_F(PrintSliceTest, ARunTellsItsProcessorWhereItBeginsAndWhichCardIsACopyOfTheFirst)
{
    const std::string uuid = "urn:uuid:4d2c8f3e-95b1-3a7c-6e0f-1b2a3c4d5e6f";
    const auto setBitmap = [&](const std::string& id, TextMap more) {
        more["TRMXJobId"] = id;
        more["DataId"] = bus.store(printtest::makeBundle(nuvcore::Bundle::BITMAP, Bytes(20, 1)));
        return bus.call(PrintSlice_SetBitmap, more);
    };
    std::string id = job("P", {{"JobUuid", uuid}});
    EXPECT_EQ(setBitmap(id, {}), 0);
    EXPECT_EQ(bus.call(PrintSlice_PrintFace, std::string(id)), 0);
    EXPECT_EQ(setBitmap(id, {{"CopyOfFirstCard", "true"}}), 0);
    EXPECT_EQ(bus.call(PrintSlice_PrintFace, std::string(id)), 0);
    EXPECT_EQ(setBitmap(id, {{"CopyOfFirstCard", "false"}, {"AutoDelete", "true"}}), 0);
    EXPECT_EQ(bus.call(PrintSlice_PrintFace, std::string(id)), 0);
    const std::string overlay = bus.store(printtest::makeBundle(nuvcore::Bundle::OVERLAY, Bytes(20, 1)));
    EXPECT_EQ(bus.call(PrintSlice_SetOverlay,
                       TextMap{{"TRMXJobId", id}, {"DataId", overlay}, {"CopyOfFirstCard", "true"}}),
              51);
    EXPECT_EQ(bus.call(PrintSlice_RemoveJob, TextMap{{"TRMXJobId", id}}), 0);
    // Its next run goes on after the three cards printed.
    id = job("P", {{"JobUuid", uuid}});
    EXPECT_EQ(bus.call(PrintSlice_RemoveJob, TextMap{{"TRMXJobId", id}, {"JobEnd", "completed"}}), 0);

    std::vector<std::string> seen;
    for (const std::string& entry : bus.journal->entries()) {
        if (entry.starts_with("processor setCardsBefore") || entry.starts_with("processor markCopy") ||
            entry.starts_with("processor processNewFace"))
            seen.push_back(entry);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"processor setCardsBefore 0", "processor processNewFace",
                                              "processor markCopyOfFirstCard", "processor processNewFace",
                                              "processor processNewFace", "processor setCardsBefore 3"}));
}

// A card counts in the job's record once the printer showed it delivered:
// one whose data the printer took but still holds does not. Only where the
// printer cannot show it do the cards whose data it took count.
TEST_F(PrintSliceTest, AJobsRecordCountsTheCardsThePrinterShowedDelivered)
{
    using slice::print::JobCardRecord;
    struct Case
    {
        const char* name;
        std::optional<unsigned int> delivered; // as the monitor shows them after two faces
        unsigned int recorded;
    };
    const Case cases[] = {
        {"both cards delivered", 2, 2},
        {"the second card held in the printer", 1, 1},
        {"no card delivered yet", 0, 0},
        {"a printer that cannot show it", std::nullopt, 2},
    };
    const std::string uuid = "urn:uuid:4d2c8f3e-95b1-3a7c-6e0f-1b2a3c4d5e6f";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bus.journal->showDelivered(c.delivered);
        const std::string id = job("P", {{"JobUuid", uuid}});
        for (int face = 0; face < 2; ++face) {
            const std::string bitmap =
                bus.store(printtest::makeBundle(nuvcore::Bundle::BITMAP, Bytes(20, 1)));
            EXPECT_EQ(bus.call(PrintSlice_SetBitmap, TextMap{{"TRMXJobId", id}, {"DataId", bitmap}}), 0);
            EXPECT_EQ(bus.call(PrintSlice_PrintFace, std::string(id)), 0);
        }
        EXPECT_EQ(JobCardRecord::Read(uuid).value_or(JobCardRecord::Entry{}),
                  (JobCardRecord::Entry{c.recorded, JobCardRecord::State::Printing}));
        EXPECT_EQ(bus.call(PrintSlice_RemoveJob, TextMap{{"TRMXJobId", id}, {"JobEnd", "completed"}}), 0);
    }
}

// A run that ended before the printer's counter showed its cards (the
// service killed while the printer printed) left a counter mark in its
// record: the next document on that printer reads the counter and counts
// the cards that printed since the mark, up to those whose end went, so that
// the release of the held job does not print them again.
TEST_F(PrintSliceTest, TheNextDocumentOnThePrinterCountsTheCardsAnEndedRunLeftUncounted)
{
    using slice::print::JobCardRecord;
    const std::string held = "urn:uuid:4d2c8f3e-95b1-3a7c-6e0f-1b2a3c4d5e6f";
    const std::string other = "urn:uuid:00000000-1111-2222-3333-444444444444";
    // One card counted, two whose end went, the counter at 100 when the run began.
    const JobCardRecord::CounterMark mark{"P", 100, 2, 0};
    struct Case
    {
        const char* name;
        std::optional<long long> counter; // as the printer answers at the next document's start
        std::string nextJob;              // the job of that document
        JobCardRecord::Entry left;        // the record the held run left
        unsigned int counted;             // its cards, once that document started
        bool reads = true;                // the counter is read
    };
    const JobCardRecord::Entry marked{1, JobCardRecord::State::Printing, mark};
    const Case cases[] = {
        {"the card whose end went printed", 102, held, marked, 2},
        {"it did not print", 101, held, marked, 1},
        {"counted on another job's document", 102, other, marked, 2},
        {"the counter moved past the cards that went", 150, held, marked, 2},
        {"a counter below the mark: another printer", 50, held, marked, 1},
        {"a printer that cannot tell", std::nullopt, held, marked, 1},
        {"a mark on another printer", 102, held,
         JobCardRecord::Entry{1, JobCardRecord::State::Printing, JobCardRecord::CounterMark{"Q", 100, 2, 0}},
         1, false},
        {"no mark", 102, held, JobCardRecord::Entry{1, JobCardRecord::State::Printing}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(JobCardRecord::Write(held, c.left));
        bus.journal->showCounter(c.counter);
        bus.journal->clear();
        int result = -1;
        const std::string id = bus.addJob("P", &result, {{"JobUuid", c.nextJob}});
        ASSERT_EQ(result, 0);
        const auto entries = bus.journal->entries();
        EXPECT_EQ(
            std::count_if(entries.begin(), entries.end(),
                          [](const std::string& e) { return e.rfind("monitor readCardCounterNow", 0) == 0; }),
            c.reads ? 1 : 0);
        const std::optional<JobCardRecord::Entry> after = JobCardRecord::Read(held);
        ASSERT_TRUE(after);
        EXPECT_EQ(after->printed, c.counted);
        // Counted once: a mark the document read is gone; another printer's stays.
        EXPECT_EQ(after->mark.has_value(), c.left.mark && c.left.mark->printer != "P");
        // The run again of the held job goes on after the cards counted.
        if (c.nextJob == held) {
            const std::string bitmap =
                bus.store(printtest::makeBundle(nuvcore::Bundle::BITMAP, Bytes(20, 1)));
            EXPECT_EQ(bus.call(PrintSlice_SetBitmap, TextMap{{"TRMXJobId", id}, {"DataId", bitmap}}), 0);
            EXPECT_EQ(bus.call(PrintSlice_PrintFace, std::string(id)), 0);
            EXPECT_EQ(JobCardRecord::Read(held).value_or(JobCardRecord::Entry{}).printed, c.counted + 1);
        }
        EXPECT_EQ(bus.call(PrintSlice_RemoveJob, TextMap{{"TRMXJobId", id}}), 0);
        JobCardRecord::Remove(held);
        JobCardRecord::Remove(other);
    }
}

TEST_F(PrintSliceTest, AFaceGoesThroughTheProcessorWhichEndsBeforeTheMonitor)
{
    // The default options of the job's model come from its file.
    const std::string folder = root_.real("/opt/nuvara/etc/defaultOptions");
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/Corvel2DefaultOptions") << "GRibbonType=RC_YMCKO\n";
    const std::string id = job("P", {{"DriverName", "Corvel 2"}});
    const std::string options = bus.store(printtest::makeBundle(
        nuvcore::Bundle::OPTIONS, printtest::optionsPayload({{"GDuplexMode", "NONE"}})));
    int result = 0;
    EXPECT_EQ(bus.answer(PrintSlice_SetOptions, TextMap{{"TRMXJobId", id}, {"DataId", options}}, &result),
              "OK");
    EXPECT_EQ(result, 0);
    TextMap bitmap{{"TRMXJobId", id}, {"Data", base64(printtest::bmpFile(3, 2, 24, 0x40))}};
    EXPECT_EQ(bus.call(PrintSlice_SetBitmap, bitmap), 0);
    EXPECT_EQ(bus.answer(PrintSlice_PrintFace, std::string(id), &result), "OK");
    EXPECT_EQ(bus.answer(PrintSlice_RemoveJob, TextMap{{"TRMXJobId", id}}, &result), "OK");
    EXPECT_EQ(result, 0);

    std::vector<std::string> order;
    for (const std::string& entry : bus.journal->entries()) {
        if (entry.rfind("processor", 0) == 0 || entry == "monitor EndDoc" || entry == "monitor StartDoc")
            order.push_back(entry.substr(0, entry.find(' ', entry.find(' ') + 1)));
    }
    // The cards printed before the run are told before the options.
    const std::vector<std::string> expected = {
        "processor built",     "processor initialize",     "processor setDefaultOptions",
        "monitor StartDoc",    "processor setCardsBefore", "processor setOptions",
        "processor setBitmap", "processor processNewFace", "processor gone",
        "monitor EndDoc",
    };
    EXPECT_EQ(order, expected);
    EXPECT_EQ(bus.entries("processor setDefaultOptions"),
              std::vector<std::string>{"processor setDefaultOptions GRibbonType=RC_YMCKO\n"});
    // The bitmap bundle: width 3, height 2, 24 bits, then two padded rows.
    const auto bitmaps = bus.entries("processor setBitmap");
    ASSERT_EQ(bitmaps.size(), 1u);
    EXPECT_EQ(bitmaps[0].substr(0, 26), "processor setBitmap 7 36 \x03");
    // The end of the print data reached the monitor before its EndDoc.
    const auto entries = bus.journal->entries();
    const auto end = std::find(entries.begin(), entries.end(), "monitor Write <END>");
    ASSERT_NE(end, entries.end());
    EXPECT_LT(end - entries.begin(),
              std::find(entries.begin(), entries.end(), "monitor EndDoc") - entries.begin());
    EXPECT_EQ(bus.call(PrintSlice_GetJobId, std::string("P")), 57);
}

TEST_F(PrintSliceTest, OnlyAutoDeleteTrueDeletesTheResource)
{
    const struct
    {
        TextMap extra;
        bool deleted;
    } rows[] = {{{{"AutoDelete", "true"}}, true},
                {{{"AutoDelete", "TRUE"}}, false},
                {{{"AutoDelete", "1"}}, false},
                {{{"AutoDelete", "false"}}, false},
                {{}, false}};
    for (const auto& row : rows) {
        const std::string id = job("P");
        const std::string bitmap = bus.store(printtest::makeBundle(nuvcore::Bundle::BITMAP, Bytes(20, 1)));
        TextMap in = row.extra;
        in["TRMXJobId"] = id;
        in["DataId"] = bitmap;
        ASSERT_EQ(bus.call(PrintSlice_SetBitmap, in), 0);
        EXPECT_EQ(bus.resources.store.readLocks(bitmap), 1) << "read-locked while the job lives";
        ASSERT_EQ(bus.call(PrintSlice_RemoveJob, TextMap{{"DeviceName", "P"}}), 0);
        EXPECT_EQ(bus.resources.store.readLocks(bitmap), row.deleted ? -1 : 0)
            << (row.extra.empty() ? "none" : row.extra.begin()->second);
    }
}

TEST_F(PrintSliceTest, InlineDataIsDecodedOrRefused)
{
    const std::string id = job("P");
    const struct
    {
        int method;
        std::string data;
        int code;
        const char* reached; // the processor operation called, or null
    } rows[] = {
        // Plain text options are taken as they stand.
        {PrintSlice_SetOptions, std::string("GDuplexMode\0NONE\0", 17), 0,
         "processor setOptions 2 17 GDuplexMode"},
        {PrintSlice_SetOptions, base64(Bytes{'a', 0, '1', 0}), 0, "processor setOptions 2 4 a"},
        // Exactly "base64" is an empty buffer, which makes no bundle.
        {PrintSlice_SetOptions, "base64", 64, nullptr},
        // Not well-formed Base64 is refused before any decoding.
        {PrintSlice_SetOptions, "base64:YWJj*GVm", 51, nullptr},
        {PrintSlice_SetBitmap, "base64:Q=Q=", 51, nullptr},
        {PrintSlice_SetBitmap, "BM not base64", 51, nullptr},
        {PrintSlice_SetPassthroughData, base64(Bytes{'X', 'Y'}), 0, "processor addPassthroughData 5 2 XY"},
        {PrintSlice_SetColorProfile, base64(Bytes{1, 2}), 51, nullptr},
        {PrintSlice_SetTextRectangle, base64(Bytes{1, 2}), 51, nullptr},
        {PrintSlice_SetUv, base64(printtest::bmpFile(1, 1, 24, 0)), 1, nullptr},
        {PrintSlice_SetPublicDevmode, base64(Bytes(8, 0)), 64, nullptr},
    };
    for (const auto& row : rows) {
        bus.journal->clear();
        EXPECT_EQ(bus.call(row.method, TextMap{{"TRMXJobId", id}, {"Data", row.data}}), row.code)
            << row.method << " " << row.data;
        const auto reached = bus.entries("processor");
        if (row.reached == nullptr) {
            EXPECT_TRUE(reached.empty()) << row.method << " " << row.data;
        } else {
            ASSERT_EQ(reached.size(), 1u) << row.data;
            EXPECT_EQ(reached[0].substr(0, std::string(row.reached).size()), row.reached);
        }
    }
}

TEST_F(PrintSliceTest, ARawBitmapWhosePixelsLiePastTheDataIsRefusedUnread)
{
    const std::string id = job("P");
    Bytes file = printtest::bmpFile(4, 4, 24, 0x11, 54 + 8);
    EXPECT_EQ(bus.call(PrintSlice_SetBitmap, TextMap{{"TRMXJobId", id}, {"Data", base64(file)}}), 64);
    file.resize(60);
    EXPECT_EQ(bus.call(PrintSlice_SetBitmap, TextMap{{"TRMXJobId", id}, {"Data", base64(file)}}), 64);
    EXPECT_TRUE(bus.entries("processor setBitmap").empty());
}

// The inline form names its track as the resource form's bundle does, by the
// track's character: both give the processor the same bundle, and a value
// that names no track of the card is refused before anything is sent.
TEST_F(PrintSliceTest, MagneticDataInlineMakesTheBundleOfTheResourceForm)
{
    const std::string id = job("P");
    const std::string stored =
        bus.store(printtest::makeBundle(nuvcore::Bundle::MAGNETIC_TRACK, Bytes{'2', '1', '2', '3'}));
    ASSERT_EQ(bus.call(PrintSlice_SetMagneticData, TextMap{{"TRMXJobId", id}, {"DataId", stored}}), 0);
    ASSERT_EQ(bus.call(PrintSlice_SetMagneticData,
                       TextMap{{"TRMXJobId", id}, {"Data", base64(Bytes{'1', '2', '3'})}, {"TrackNb", "2"}}),
              0);
    const auto bundles = bus.entries("processor addMagneticData");
    ASSERT_EQ(bundles.size(), 2u);
    EXPECT_EQ(bundles[0], "processor addMagneticData 4 4 2123");
    EXPECT_EQ(bundles[1], bundles[0]);

    const struct
    {
        std::string track;
        std::string data;
    } refused[] = {{"0", base64(Bytes{'1'})},
                   {"4", base64(Bytes{'1'})},
                   {"x", base64(Bytes{'1'})},
                   {"", base64(Bytes{'1'})},
                   {"12", base64(Bytes{'1'})},
                   {std::string(1, '\x02'), base64(Bytes{'1'})},
                   {"1", "plain"},
                   {"1", "base64:@@"}};
    for (const auto& row : refused) {
        EXPECT_EQ(bus.call(PrintSlice_SetMagneticData,
                           TextMap{{"TRMXJobId", id}, {"Data", row.data}, {"TrackNb", row.track}}),
                  51)
            << row.track << " " << row.data;
    }
    EXPECT_EQ(bus.entries("processor addMagneticData").size(), 2u);
    // The two-key inline form is no magnetic request.
    EXPECT_EQ(bus.call(PrintSlice_SetMagneticData, TextMap{{"TRMXJobId", id}, {"Data", base64(Bytes{'1'})}}),
              51);
}

TEST_F(PrintSliceTest, KeySetsAndInObjectTypesAreChecked)
{
    const std::string id = job("P");
    const struct
    {
        int method;
        TextMap in;
        int code;
    } rows[] = {
        {PrintSlice_SetBitmap, {{"TRMXJobId", id}}, 51},
        {PrintSlice_SetBitmap, {{"TRMXJobId", id}, {"DataId", "R"}, {"Data", "x"}}, 51},
        {PrintSlice_SetBitmap, {{"TRMXJobId", id}, {"DataId", "R"}, {"Other", "x"}}, 51},
        {PrintSlice_SetBitmap, {{"TRMXJobId", "JOB999"}, {"DataId", "R"}}, 58},
        {PrintSlice_SetBitmap, {{"TRMXJobId", id}, {"DataId", "unknown"}}, 64},
        {PrintSlice_RemoveJob, {{"TRMXJobId", id}, {"DeviceName", "P"}}, 51},
        {PrintSlice_RemoveJob, {{"DeviceName", "Q"}}, 57},
        {PrintSlice_RemoveJob, {{"TRMXJobId", "JOB999"}}, 58},
        {PrintSlice_SetUnexpectedEventAction,
         {{"DeviceName", "P"}, {"Action", "MAYBE"}, {"Event", "NONE"}},
         51},
        {PrintSlice_SetUnexpectedEventAction,
         {{"DeviceName", "P"}, {"Action", "OK"}, {"Event", "NO_SUCH"}},
         51},
        {PrintSlice_SetUnexpectedEventAction, {{"DeviceName", "Q"}, {"Action", "OK"}, {"Event", "NONE"}}, 65},
    };
    for (const auto& row : rows)
        EXPECT_EQ(bus.call(row.method, row.in), row.code) << row.method << " " << row.in.size();

    EXPECT_EQ(bus.call(PrintSlice_GetJobId, TextMap{{"DeviceName", "P"}}), 17);
    EXPECT_EQ(bus.call(PrintSlice_SetOptions, std::string("P")), 51);
    EXPECT_EQ(bus.call(PrintSlice_PrintFace, TextMap{}), 51);
    int result = 0;
    EXPECT_EQ(bus.answer(PrintSlice_GetJobId, std::string("P"), &result), id);
    EXPECT_EQ(bus.call(PrintSlice_GetJobId, std::string("Q")), 57);
}

TEST_F(PrintSliceTest, UnexpectedEventsOfAPrinter)
{
    int result = -1;
    EXPECT_EQ(bus.answer(PrintSlice_GetUnexpectedEvent, std::string("P"), &result), "NONE");
    EXPECT_EQ(result, 0);
    job("P");
    EXPECT_EQ(bus.answer(PrintSlice_GetUnexpectedEvent, std::string("P"), &result), "NONE");
    EXPECT_EQ(result, 0);
    // No event waits for an answer.
    EXPECT_EQ(bus.call(PrintSlice_SetUnexpectedEventAction,
                       TextMap{{"DeviceName", "P"}, {"Action", "OK"}, {"Event", "NONE"}}),
              65);
}

TEST_F(PrintSliceTest, JobsListWithAndWithoutFilters)
{
    JobsMap jobs;
    EXPECT_EQ(jobsList(Poco::Any(), &jobs), 0);
    EXPECT_TRUE(jobs.empty());
    job("P", {{"UserName", "ann"}});
    job("Q", {{"UserName", "bob"}});

    std::vector<std::string> names{"ann", "eve"};
    std::map<std::string, std::vector<std::string>*> byList{{"UserName", &names}};
    ASSERT_EQ(jobsList(Poco::Any(&byList), &jobs), 0);
    EXPECT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs.count("P"), 1u);
    freeJobs(jobs);

    TextMap comparisons{{"STARTSWITH", "b"}, {"EQUALS", "ann"}};
    std::map<std::string, TextMap*> byOperator{{"UserName", &comparisons}};
    ASSERT_EQ(jobsList(Poco::Any(&byOperator), &jobs), 0);
    EXPECT_EQ(jobs.size(), 2u);
    freeJobs(jobs);

    std::map<std::string, std::vector<std::string>*> emptyList;
    std::map<std::string, TextMap*> emptyOperators;
    TextMap in{{"IN", "ann"}};
    std::map<std::string, TextMap*> withIn{{"UserName", &in}};
    EXPECT_EQ(jobsList(Poco::Any(&emptyList), &jobs), 50);
    EXPECT_EQ(jobsList(Poco::Any(&emptyOperators), &jobs), 50);
    EXPECT_EQ(jobsList(Poco::Any(&withIn), &jobs), 50);
    std::string text = "x";
    EXPECT_EQ(jobsList(Poco::Any(&text), &jobs), 51);
    EXPECT_TRUE(jobs.empty());
}

TEST_F(PrintSliceTest, ObserversGetJobEventsUntilTheyUnregister)
{
    EXPECT_EQ(bus.call(PrintSlice_RegisterObs, std::string("ReportingSlice")), 1);
    EXPECT_EQ(bus.call(PrintSlice_RegisterObs, std::string("ReportingSlice.LogPrintEvent")), 0);
    EXPECT_EQ(bus.call(PrintSlice_RegisterObs, std::string("ReportingSlice.LogPrintEvent")), 1);
    EXPECT_THROW(bus.call(PrintSlice_RegisterObs, std::string("ReportingSlice.NoSuchMethod")),
                 std::out_of_range);
    const std::string id = job("P");
    ASSERT_EQ(bus.call(PrintSlice_RemoveJob, TextMap{{"TRMXJobId", id}}), 0);
    EXPECT_EQ(bus.call(PrintSlice_UnregisterObs, std::string("ReportingSlice.LogPrintEvent")), 0);
    job("P");
    EXPECT_EQ(bus.observer.events(), (std::vector<std::string>{"81 1 P " + id, "81 0 P " + id}));
}

TEST_F(PrintSliceTest, AnInterruptedSliceRefusesAllButUnregistering)
{
    ASSERT_EQ(bus.call(PrintSlice_RegisterObs, std::string("ReportingSlice.LogPrintEvent")), 0);
    job("P");
    bus.print->InterruptCommunication();
    int result = 0;
    EXPECT_EQ(bus.addJob("Q", &result), "");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(bus.devices.asked(), std::vector<std::string>{"P"});
    EXPECT_EQ(bus.call(PrintSlice_UnregisterObs, std::string("ReportingSlice.LogPrintEvent")), 0);
    bus.bus.RemoveItem("PrintSlice");
    bus.print.reset();
    // The slice's end removed the job without telling the unregistered observer.
    EXPECT_EQ(bus.observer.events().size(), 1u);
    EXPECT_EQ(bus.entries("monitor EndDoc").size(), 1u);
}

TEST(PrintSliceStates, RefusalsBeforeInitializeAndOutsideTheMethods)
{
    nuvtest::TestRoot root("printslice");
    printtest::PrintBus bus;
    bus.print = std::make_unique<slice::PrintSliceEntryPoint>(&bus.provider, bus.parts());
    bus.bus.AddItem("PrintSlice", bus.print.get());
    nuvtest::TempDir logs("printlog");
    nuvtest::LogCapture log(logs.path() + "/log", Poco::Message::PRIO_TRACE, "%t", Poco::Message::PRIO_TRACE);
    EXPECT_EQ(bus.call(PrintSlice_GetJobId, std::string("P")), 1);
    EXPECT_FALSE(log.loggedContaining("[SlicePrint]"));
    EXPECT_EQ(bus.print->Initialize(nullptr), 1);
    ASSERT_EQ(bus.print->Initialize(&bus.bus), 0);
    for (int method : {39, 59}) {
        log.clear();
        EXPECT_EQ(bus.call(method, std::string("P")), 1);
        EXPECT_TRUE(log.logged(
            "[SlicePrint] [PrintSliceEntryPoint::Push] [methodID: " + std::to_string(method) + "]"));
    }
}

} // namespace
