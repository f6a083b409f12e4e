/*
 * Checks the two tables that describe unexpected events against a text transcription, then the
 * lookups, answer names and button codes around them, and last the cloning of an event object. The
 * transcription is parsed into rows, and the family word of a row picks the table in which its
 * kind is looked up. Table sizes are compared with the row counts, so an entry that the text lacks
 * fails as surely as a row that the table lacks. Later tests pin the choice of table by device
 * type and the answers of a few single rows.
 */
#include "nuvprint/print/job/unexpected/event/UnexpectedEvent.h"
#include <nuvcore/print/Global.h>
#include <nuvcore/print/JobEvent.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>
#include <nuvservice/nuvprint/print/job/unexpected/UnexpectedEventData.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ue = nuvprint::job::unexpected;
using nuvcore::print::Global;
using A = nuvcore::type::ActionEventTypeEnum;
using E = nuvcore::type::UnexpectedEventEnum;

namespace {

// One line of the transcription. The columns f, a, p, r, l and c count as true at exactly 1; kind
// and status are compared as enum numbers.
struct Row
{
    std::string family;
    int kind = 0;
    std::string name;
    int f = 0, a = 0, period = 0, p = 0, counter = 0, status = 0, r = 0, l = 0, c = 0;
    std::vector<std::string> answers;
};

// The hand-written transcription of both tables, kept apart from the code.
std::vector<Row> transcription()
{
    // If the file can't be opened the loop reads nothing, and the empty result is caught by the
    // row count in the test.
    std::ifstream in(NUVSERVICE_TEST_DATA_DIR "/unexpected_event_tables.txt");
    std::vector<Row> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        Row row;
        std::string answers;
        // Extraction splits on whitespace, so no column may contain a blank and the answers must
        // form one comma-separated word. Without that last word the string stays empty and the row
        // has no answers.
        fields >> row.family >> row.kind >> row.name >> row.f >> row.a >> row.period >> row.p >>
            row.counter >> row.status >> row.r >> row.l >> row.c >> answers;
        std::istringstream list(answers);
        // RETRY,CANCEL yields two entries in that order, and the order counts because the test
        // compares whole vectors.
        for (std::string answer; std::getline(list, answer, ',');)
            row.answers.push_back(answer);
        rows.push_back(row);
    }
    return rows;
}

} // namespace

TEST(UnexpectedEventDefinitions, EveryRowOfBothTablesAsTranscribed)
{
    const auto rows = transcription();
    // Stops the test on a wrong count, since the loop below would pass on an empty file without
    // checking anything.
    ASSERT_EQ(rows.size(), 84u + 43u);
    std::size_t standard = 0, montaro = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.family + " " + row.name);
        const bool isMontaro = row.family == "montaro";
        (isMontaro ? montaro : standard)++;
        const auto& table =
            isMontaro ? ue::_CstMontaroUnexpectedEventDataMapping : ue::_CstUnexpectedEventDataMapping;
        const auto found = table.find(static_cast<E>(row.kind));
        // Dereferencing the end iterator would be undefined, so a kind that the table lacks ends
        // the test here.
        ASSERT_NE(found, table.end());
        const ue::UnexpectedEventData& d = found->second;
        EXPECT_EQ(Global::_CstUnexpectedEventMapping.at(static_cast<E>(row.kind)), row.name);
        EXPECT_EQ(static_cast<int>(d.getUnexpectedEvent()), row.kind);
        EXPECT_EQ(d.isFilterable(), row.f == 1);
        EXPECT_EQ(d.isAutoRecoverable(), row.a == 1);
        EXPECT_EQ(d.getAutoRecoverablePeriod(), static_cast<unsigned>(row.period));
        EXPECT_EQ(d.isPeriodical(), row.p == 1);
        EXPECT_EQ(d.getCounter(), static_cast<unsigned>(row.counter));
        EXPECT_EQ(static_cast<int>(d.toDeviceStatus()), row.status);
        EXPECT_EQ(d.hasTestStatusRaised(), row.r == 1);
        EXPECT_EQ(d.hasLcdActions(), row.l == 1);
        EXPECT_EQ(d.hasRetryActionAfterCardPrintWithCurrentCard(), row.c == 1);
        std::vector<std::string> answers;
        for (A answer : d.getActionsList())
            answers.push_back(Global::_CstActionEventTypeMapping.at(answer));
        EXPECT_EQ(answers, row.answers);
    }
    // The loop found a table entry for each text row. Equal sizes then mean that the table holds
    // no further kind, provided that the text lists no kind twice.
    EXPECT_EQ(ue::_CstUnexpectedEventDataMapping.size(), standard);
    EXPECT_EQ(ue::_CstMontaroUnexpectedEventDataMapping.size(), montaro);
    EXPECT_EQ(standard, 84u);
    EXPECT_EQ(montaro, 43u);
}

TEST(UnexpectedEventDefinitions, AnswerNamesAndValues)
{
    // Numbers and names are pinned separately, so renumbering the enum fails even when the names
    // still map correctly.
    EXPECT_EQ(static_cast<int>(A::OK), 1);
    EXPECT_EQ(static_cast<int>(A::CANCEL), 2);
    EXPECT_EQ(static_cast<int>(A::RETRY), 3);
    EXPECT_EQ(Global::_CstActionEventTypeMappingInv.at("OK"), A::OK);
    EXPECT_EQ(Global::_CstActionEventTypeMappingInv.at("CANCEL"), A::CANCEL);
    EXPECT_EQ(Global::_CstActionEventTypeMappingInv.at("RETRY"), A::RETRY);
}

TEST(UnexpectedEventDefinitions, KindsWithoutARowAndTheChoiceOfTable)
{
    // These four enumerators have no row in either table, and findDefinition answers null for them
    // with device types 0 to 3, so a caller has to test the result.
    for (E kind : {E::NONE, E::PRINTER_SUPERVISION_INITIALIZING, E::PRINT_RESULT_RAW_DATA_NOT_SYNCH,
                   E::SPOOLER_JOB_DELETION}) {
        EXPECT_EQ(ue::_CstUnexpectedEventDataMapping.count(kind), 0u);
        EXPECT_EQ(ue::_CstMontaroUnexpectedEventDataMapping.count(kind), 0u);
        for (int type : {0, 1, 2, 3})
            EXPECT_EQ(ue::findDefinition(type, kind), nullptr);
    }
    // The key of an entry is repeated inside its row; a mismatch would let a lookup return the
    // definition of another kind.
    for (const auto& [kind, row] : ue::_CstUnexpectedEventDataMapping)
        EXPECT_EQ(row.getUnexpectedEvent(), kind);
    for (const auto& [kind, row] : ue::_CstMontaroUnexpectedEventDataMapping)
        EXPECT_EQ(row.getUnexpectedEvent(), kind);
    // Only the Montaro type reads the Montaro table.
    EXPECT_EQ(&ue::definitionsFor(3), &ue::_CstMontaroUnexpectedEventDataMapping);
    // Comparing addresses shows that the function returns a reference to the table itself and not
    // to a copy.
    for (int type : {0, 1, 2})
        EXPECT_EQ(&ue::definitionsFor(type), &ue::_CstUnexpectedEventDataMapping);
    EXPECT_EQ(ue::findDefinition(3, E::MONTARO_ERR_CARD_JAM)->getUnexpectedEvent(), E::MONTARO_ERR_CARD_JAM);
    EXPECT_EQ(ue::findDefinition(2, E::MONTARO_ERR_CARD_JAM), nullptr);
    EXPECT_EQ(ue::findDefinition(3, E::ERR_COVER_OPEN), nullptr);
}

TEST(UnexpectedEventDefinitions, AnswersPanelAndPolarity)
{
    const auto& coverOpen = ue::_CstUnexpectedEventDataMapping.at(E::ERR_COVER_OPEN);
    EXPECT_EQ(coverOpen.getActionsList(), (std::vector<A>{A::RETRY, A::CANCEL}));
    EXPECT_FALSE(coverOpen.hasAction(A::OK));
    EXPECT_TRUE(coverOpen.hasAction(A::RETRY));

    // The same kind has different rows in the two tables: CANCEL alone with panel actions here,
    // RETRY and CANCEL without panel actions below. A definition therefore has to be fetched by
    // device type as well as by kind.
    const auto& lamiStandard = ue::_CstUnexpectedEventDataMapping.at(E::INF_LAMI_TEMP_NOT_READY);
    EXPECT_EQ(lamiStandard.getActionsList(), std::vector<A>{A::CANCEL});
    EXPECT_TRUE(lamiStandard.hasLcdActions());
    const auto& lamiMontaro = ue::_CstMontaroUnexpectedEventDataMapping.at(E::INF_LAMI_TEMP_NOT_READY);
    EXPECT_EQ(lamiMontaro.getActionsList(), (std::vector<A>{A::RETRY, A::CANCEL}));
    EXPECT_FALSE(lamiMontaro.hasLcdActions());

    // For the two excepted kinds the condition is a status that is missing, not one that is
    // raised, so the flag is false for them and true for the remaining rows of both tables.
    for (const auto* table :
         {&ue::_CstUnexpectedEventDataMapping, &ue::_CstMontaroUnexpectedEventDataMapping})
        for (const auto& [kind, row] : *table)
            EXPECT_EQ(row.hasTestStatusRaised(),
                      kind != E::PRINTER_SUPERVISION_UNINITIALIZED && kind != E::PRINTER_NOT_SUPERVISED)
                << static_cast<int>(kind);
}

TEST(UnexpectedEventDefinitions, LcdButtons)
{
    using S = nuvcore::type::DeviceStatusEnum;
    EXPECT_EQ(ue::_CstLcdActionStatusMapping.size(), 3u);
    EXPECT_EQ(ue::_CstLcdActionStatusMapping.at(A::OK), static_cast<S>(158));
    EXPECT_EQ(ue::_CstLcdActionStatusMapping.at(A::RETRY), static_cast<S>(159));
    EXPECT_EQ(ue::_CstLcdActionStatusMapping.at(A::CANCEL), static_cast<S>(160));
    // Three entries on each side, together with the six lookups, show that the two maps are exact
    // inverses.
    EXPECT_EQ(ue::_CstLcdActionStatusMappingInv.size(), 3u);
    EXPECT_EQ(ue::_CstLcdActionStatusMappingInv.at(static_cast<S>(158)), A::OK);
    EXPECT_EQ(ue::_CstLcdActionStatusMappingInv.at(static_cast<S>(159)), A::RETRY);
    EXPECT_EQ(ue::_CstLcdActionStatusMappingInv.at(static_cast<S>(160)), A::CANCEL);
}

TEST(UnexpectedEvent, CloneOwnsAJobEventOfItsOwn)
{
    auto* data = new nuvcore::type::dictionary::StringStringDictionary;
    data->add("DeviceName", "Brisca");
    auto* original = new ue::event::UnexpectedEvent(
        E::DEF_NO_RIBBON, nuvcore::print::JobEventFactory::build(
                              static_cast<nuvcore::type::print::EventType>(6), "Brisca", data));
    ue::event::UnexpectedEvent* clone = original->Clone();
    ASSERT_NE(clone->GetJobEvent(), nullptr);
    EXPECT_NE(clone->GetJobEvent(), original->GetJobEvent());
    // Deleting the source first makes the reads below prove that the clone stands on its own; a
    // shallow copy would be left pointing at the source's job event.
    delete original;
    EXPECT_EQ(clone->GetUnexpectedEvent(), E::DEF_NO_RIBBON);
    EXPECT_EQ(clone->GetJobEvent()->getDeviceName(), "Brisca");
    EXPECT_EQ(static_cast<int>(clone->GetJobEvent()->getType()), 6);
    delete clone;

    ue::event::UnexpectedEvent bare(E::BUSY, nullptr);
    // Clone returns a raw pointer that the caller must delete, so it is wrapped at once. A null
    // job event is accepted and stays null in the copy.
    std::unique_ptr<ue::event::UnexpectedEvent> bareClone(bare.Clone());
    EXPECT_EQ(bareClone->GetJobEvent(), nullptr);
    EXPECT_EQ(bareClone->GetUnexpectedEvent(), E::BUSY);
}
