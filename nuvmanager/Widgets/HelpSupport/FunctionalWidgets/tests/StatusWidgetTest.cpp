// The status flags table against the device library's own flag test, and the
// status view on the emulated direct-to-card printer's real device handler:
// its columns, the marks of a snapshot, and the cover of the emulator opened
// and closed (widgets offscreen).
#include "StatusWidget.h"

#include "FramesFixture.h"
#include "GlobalTranslator.h"

#include <nuvara/c/nuvara.h>

#include <gtest/gtest.h>

#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QSet>
#include <QTranslator>

#include <cstring>
#include <map>
#include <string>

namespace {

using framestest::kDirect;

// The status word of a label, in the record.
std::uint32_t* wordOf(nuvara_status_s& status, const std::string& word)
{
    // Maps each word name to its field, so the result points into the caller's own record and can
    // be written through. An unknown word gives null, which the caller has to check.
    const std::map<std::string, std::uint32_t nuvara_status_s::*> words = {
        {"CFG", &nuvara_status_s::cfg}, {"INF", &nuvara_status_s::inf}, {"WAR", &nuvara_status_s::war},
        {"ERR", &nuvara_status_s::err}, {"EX1", &nuvara_status_s::ex1}, {"EX2", &nuvara_status_s::ex2},
        {"EX3", &nuvara_status_s::ex3}, {"EX4", &nuvara_status_s::ex4}};
    const auto it = words.find(word);
    return it == words.end() ? nullptr : &(status.*(it->second));
}

// Sets each entry's bit alone in an empty record and asks the library about all 256 flags, which
// catches a wrong word, a wrong mask and a swapped position alike.
TEST(StatusFlagTableTest, EveryEntryIsTheLibrarysFlagOfItsWordAndMask)
{
    const QList<StatusFlagEntry>& table = StatusWidget::flagTable();
    ASSERT_EQ(table.size(), 256);
    QSet<QString> pairs;
    for (int k = 0; k < table.size(); ++k) {
        const StatusFlagEntry& entry = table[k];
        SCOPED_TRACE(entry.name);
        // The position in the table is the flag's number. Other tests here index the table by it.
        EXPECT_EQ(entry.flag, std::uint32_t(k));
        // "0x" and eight digits, so the masks are written at full width.
        ASSERT_EQ(std::strlen(entry.mask), 10u);
        bool parsed = false;
        const std::uint32_t mask = QString::fromLatin1(entry.mask).toUInt(&parsed, 16);
        ASSERT_TRUE(parsed && QString::fromLatin1(entry.mask).startsWith("0x"));
        // Clearing the lowest set bit must leave nothing: 0x00020000 & 0x0001ffff is 0. A zero
        // mask would pass here too, but the loop below would then expect a flag to be on in an
        // empty record.
        ASSERT_EQ(mask & (mask - 1), 0u) << "one bit";
        pairs.insert(QString::fromLatin1(entry.word) + entry.mask);
        // The record with only this entry's bit: the library sees this flag
        // on and no other.
        nuvara_status_s status{};
        std::uint32_t* word = wordOf(status, entry.word);
        ASSERT_NE(word, nullptr);
        *word = mask;
        // Checks both directions: flag k must be on, and the other 255 must be off.
        for (int j = 0; j < 256; ++j) {
            EXPECT_EQ(nuvara_status_is_on(&status, static_cast<nuvara_flag_e>(j)) != 0, j == k)
                << "flag " << j;
        }
    }
    // Eight words of 32 bits make 256 pairs, so with no pair repeated the table covers each bit of
    // the record.
    EXPECT_EQ(pairs.size(), 256) << "each (word, mask) once";
}

TEST(StatusFlagTableTest, NamesCategoriesAndTheEntriesThatMatter)
{
    const QList<StatusFlagEntry>& table = StatusWidget::flagTable();
    ASSERT_EQ(table.size(), 256);
    std::map<std::string, int> counts;
    QSet<QString> names;
    for (const StatusFlagEntry& entry : table) {
        const QString name = QString::fromLatin1(entry.name);
        names.insert(name);
        ASSERT_TRUE(name.startsWith("NUVARA_")) << entry.name;
        // Skips the seven characters of "NUVARA_" and takes the next three, so
        // NUVARA_WAR_COVER_OPEN counts under WAR. The category comes from the name, not from the
        // status word: NUVARA_INF_RIBBON_COMPATIBLE is an INF flag held in WAR.
        ++counts[name.mid(7, 3).toStdString()];
        EXPECT_GT(std::strlen(entry.description), 0u) << entry.name;
    }
    EXPECT_EQ(names.size(), 256) << "unique names";
    // The five counts add up to 256, so no entry falls under another prefix.
    EXPECT_EQ(counts,
              (std::map<std::string, int>{{"CFG", 52}, {"INF", 99}, {"WAR", 30}, {"ERR", 30}, {"RSV", 45}}));

    // Samples the places where category and word differ, and the reserved entries, which start at
    // 52 + 99 + 30 + 30 = 211. A null description means that the text is not compared.
    const struct
    {
        int k;
        const char* name;
        const char* word;
        const char* mask;
        const char* description;
    } cases[] = {
        {4, "NUVARA_CFG_EXTENSION_1", "CFG", "0x08000000", "Extension 1 is used"},
        {32, "NUVARA_CFG_EXTENSION_2", "EX1", "0x80000000", "Extension 2 is used"},
        {51, "NUVARA_CFG_EXTENSION_5", "EX4", "0x80000000", "Extension 5 is used"},
        {84, "NUVARA_INF_RIBBON_COMPATIBLE", "WAR", "0x00000200",
         "A compatible ribbon is installed in the printer"},
        {150, "NUVARA_INF_INDENTING_LOW", "EX4", "0x20000000", nullptr},
        {163, "NUVARA_WAR_COVER_OPEN", "WAR", "0x00020000", "Printer cover is opened"},
        {180, "NUVARA_WAR_INDENTING_NO_RIBBON", "EX4", "0x10000000", nullptr},
        {211, "NUVARA_RSV_WAR_0X00800000", "WAR", "0x00800000", "Reserved flag WAR:0x00800000"},
        {220, "NUVARA_RSV_ERR_0X80000000", "ERR", "0x80000000", "Reserved flag ERR:0x80000000"},
        {227, "NUVARA_RSV_EX4_0X40000000", "EX4", "0x40000000", "Reserved flag EX4:0x40000000"},
        {255, "NUVARA_RSV_EX4_0X00000001", "EX4", "0x00000001", "Reserved flag EX4:0x00000001"},
    };
    for (const auto& c : cases) {
        const StatusFlagEntry& entry = table[c.k];
        EXPECT_STREQ(entry.name, c.name) << c.k;
        EXPECT_STREQ(entry.word, c.word) << c.name;
        EXPECT_STREQ(entry.mask, c.mask) << c.name;
        if (c.description != nullptr) {
            EXPECT_STREQ(entry.description, c.description) << c.name;
        }
    }
    int jobInterrupted = 0;
    for (const StatusFlagEntry& entry : table) {
        // Both comparisons look at prefixes only, 11 and 15 characters long, so descriptions may
        // continue after "Job interrupted". The bool adds 1 for each match.
        jobInterrupted += std::strncmp(entry.name, "NUVARA_ERR_", 11) == 0 &&
                          std::strncmp(entry.description, "Job interrupted", 15) == 0;
    }
    EXPECT_EQ(jobInterrupted, 10);
}

// Adds ways to read the view through its list widgets. The language is fixed to English because
// the tests compare titles and descriptions as text.
class StatusWidgetTest : public framestest::FramesTest
{
protected:
    void SetUp() override
    {
        FramesTest::SetUp();
        GlobalTranslator::changeLanguage(LangEnglish, true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    static QListWidget* listOf(const StatusWidget& view, int column)
    {
        // Relies on the lists being found in column order, which the column test confirms through
        // the flag numbers. A column past the last gives null.
        auto lists = view.findChildren<QListWidget*>();
        return column < lists.size() ? lists[column] : nullptr;
    }
    // The texts of the entries that are bold and selected, in view order.
    static QStringList marked(const StatusWidget& view)
    {
        QStringList texts;
        for (const QListWidget* list : view.findChildren<QListWidget*>()) {
            for (int row = 0; row < list->count(); ++row) {
                const QListWidgetItem* item = list->item(row);
                const bool bold = item->font().weight() == QFont::Bold;
                // Bold and selected must go together. An item with only one of them is reported
                // but does not stop the scan, and bold alone decides whether it is listed.
                EXPECT_EQ(bold, item->isSelected()) << item->text().toStdString();
                if (bold) {
                    texts << item->text();
                }
            }
        }
        return texts;
    }
    // Gives the first entry with exactly this text, or null. The item belongs to its list, so the
    // pointer is good only while the view lives.
    static QListWidgetItem* itemNamed(const StatusWidget& view, const QString& text)
    {
        for (const QListWidget* list : view.findChildren<QListWidget*>()) {
            for (int row = 0; row < list->count(); ++row) {
                if (list->item(row)->text() == text) {
                    return list->item(row);
                }
            }
        }
        return nullptr;
    }
};

TEST_F(StatusWidgetTest, FourColumnsOfTheNamedFlagsInTableOrder)
{
    StatusWidget view(handlerOf(kDirect), nullptr);
    const auto titles = view.findChildren<QLabel*>("statusColumnLabel");
    ASSERT_EQ(titles.size(), 4);
    QStringList texts;
    for (const QLabel* title : titles) {
        texts << title->text();
    }
    EXPECT_EQ(texts, (QStringList{"Configuration", "Information", "Warnings", "Errors"}));
    const QList<StatusFlagEntry>& table = StatusWidget::flagTable();
    // Each start is the sum of the counts before it: 0, 52, 52 + 99 = 151 and 151 + 30 = 181. The
    // last column ends at 210, just ahead of the reserved flags, which get no column.
    const struct
    {
        int count;
        int first;
    } columns[] = {{52, 0}, {99, 52}, {30, 151}, {30, 181}};
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        QListWidget* list = listOf(view, c);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), columns[c].count);
        // Several flags can be on at once, so the list must allow more than one selected entry.
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::MultiSelection);
        for (int row = 0; row < list->count(); ++row) {
            const QListWidgetItem* item = list->item(row);
            // The item carries its flag number, so the first row of the third column holds 151.
            EXPECT_EQ(item->data(Qt::UserRole).toUInt(), uint(columns[c].first + row));
            EXPECT_FALSE(item->text().contains("RSV"));
            EXPECT_FALSE(item->text().contains("NUVARA_"));
            // No snapshot has been given yet, so nothing may be marked.
            EXPECT_NE(item->font().weight(), QFont::Bold);
            EXPECT_FALSE(item->isSelected());
            const StatusFlagEntry& entry = table[columns[c].first + row];
            EXPECT_TRUE(item->toolTip().endsWith(QString::fromUtf8(entry.description)));
        }
    }
    // Entries held in an extension word carry its name in brackets, while INF_RIBBON_COMPATIBLE,
    // held in WAR, carries none. The tooltip opens with word and mask, then the description on a
    // new line.
    const struct
    {
        const char* text;
        const char* tooltipStart;
    } entries[] = {
        {"CFG_X01", "CFG 0x80000000\nRaised for Corvel"},
        {"CFG_EXTENSION_2 (EX1)", "EX1 0x80000000\nExtension 2 is used"},
        {"CFG_EXTENSION_5 (EX4)", "EX4 0x80000000\n"},
        {"INF_RIBBON_COMPATIBLE", "WAR 0x00000200\n"},
        {"ERR_LAMI_COVER_OPEN (EX2)", "EX2 0x00000008\n"},
    };
    for (const auto& e : entries) {
        const QListWidgetItem* item = itemNamed(view, QString::fromLatin1(e.text));
        ASSERT_NE(item, nullptr) << e.text;
        EXPECT_TRUE(item->toolTip().startsWith(QString::fromLatin1(e.tooltipStart)))
            << e.text << ": " << item->toolTip().toStdString();
    }
}

// Gives the column titles of the view other texts while installed.
class ColumnTitlesTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Context and source text must both match. The two replaced titles come from different
        // contexts, so the view has to translate both again.
        if (std::strcmp(context, "StatusWidget") == 0 &&
            std::strcmp(source, "QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_ErrorsLbl") == 0) {
            return QStringLiteral("Fehler");
        }
        if (std::strcmp(context, "CommonTranslate") == 0 && std::strcmp(source, "GEN_InformationLbl") == 0) {
            return QStringLiteral("Informationen");
        }
        // A null string makes Qt go on to the next translator, so the other texts stay as they
        // were.
        return QString();
    }
    // No translation file is loaded, so the base class would report itself empty, and
    // installTranslator() would then return false without announcing a language change.
    bool isEmpty() const override { return false; }
};

TEST_F(StatusWidgetTest, TheColumnTitlesFollowTheLanguage)
{
    StatusWidget view(handlerOf(kDirect), nullptr);
    // Reads the labels anew at each call, so the same lambda serves before and after the
    // translator is removed.
    const auto titles = [&view] {
        QStringList texts;
        for (const QLabel* title : view.findChildren<QLabel*>("statusColumnLabel")) {
            texts << title->text();
        }
        return texts;
    };
    ColumnTitlesTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(titles(), (QStringList{"Configuration", "Informationen", "Warnings", "Fehler"}));
    // Removing the translator is a language change too, and the titles must return to the texts
    // underneath. It also has to happen before the local translator goes out of scope.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(titles(), (QStringList{"Configuration", "Information", "Warnings", "Errors"}));
}

TEST_F(StatusWidgetTest, ASnapshotMarksExactlyItsFlagsAndTheNextOneClearsThem)
{
    StatusWidget view(handlerOf(kDirect), nullptr);
    StatusInfos snapshot;
    // This bit lies in the WAR word but belongs to an INF flag, so the mark must follow the table
    // and not the word.
    snapshot._status.war = 0x00000200u;
    view.GetStatusInfos(snapshot);
    EXPECT_EQ(marked(view), QStringList{"INF_RIBBON_COMPATIBLE"});
    // marked() compares with QFont::Bold, and this pins the number behind it.
    EXPECT_EQ(itemNamed(view, "INF_RIBBON_COMPATIBLE")->font().weight(), 700);

    // The ribbon bit is gone from the second snapshot, so its mark must be cleared while the new
    // ones are set.
    snapshot._status = {};
    snapshot._status.cfg = 0x80000000u;
    snapshot._status.ex1 = 0x80000000u;
    snapshot._status.err = 0x02000000u | 0x80000000u; // a reserved bit shows nowhere
    view.GetStatusInfos(snapshot);
    // The order is that of the columns, not that in which the words were filled. Of the two ERR
    // bits only 0x02000000 has an entry.
    EXPECT_EQ(marked(view), (QStringList{"CFG_X01", "CFG_EXTENSION_2 (EX1)", "ERR_COVER_OPEN"}));

    snapshot._status = {};
    // An empty record is a valid snapshot and must clear the marks, not be passed over.
    view.GetStatusInfos(snapshot);
    EXPECT_TRUE(marked(view).isEmpty());
}

TEST_F(StatusWidgetTest, TheEmulatorsCoverOpenedAndClosed)
{
    DeviceHandler& handler = handlerOf(kDirect);
    StatusWidget view(handler, nullptr);
    // Reads the view anew at each call, as the waits below need while events are being handled.
    const auto coverMarked = [&] { return marked(view).contains("WAR_COVER_OPEN"); };

    emulatorOf(kDirect).printer().openCover();
    ASSERT_TRUE(publishStatus(handler));
    // The view may be updated after publishStatus() returns, so the mark is waited for, up to the
    // guard time.
    ASSERT_TRUE(QTest::qWaitFor(coverMarked, framestest::kHangGuardMs));

    // The same view must also drop the mark, which shows that it follows the printer both ways. It
    // leaves the emulator's cover closed as well.
    emulatorOf(kDirect).printer().closeCover();
    ASSERT_TRUE(publishStatus(handler));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !coverMarked(); }, framestest::kHangGuardMs));
}

} // namespace
