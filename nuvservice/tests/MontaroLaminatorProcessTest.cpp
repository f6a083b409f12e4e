// The laminator's conditions on a Montaro printer through the real service.
// The emulated printer has the "Laminator" option and its laminator follows
// the job: a printed card waits in the printer's stand-by until the job
// quits it (ESC "#0."), then lies in the laminator. The laminator's warnings
// stop a card before it is printed, or after it while it waits in the
// stand-by; its errors stop the card once it is in the laminator.

#include "MontaroSweep.h"

#include "nuvemu/TestPrintFile.h"

#include <algorithm>
#include <future>
#include <string>
#include <vector>

namespace {

using montarotest::montaroRows;
using montarotest::Row;
using nuvtest::ManagedPrinterService;

constexpr int kCardInLaminator = 15;
constexpr int kStandBy = 260;

// The laminator's rows (statuses 23 to 33), in the order the job's chains
// check them: its warnings, then its errors.
struct LaminatorRows
{
    std::vector<Row> warnings;
    std::vector<Row> errors;
};

LaminatorRows laminatorRows()
{
    // The check order of the warnings and of the errors, by status.
    const std::vector<int> warningOrder = {33, 29, 27, 24, 23, 31};
    const std::vector<int> errorOrder = {28, 25, 26, 30, 32};
    LaminatorRows rows;
    for (const std::vector<int>* order : {&warningOrder, &errorOrder}) {
        for (int status : *order) {
            for (const Row& row : montaroRows(23, 33)) {
                if (row.status == status)
                    (order == &warningOrder ? rows.warnings : rows.errors).push_back(row);
            }
        }
    }
    return rows;
}

bool offers(const Row& row, const std::string& answer)
{
    return ("," + row.answers + ",").find("," + answer + ",") != std::string::npos;
}

class MontaroLaminatorProcessTest : public montarotest::MontaroSweep
{
protected:
    bool startWithLaminator()
    {
        return startService([](nuvemu::PrinterState& s) {
            EXPECT_TRUE(s.montaro.setOption("Laminator", true));
            s.montaro.laminatorFollowsJob = true;
        });
    }
    void setStates(const std::vector<Row>& rows)
    {
        service_->printer().update([&](nuvemu::PrinterState& s) {
            for (const Row& row : rows)
                EXPECT_TRUE(s.montaro.setState(row.status, true));
        });
    }
    void clearState(int status)
    {
        service_->printer().update([&](nuvemu::PrinterState& s) { s.montaro.setState(status, false); });
    }
    // The event of `rows` that waits now (the first one other than `last`),
    // checked as GetEvent and GetInfos give it, with an answer the row does
    // not offer refused; null when none of them waits.
    const Row* nextEvent(const std::vector<Row>& rows, const std::string& last)
    {
        const std::string event = waitForEvent(last);
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const Row& r) { return event.rfind(r.name + ":", 0) == 0; });
        if (row == rows.end()) {
            ADD_FAILURE() << "waiting: " << event << "\n" << service_->sliceLog();
            return nullptr;
        }
        EXPECT_EQ(event, row->name + ":" + row->answers);
        EXPECT_EQ(infosEvent(), event);
        EXPECT_EQ(answer(row->name + ":OK"), 1001);
        return &*row;
    }
    bool zSentTimes(long count)
    {
        return ManagedPrinterService::pollEvery([&] { return countOf("Z") >= count; }) &&
               countOf("Z") == count;
    }
};

// Every laminator warning of the Montaro table (GetEvent and GetInfos give
// the row's name and answers, an answer the row does not offer is refused
// with 1001), each ending once it is cleared at the printer. Card 1 meets
// them all before it is printed; INF_LAMI_TEMP_NOT_READY, which also offers
// RETRY, is first retried while it stands (the printer recovers with ESC
// "Z" and the card still waits). Card 2 meets them all again after its
// print, waiting in the stand-by: cleared there, it goes on into the
// laminator. Both cards are delivered once.
TEST_F(MontaroLaminatorProcessTest, EveryWarningEndsOnceClearedAtThePrinter)
{
    const std::vector<Row> warnings = laminatorRows().warnings;
    ASSERT_EQ(warnings.size(), 6u);
    if (!startWithLaminator() || !beginSession(false))
        return;

    std::string last = "NONE";
    long recoveries = 0;
    // The warnings one after the other, in the order they are checked.
    const auto warningsCleared = [&](bool afterPrint) {
        for (const Row& expected : warnings) {
            const Row* row = nextEvent(warnings, last);
            ASSERT_NE(row, nullptr);
            SCOPED_TRACE(row->name);
            EXPECT_EQ(row->name, expected.name);
            EXPECT_EQ(printer().montaro.isRaised(kStandBy), afterPrint);
            if (!afterPrint && offers(*row, "RETRY")) {
                EXPECT_EQ(answer(row->name + ":RETRY"), 0);
                EXPECT_TRUE(zSentTimes(++recoveries)) << countOf("Z");
                EXPECT_EQ(printer().job.cardsFed, 0);
            }
            clearState(row->status);
            last = row->name + ":" + row->answers;
        }
    };
    // Card 1: the warnings before the print.
    setStates(warnings);
    std::future<std::string> job = print();
    warningsCleared(false);
    EXPECT_EQ(ManagedPrinterService::resultText(job.get()), "OK") << service_->sliceLog();
    ASSERT_TRUE(delivered(1)) << service_->sliceLog();
    EXPECT_EQ(countOf("#0."), 1);
    EXPECT_FALSE(printer().montaro.isRaised(kStandBy));

    // Card 2: the warnings while it waits in the stand-by.
    service_->printer().update([&](nuvemu::PrinterState& s) {
        for (const Row& row : warnings)
            s.montaro.standByStates.push_back(row.status);
    });
    job = print();
    warningsCleared(true);
    EXPECT_EQ(ManagedPrinterService::resultText(job.get()), "OK") << service_->sliceLog();
    endSession();
    ASSERT_TRUE(delivered(2)) << service_->sliceLog();
    EXPECT_EQ(countOf("#0."), 2);
    EXPECT_TRUE(printer().montaro.isRaised(kCardInLaminator));
    EXPECT_EQ(countOf("Z"), recoveries);
    EXPECT_EQ(outcomes(), std::vector<std::string>(2, nuvemu::JobState::kDelivered));
}

// Every laminator error of the Montaro table stops a card once it is in the
// laminator (name and answers, 1001 as above). Cleared, then RETRY: the
// printer recovers and the job prints that card again on a new one (the
// card in the laminator cannot go on). The last one is answered CANCEL: the
// job ends with a cancel at the printer, and the next job prints. No card
// is fed that the job did not send.
TEST_F(MontaroLaminatorProcessTest, EveryErrorStopsTheCardInTheLaminator)
{
    const std::vector<Row> errors = laminatorRows().errors;
    ASSERT_EQ(errors.size(), 5u);
    if (!startWithLaminator() || !beginSession(false))
        return;

    std::string last = "NONE";
    long recoveries = 0;
    int cards = 0;
    for (const Row& error : errors) {
        SCOPED_TRACE(error.name);
        const bool cancel = &error == &errors.back();
        setStates({error});
        std::future<std::string> job = print();
        const Row* row = nextEvent(errors, last);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->name, error.name);
        EXPECT_TRUE(printer().montaro.isRaised(kCardInLaminator));
        clearState(row->status);
        EXPECT_EQ(answer(row->name + (cancel ? ":CANCEL" : ":RETRY")), 0);
        const std::string reply = job.get();
        EXPECT_TRUE(eventEnded());
        last = row->name + ":" + row->answers;
        if (cancel) {
            EXPECT_NE(ManagedPrinterService::resultText(reply), "OK") << reply;
            ASSERT_TRUE(delivered(++cards)) << service_->sliceLog();
            break;
        }
        EXPECT_EQ(ManagedPrinterService::resultText(reply), "OK") << reply << service_->sliceLog();
        cards += 2;
        ASSERT_TRUE(delivered(cards)) << service_->sliceLog();
        EXPECT_TRUE(zSentTimes(++recoveries)) << countOf("Z");
        EXPECT_EQ(countOf("@1."), cards);
    }
    endSession();
    EXPECT_EQ(countOf("Z"), recoveries);
    EXPECT_EQ(countOf("@2,1."), 1) << "the cancel at the printer";

    // After the cancel the next job prints.
    ASSERT_TRUE(beginSession(false));
    EXPECT_EQ(ManagedPrinterService::resultText(print().get()), "OK") << service_->sliceLog();
    endSession();
    EXPECT_TRUE(delivered(++cards)) << service_->sliceLog();
    EXPECT_EQ(outcomes(), std::vector<std::string>(cards, nuvemu::JobState::kDelivered));
    EXPECT_EQ(printer().job.cardsFed, cards);
    EXPECT_EQ(countOf("#0."), cards) << "every card went on into the laminator";
    EXPECT_FALSE(printer().montaro.reserved);
}

// A card printed and left waiting for the laminator in the printer's
// stand-by by a job that went no further (its service killed there): the
// printer, still reserved, shows a card of a job inside (206 down). The
// next job gives that card up (the printer's cancel) before its first feed,
// so that the card goes to the reject box instead of being pushed out
// without its lamination; the job's card is printed and goes on into the
// laminator.
TEST_F(MontaroLaminatorProcessTest, ACardLeftInTheStandByIsGivenUpBeforeTheNextFeed)
{
    if (!startWithLaminator())
        return;
    nuvemu::Printer& emulated = service_->printer();
    emulated.exchange(nuvemu::MontaroProtocol::header('=', 1) + "\x01");
    for (const std::string& request : nuvemu::TestPrintFile::montaro({{"ymck", ""}}))
        emulated.exchange(request);
    ASSERT_TRUE(printer().montaro.isRaised(kStandBy));
    const long feedsBefore = countOf("@1.");

    ASSERT_TRUE(beginSession(false));
    EXPECT_EQ(ManagedPrinterService::resultText(print().get()), "OK") << service_->sliceLog();
    endSession();
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] { return printer().job.ledger.size() == 2; }));
    EXPECT_EQ(outcomes(),
              (std::vector<std::string>{nuvemu::JobState::kSpoiled, nuvemu::JobState::kDelivered}))
        << service_->sliceLog();
    const std::vector<std::string> sent = printer().montaro.passThrough;
    const auto cancel = std::find(sent.begin(), sent.end(), "@2,1.");
    ASSERT_NE(cancel, sent.end()) << "the card in the stand-by given up";
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "@2,1."), 1);
    EXPECT_EQ(std::count(sent.begin(), cancel, std::string("@1.")), feedsBefore) << "before the job's feed";
    EXPECT_EQ(countOf("#0."), 1) << "the job's card went on into the laminator";
    EXPECT_TRUE(printer().montaro.isRaised(kCardInLaminator));
}

} // namespace
