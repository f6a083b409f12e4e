// The printer-details block on real device handlers of the emulated printer:
// the installed options by the status and the model, per block; the lines of
// an off printer; the interface by the discovery record; the suite version
// by the installation file (widgets offscreen).
#include "EmulatedPrinters.h"
#include "GlobalTranslator.h"
#include "InfosHandler.h"
#include "PrinterDetailsWidget.h"

#include "NuvTranslatedControls.h"

#include <nuvcommon/PathManager.h>

#include <nuvemu/StatusFlags.h>

#include <nuvtest/Files.h>
#include <nuvtest/PreferencesFile.h>

#include <QCoreApplication>
#include <QLabel>

#include <set>

namespace {

using hometest::EmulatedPrinters;
using hometest::Model;
using O = PrinterOption::OptionID;

class PrinterDetailsTest : public EmulatedPrinters
{
protected:
    // Asks the block's printer for its status and waits for the answer: a
    // publication or a failed read. The cache publishes only a changed
    // status, so an information flag that nothing here reads is turned each
    // time.
    static void readStatus(PrinterDetailsWidget& block, DeviceHandler& handler,
                           nuvemu::Printer& on = printer())
    {
        int answers = 0;
        InfosHandler* cache = handler.getInfosHandlerContainer()[GenericInfos::IT_StatusInfos];
        const QMetaObject::Connection published =
            QObject::connect(cache, &InfosHandler::newInfos, [&answers] { ++answers; });
        const QMetaObject::Connection failed =
            QObject::connect(cache, &InfosHandler::failToGetInfos, [&answers] { ++answers; });
        // Counted from before the turn: the handler's own status poll may be
        // the one that publishes it.
        if (on.poweredOn()) {
            const nuvemu::StatusFlag flag = *nuvemu::StatusFlags::find("INF_SYNCH_CARDELO");
            on.update([&flag](nuvemu::PrinterState& s) { flag.set(s.status, !flag.isOn(s.status)); });
        }
        emit block.AskStatusInfos();
        EXPECT_TRUE(waitFor([&] { return answers > 0; }));
        QObject::disconnect(published);
        QObject::disconnect(failed);
    }
    static std::set<int> shownRows(const PrinterDetailsWidget& block)
    {
        std::set<int> shown;
        for (int id = 0; id < PrinterOption::Count; ++id) {
            const QList<QLabel*>& row = block.optionRow(static_cast<O>(id));
            EXPECT_EQ(row[0]->isHidden(), row[1]->isHidden()) << "icon and text of row " << id;
            if (!row[1]->isHidden()) {
                shown.insert(id);
            }
        }
        return shown;
    }
    nuvtest::PreferencesFile preferences{
        [] { return PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING); }};
};

TEST_F(PrinterDetailsTest, TheRowsAreTheFittedOptionsThatTheModelDoesNotBuildIn)
{
    const struct
    {
        const char* name;
        Model model;
        const char* profile;
        std::vector<const char*> raised;
        std::set<int> rows;
    } cases[] = {
        // The default printer reports Ethernet, flip and a magnetic encoder;
        // Ethernet comes with both models.
        {"Corvel 2", hometest::kCorvel2, "default", {}, {O::Flip, O::Magnetic}},
        {"flip built in", hometest::kRukla, "default", {}, {O::Magnetic}},
        {"LCD, Wi-Fi, lock, laminator",
         hometest::kCorvel2,
         "no-options",
         {"CFG_LCD", "CFG_WIFI", "CFG_LOCK", "CFG_LAMINATOR"},
         {O::Lcd, O::Wifi, O::Lamination, O::Lock}},
        {"encoders, scanner, Lisquel",
         hometest::kCorvel2,
         "no-options",
         {"CFG_SMART", "CFG_CONTACTLESS", "CFG_SCANNER", "CFG_LISQ"},
         {O::Smart, O::Contactless, O::Scanner, O::Lisquel}},
        {"Ethernet not built in", hometest::kHolma, "no-options", {}, {O::Ethernet}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        usePrinter(c.profile);
        for (const char* flag : c.raised) {
            ASSERT_TRUE(printer().raiseFlag(flag)) << flag;
        }
        DeviceHandler& handler = handlerOf(c.model);
        PrinterDetailsWidget block(handler, nullptr);
        EXPECT_TRUE(shownRows(block).empty()) << "rows are built hidden";
        EXPECT_FALSE(block.optionsBlock()->isHidden()) << "the block shows until the first snapshot";
        readStatus(block, handler);
        EXPECT_EQ(shownRows(block), c.rows);
        EXPECT_FALSE(block.optionsBlock()->isHidden());
        releaseHandlers();
    }
}

TEST_F(PrinterDetailsTest, APrinterWithoutAnInstalledOptionHidesTheOptionsBlockButNotItsLines)
{
    usePrinter("no-options");
    DeviceHandler& handler = handlerOf(hometest::kCorvel2);
    PrinterDetailsWidget block(handler, nullptr);
    readStatus(block, handler);
    EXPECT_TRUE(block.optionsBlock()->isHidden());
    EXPECT_TRUE(shownRows(block).empty());
    EXPECT_FALSE(block.serialLine()->isHidden());
}

// Each printer's block keeps its own option flags: one printer's snapshot
// changes nothing in another's rows, also when that one's next snapshot
// reports no change of options.
TEST_F(PrinterDetailsTest, EachBlockKeepsItsOwnOptions)
{
    DeviceHandler& corvel = handlerOf(hometest::kCorvel2);
    DeviceHandler& rukla = handlerOf(hometest::kRukla, 2, true);
    PrinterDetailsWidget corvelBlock(corvel, nullptr);
    PrinterDetailsWidget ruklaBlock(rukla, nullptr);
    readStatus(corvelBlock, corvel);
    readStatus(ruklaBlock, rukla, emu2_->printer());
    EXPECT_EQ(shownRows(ruklaBlock), (std::set<int>{O::Magnetic}));
    readStatus(corvelBlock, corvel);
    EXPECT_EQ(shownRows(corvelBlock), (std::set<int>{O::Flip, O::Magnetic}));

    // A block built after the options were read takes them from its first
    // snapshot, which reports no change.
    PrinterDetailsWidget later(corvel, nullptr);
    readStatus(later, corvel);
    EXPECT_EQ(shownRows(later), (std::set<int>{O::Flip, O::Magnetic}));
}

TEST_F(PrinterDetailsTest, ASwitchedOffPrinterBlanksItsLinesAndHidesItsOptions)
{
    GlobalTranslator::changeLanguage(LangEnglish, true);
    DeviceHandler& handler = handlerOf(hometest::kCorvel2);
    PrinterDetailsWidget block(handler, nullptr);
    EXPECT_EQ(block.totalLine()->text(), "Total cards printed: -1") << "before any counters";
    emit block.AskDeviceOfflineInfos();
    emit block.AskDeviceInfos();
    emit block.AskCleanInfos();
    ASSERT_TRUE(waitFor([&] { return block.serialLine()->text() == "Serial number: K2A00123"; }))
        << block.serialLine()->text().toStdString();
    ASSERT_TRUE(waitFor([&] { return block.totalLine()->text() == "Total cards printed: 123456"; }))
        << block.totalLine()->text().toStdString();
    EXPECT_EQ(block.firmwareLine()->text(), "Firmware version: 5.1.14");
    readStatus(block, handler);
    EXPECT_FALSE(block.optionsBlock()->isHidden());

    printer().setPowered(false);
    emit block.AskStatusInfos();
    ASSERT_TRUE(waitFor([&] { return block.optionsBlock()->isHidden(); }));
    EXPECT_EQ(block.serialLine()->text(), "Serial number: ");
    EXPECT_EQ(block.firmwareLine()->text(), "Firmware version: ");
    EXPECT_EQ(block.totalLine()->text(), "Total cards printed: ");
    EXPECT_EQ(block.interfaceLine()->text().toStdString(), "Interface: Ethernet") << "kept";
    EXPECT_TRUE(block.optionsBlock()->isHidden());
    EXPECT_TRUE(shownRows(block).empty());
    // Identity and counters read while it is off (failed, or the device
    // library's stored answers) bring nothing back.
    int answers = 0;
    for (const GenericInfos::InfosType type : {GenericInfos::IT_DeviceInfos, GenericInfos::IT_CleanInfos}) {
        InfosHandler* cache = handler.getInfosHandlerContainer()[type];
        QObject::connect(cache, &InfosHandler::failToGetInfos, &block, [&answers] { ++answers; });
        QObject::connect(cache, &InfosHandler::newInfos, &block, [&answers] { ++answers; });
    }
    emit block.AskDeviceInfos();
    emit block.AskCleanInfos();
    ASSERT_TRUE(waitFor([&] { return answers >= 2; }));
    EXPECT_EQ(block.serialLine()->text(), "Serial number: ");
    EXPECT_EQ(block.totalLine()->text(), "Total cards printed: ");

    // Back on: the status alone shows the kept values again, as unchanged
    // identity and counters are not delivered again.
    printer().setPowered(true);
    emit block.AskStatusInfos();
    ASSERT_TRUE(waitFor([&] { return !block.optionsBlock()->isHidden(); }));
    EXPECT_EQ(block.serialLine()->text(), "Serial number: K2A00123");
    EXPECT_EQ(block.firmwareLine()->text(), "Firmware version: 5.1.14");
    EXPECT_EQ(block.totalLine()->text(), "Total cards printed: 123456");

    printer().setPowered(false);
    emit block.AskStatusInfos();
    ASSERT_TRUE(waitFor([&] { return block.optionsBlock()->isHidden(); }));
    ASSERT_EQ(block.serialLine()->text(), "Serial number: ");
    // A retranslation shows the kept values again.
    QEvent change(QEvent::LanguageChange);
    for (NuvQLabel* line : {block.serialLine(), block.totalLine()}) {
        QCoreApplication::sendEvent(line, &change);
    }
    EXPECT_EQ(block.serialLine()->text(), "Serial number: K2A00123");
    EXPECT_EQ(block.totalLine()->text(), "Total cards printed: 123456");
}

TEST_F(PrinterDetailsTest, TheInterfaceLineNamesTheLinkOfTheDiscoveryRecord)
{
    const struct
    {
        int link;
        const char* line;
    } cases[] = {{1, "Interface: USB"}, {2, "Interface: Ethernet"}, {0, "Interface: "}, {7, "Interface: "}};
    for (const auto& c : cases) {
        DeviceHandler& handler = handlerOf(hometest::kCorvel2, c.link);
        PrinterDetailsWidget block(handler, nullptr);
        emit block.AskDeviceOfflineInfos();
        EXPECT_TRUE(waitFor([&] { return block.interfaceLine()->text() == c.line; }))
            << c.link << ": " << block.interfaceLine()->text().toStdString();
    }
}

TEST_F(PrinterDetailsTest, TheSoftwareVersionNamesTheInstallationType)
{
    GlobalTranslator::changeLanguage(LangEnglish, true);
    const std::string installFile = PathManager::getPathOfEntity(PathManager::UNIX_INSTALLATION_TYPE_FILE);
    const struct
    {
        const char* content;
        const char* line;
    } cases[] = {
        {"true\n", "Software version: 9.4.0 (Standard installation)"},
        {"  true  \nfalse\n", "Software version: 9.4.0 (Standard installation)"},
        {"false\n", "Software version: 9.4.0 (Minimal installation)"},
        {nullptr, "Software version: 9.4.0 (Minimal installation)"},
    };
    DeviceHandler& handler = handlerOf(hometest::kCorvel2);
    for (const auto& c : cases) {
        std::filesystem::remove(installFile);
        if (c.content != nullptr) {
            std::filesystem::create_directories(std::filesystem::path(installFile).parent_path());
            nuvtest::writeFile(installFile, c.content);
        }
        PrinterDetailsWidget block(handler, nullptr);
        EXPECT_EQ(block.softwareLine()->text(), c.line) << (c.content != nullptr ? c.content : "no file");
    }
    EXPECT_EQ(PrinterDetailsWidget::getSoftwareVersion(), "9.4.0.33906");
}

} // namespace
