/*
 * Checks how PrinterInfo turns state, event and action texts into enum values, who owns a
 * PrinterItem's action, and how PrinterInfoStore replaces its contents. The store is reached
 * through static functions, so its entries belong to the process and not to a test object. An
 * update makes the given map the whole content: printers missing from it are dropped, while a
 * caller's shared pointer keeps its object alive.
 */
#include "PrinterInfo.h"
#include "NotifyTestEnvironment.h"
#include "PrinterInfoStore.h"
#include "PrinterItem.h"

#include <nuvtest/LogCapture.h>

#include <gtest/gtest.h>

#include <memory>

using namespace nuvcore::type;

TEST(PrinterInfo, TextsBecomeNumbers)
{
    struct Case
    {
        const char* major;
        const char* minor;
        const char* event;
        QList<QString> actions;
        DeviceMajorStateEnum majorState;
        int minorState;
        const char* keptEvent;
        QList<UserAction> userActions;
    };
    // Names are matched with their case: "warning" is as unknown as "BUSY", and both end as OFF
    // with minor state 0. An unknown action is not dropped but becomes HELP, so RETRY, LATER, HELP
    // gives RETRY, HELP, HELP. The events "NONE" and "COVER_OPEN" are kept as empty text.
    const Case cases[] = {
        {"WARNING", "INF_RIBBON_LOW", "", {}, WARNING, 42, "", {}},
        {"BUSY", "NO_SUCH_STATE", "NONE", {}, OFF, 0, "", {}},
        {"warning", "inf_ribbon_low", "", {}, OFF, 0, "", {}},
        {"ERROR",
         "DEF_COVER_OPEN",
         "DEF_COVER_OPEN",
         {"OK", "CANCEL"},
         ERROR,
         58,
         "DEF_COVER_OPEN",
         {OK, CANCEL}},
        {"ERROR",
         "DEF_COVER_OPEN",
         "DEF_COVER_OPEN",
         {"RETRY", "LATER", "HELP"},
         ERROR,
         58,
         "DEF_COVER_OPEN",
         {RETRY, HELP, HELP}},
        {"ERROR", "DEF_COVER_OPEN", "COVER_OPEN", {"OK"}, ERROR, 58, "", {OK}},
    };
    for (const Case& c : cases) {
        const PrinterInfo info("p1", "Printer 1", "Nuvara Corvel 2", c.major, c.minor, c.event, c.actions);
        EXPECT_EQ(info.getMajorState(), c.majorState) << c.major;
        EXPECT_EQ(static_cast<int>(info.getMinorState()), c.minorState) << c.minor;
        // Qt treats a null and an empty QString as equal, so either passes for a dropped event.
        EXPECT_EQ(info.getUnexpectedEvent(), QString(c.keptEvent)) << c.event;
        EXPECT_EQ(info.getUserActions(), c.userActions) << c.event;
        EXPECT_TRUE(info.getTimestamp().isValid());
    }
}

TEST(PrinterInfo, UserActionNames)
{
    const QMap<QString, int> expected{{"HELP", 0}, {"OK", 1}, {"CANCEL", 2}, {"RETRY", 3}};
    EXPECT_EQ(userActionNames(), expected);
}

TEST(PrinterInfo, ItemLeavesItsActionToTheHolder)
{
    // QPointer turns null when its object is deleted, which shows whether the item took the action
    // with it.
    QPointer<QAction> action;
    {
        PrinterItem item("p1", "Printer 1", READY, PRINTER_READY);
        action = item.getAction();
        ASSERT_TRUE(action);
        EXPECT_EQ(action->parent(), nullptr);
    }
    EXPECT_TRUE(action);
    // The action has no parent, so whoever holds it must delete it.
    delete action.data();
}

namespace {
PrinterInfoPtr infoOf(const QString& name, const char* major, const char* minor)
{
    return PrinterInfoPtr::create(name, name, "Nuvara Corvel 2", major, minor, "NONE", QList<QString>{});
}
} // namespace

TEST(PrinterInfoStore, HoldsExactlyTheLastMap)
{
    // The level is opened down to trace because updates and removals are logged there. "%q" writes
    // the priority's first letter, hence the "T" and "W" in the expected lines.
    nuvtest::LogCapture log(notifyTestRoot().base() + "/store.log", Poco::Message::PRIO_TRACE, "%q %t",
                            Poco::Message::PRIO_TRACE);
    const PrinterInfoPtr first = infoOf("p1", "READY", "PRINTER_READY");
    PrinterInfoStore::updatePrintersInfo({{"p1", first}, {"p2", infoOf("p2", "ERROR", "DEF_COVER_OPEN")}});
    // Compares pointers: the store hands out the same object, not a copy.
    EXPECT_EQ(PrinterInfoStore::getPrinterInfo("p1"), first);
    EXPECT_TRUE(log.logged("T [PrinterInfoStore] update p2 major=3 minor=58"));

    // The caller's object outlives the polls that replace it.
    const PrinterInfoPtr kept = PrinterInfoStore::getPrinterInfo("p2");
    for (int poll = 0; poll < 3; ++poll) {
        PrinterInfoStore::updatePrintersInfo({{"p1", infoOf("p1", "READY", "PRINTER_READY")}});
    }
    EXPECT_EQ(kept->getMinorState(), DEF_COVER_OPEN);
    EXPECT_EQ(PrinterInfoStore::getPrinterInfo("p2"), nullptr);
    EXPECT_TRUE(log.logged("T [PrinterInfoStore] remove p2"));
    // Equal states still replace the object. The test holds the first one, so its address cannot
    // have been used again.
    EXPECT_NE(PrinterInfoStore::getPrinterInfo("p1"), first);

    // A null entry is accepted with a warning, and the map still replaces the old content, so p1
    // goes.
    PrinterInfoStore::updatePrintersInfo({{"p3", PrinterInfoPtr()}});
    EXPECT_TRUE(log.logged("W [PrinterInfoStore] update p3 with NULL info"));
    EXPECT_EQ(PrinterInfoStore::getPrinterInfo("p1"), nullptr);

    // Also leaves the shared store empty for whatever runs next in this process.
    PrinterInfoStore::updatePrintersInfo({});
    EXPECT_EQ(PrinterInfoStore::getPrinterInfo("p3"), nullptr);
    EXPECT_EQ(PrinterInfoStore::getPrinterInfo("unknown"), nullptr);
}
