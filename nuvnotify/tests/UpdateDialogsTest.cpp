/*
 * Drives the update dialogs through their public accessors and signals, without showing them.
 * PrinterUpdateInfos objects carry the state: the choosing dialog writes the user's selection into
 * them, and the status dialog reads the selection and the install results back to decide between
 * success and error. The dialogs get plain pointers, so each test keeps the owning pointers alive
 * longer than its dialogs. Every test calls notifyTestRoot() before it builds any of these
 * objects.
 */
#include "AutomaticUpdateDialogWidget.h"
#include "EnglishCatalogue.h"
#include "NotifyTestEnvironment.h"
#include "SystemUpToDateDialogWidget.h"
#include <nuvcommon/FileDownloadInstallDialogWidget.h>
#include <nuvcommon/InstallStatusDialogWidget.h>
#include <nuvcommon/PathManager.h>
#include <nuvcommon/PrinterUpdateDetails.h>
#include <nuvcommon/PrinterUpdateInfos.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds one printer's updates. Each listed type gets the same address, version 0513 and checksum
// argument, so the tests differ only in name, types and result flags.
std::unique_ptr<PrinterUpdateInfos> infos(const QString& name,
                                          std::initializer_list<std::pair<UpdateType, bool>> types)
{
    auto result = std::make_unique<PrinterUpdateInfos>(name);
    for (const auto& [type, installed] : types) {
        result->addInfosFW(type, "https://u.example/fw.bin", "0513", "https://notes.example/" + name, "ab");
        // The flag is the install result: a selected printer with one false entry is enough to
        // make InstallStatusDialogWidget report an error.
        result->setStatusFW(type, installed);
    }
    return result;
}

} // namespace

// The mode decides what a block holds: CHOOSING gives a check box, REPORTING gives a result label
// per module and no check box.
TEST(UpdateDialogs, PrinterBlockRows)
{
    notifyTestRoot();
    const auto p = infos("P", {{UPDATE_PRINTER, false}});
    const PrinterUpdateDetails choosing(*p, CHOOSING);
    // An ASSERT, because the next line dereferences the label.
    ASSERT_NE(choosing.moduleLabel(UPDATE_PRINTER), nullptr);
    EXPECT_EQ(choosing.moduleLabel(UPDATE_PRINTER)->text(), "Printer firmware:");
    // A type that was not added to the infos has no label at all; the accessor returns null for
    // it.
    EXPECT_EQ(choosing.moduleLabel(UPDATE_LCD), nullptr);
    EXPECT_NE(choosing.checkBox(), nullptr);

    // One installed and one failed module: both must get a result label, whatever the outcome.
    const auto q = infos("Q", {{UPDATE_PRINTER, true}, {UPDATE_LCD, false}});
    const PrinterUpdateDetails reporting(*q, REPORTING);
    EXPECT_EQ(reporting.checkBox(), nullptr);
    EXPECT_NE(reporting.resultLabel(UPDATE_PRINTER), nullptr);
    EXPECT_NE(reporting.resultLabel(UPDATE_LCD), nullptr);
}

// Install is enabled while at least one item is selected. With P and Q offered, unchecking P
// leaves it enabled, unchecking Q as well disables it, and checking Q again brings it back.
TEST(UpdateDialogs, InstallFollowsTheSelection)
{
    notifyTestRoot();
    const auto p = infos("P", {{UPDATE_PRINTER, false}});
    const auto q = infos("Q", {{UPDATE_LCD, false}});
    AutomaticUpdateDialogWidget dialog(false, "", "", {p.get(), q.get()});
    EXPECT_TRUE(p->isSelected());
    EXPECT_TRUE(q->isSelected());
    EXPECT_TRUE(dialog.installButton()->isEnabled());
    dialog.printerBlocks()[0]->checkBox()->setChecked(false);
    // The check box writes through to the caller's PrinterUpdateInfos, so the selection can be
    // read there without asking the dialog.
    EXPECT_FALSE(p->isSelected());
    EXPECT_TRUE(dialog.installButton()->isEnabled());
    // Its labels are greyed out.
    EXPECT_FALSE(dialog.printerBlocks()[0]->moduleLabel(UPDATE_PRINTER)->isEnabled());
    dialog.printerBlocks()[1]->checkBox()->setChecked(false);
    EXPECT_FALSE(dialog.installButton()->isEnabled());
    dialog.printerBlocks()[1]->checkBox()->setChecked(true);
    EXPECT_TRUE(dialog.installButton()->isEnabled());

    // With the suite offered and no printer selected, Install follows the suite.
    AutomaticUpdateDialogWidget suite(true, "9.4.0.33907", "https://notes.example/suite", {p.get()});
    // The spy is attached before the suite box is touched. The count of 1 further down therefore
    // also shows that unchecking the printer does not emit this signal.
    QSignalSpy kvd(&suite, &AutomaticUpdateDialogWidget::selectUpdateKVD);
    suite.printerBlocks()[0]->checkBox()->setChecked(false);
    EXPECT_TRUE(suite.installButton()->isEnabled());
    suite.suiteCheckBox()->setChecked(false);
    EXPECT_FALSE(suite.installButton()->isEnabled());
    // Must hold before kvd[0] is read, as indexing an empty spy is invalid.
    ASSERT_EQ(kvd.count(), 1);
    EXPECT_FALSE(kvd[0][0].toBool());
    QSignalSpy install(&suite, &AutomaticUpdateDialogWidget::installUpdates);
    // The suite has to be selected again first: click() does nothing on a disabled button.
    suite.suiteCheckBox()->setChecked(true);
    suite.installButton()->click();
    EXPECT_EQ(install.count(), 1);
}

TEST(UpdateDialogs, ProgressLines)
{
    notifyTestRoot();
    EnglishCatalogue english;
    // Qt searches the translator installed last first, so each language loaded further down takes
    // precedence over this catalogue, which stays underneath until the end of the test.
    QCoreApplication::installTranslator(&english);
    FileDownloadInstallDialogWidget dialog;
    EXPECT_TRUE(dialog.statusText().isEmpty());
    dialog.updateCurrentDownload(UPDATE_LAMINATOR_1, "Corvel", "0600");
    EXPECT_EQ(dialog.statusText(), "Lamination module 1 firmware version 0600 (Corvel) downloading...");
    dialog.updateCurrentInstall(UPDATE_LAMINATOR_1, "Corvel", "0600");
    EXPECT_EQ(dialog.statusText(), "Lamination module 1 firmware version 0600 (Corvel) installing...");
    // For the suite the printer name is left out of the line: "ignored" must not show up in the
    // text.
    dialog.updateCurrentDownload(UPDATE_KVD, "ignored", "9.4.0.33907");
    EXPECT_EQ(dialog.statusText(), "Nuvara Velora Suite 2 version 9.4.0.33907 downloading...");

    // In the notifier's languages: the module named in the language in both
    // lines, each line worded so that it takes the name.
    const struct
    {
        const char* language;
        UpdateType type;
        bool install;
        const char* text;
    } lines[] = {
        {"de", UPDATE_PRINTER, false, "Drucker: Firmware-Version 0513 (Corvel) wird heruntergeladen..."},
        {"de", UPDATE_SCANNER, true, "Scanner: Firmware-Version 0513 (Corvel) wird installiert..."},
        {"ru", UPDATE_LCD_RESOURCES, true,
         "Графические ресурсы LCD: установка микропрограммы версии 0513 (Corvel)..."},
        {"fr", UPDATE_LAMINATOR_2, false,
         "Module de lamination 2 : téléchargement du firmware version 0513 (Corvel)…"},
        {"ja", UPDATE_KVD, true, "Nuvara Velora Suite 2 バージョン 0513 をインストール中..."},
    };
    for (const auto& line : lines) {
        QTranslator language;
        // Looks in the resource folder for the catalogue of the locale, for example notifier_de.qm
        // for "de". A catalogue that does not load ends the test here, with the language in the
        // message.
        ASSERT_TRUE(language.load(QLocale(line.language), "notifier", "_", ":/translations"))
            << line.language;
        QCoreApplication::installTranslator(&language);
        if (line.install) {
            dialog.updateCurrentInstall(line.type, "Corvel", "0513");
        } else {
            dialog.updateCurrentDownload(line.type, "Corvel", "0513");
        }
        // Compared as UTF-8 bytes, which is what toStdString() yields, so the expected literals
        // must be UTF-8 too.
        EXPECT_EQ(dialog.statusText().toStdString(), line.text);
        // Taken out at the end of each pass, so that a text missing from the next language falls
        // back to the English catalogue and not to the previous language.
        QCoreApplication::removeTranslator(&language);
    }
    QCoreApplication::removeTranslator(&english);

    struct Row
    {
        UpdateType type;
        const char* name;
    };
    // These names differ from those in the progress lines: UPDATE_LAMINATOR_1 is "Laminator 1"
    // here but "Lamination module 1" there. Two types share the name "Printer".
    const Row rows[] = {{UPDATE_PRINTER, "Printer"},
                        {UPDATE_LCD, "LCD"},
                        {UPDATE_LCD_RESOURCES, "LCD resources"},
                        {UPDATE_LAMINATOR_1, "Laminator 1"},
                        {UPDATE_LAMINATOR_2, "Laminator 2"},
                        {UPDATE_SCANNER, "Scanner"},
                        {UPDATE_INTERMEDIATE_PRINTER, "Printer"}};
    for (const Row& row : rows) {
        EXPECT_EQ(FileDownloadInstallDialogWidget::getModuleName(row.type), row.name) << row.type;
    }
}

// Closing the status empties the update folder: files, hidden files,
// folders and links (the link only, never what it points at). The folder
// itself stays: the package made it where the programs cannot make it again.
TEST(UpdateDialogs, StatusListsSelectedPrintersAndEmptiesTheUpdateFolder)
{
    notifyTestRoot();
    const QString folder =
        QString::fromStdString(PathManager::getPathOfFolderEntity(PathManager::AUTO_UPDATE_FOLDER));
    // Two levels deep with a file at the bottom, so that emptying the folder has to recurse.
    QDir().mkpath(folder + "/partial/deeper");
    // The temporary QFile closes at the end of the statement, leaving an empty file behind.
    QFile(folder + "/fw.bin").open(QIODevice::WriteOnly);
    QFile(folder + "/.hidden").open(QIODevice::WriteOnly);
    QFile(folder + "/partial/deeper/suite.deb").open(QIODevice::WriteOnly);
    const QString outside = folder + "/../outside.txt";
    QFile(outside).open(QIODevice::WriteOnly);
    QFile::link(outside, folder + "/link");
    QFile::link(folder + "/partial", folder + "/folder-link");
    // A link without a target needs its own case: QFile::exists() follows links and returns false
    // for it, so a cleanup that asks first would leave it behind.
    QFile::link(folder + "/nowhere", folder + "/broken-link");

    const auto ok = infos("P", {{UPDATE_PRINTER, true}});
    ok->selectPrinter(true);
    // Not selected yet, so its failed LCD update must not count in the first dialog.
    const auto failed = infos("Q", {{UPDATE_PRINTER, true}, {UPDATE_LCD, false}});
    {
        // The inner scope destroys this dialog before the folder is looked at.
        InstallStatusDialogWidget success(false, 0, "", "", {ok.get(), failed.get()});
        EXPECT_FALSE(success.hasError());
        EXPECT_EQ(success.message(), "Following components were successfully updated:");
    }
    EXPECT_TRUE(QDir(folder).exists());
    // Hidden and System are both needed: without them the hidden file and the broken link could
    // remain unnoticed.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList());
    EXPECT_TRUE(QFile::exists(outside));
    QFile::remove(outside);

    // The same two printers as before; only the selection changes, and now the failed LCD update
    // turns the result into an error.
    failed->selectPrinter(true);
    InstallStatusDialogWidget error(false, 0, "", "", {ok.get(), failed.get()});
    EXPECT_TRUE(error.hasError());
    EXPECT_EQ(error.message(), "Error(s) occured during update process:");
    // A suite package selected but not handed on.
    ok->selectPrinter(false);
    // With no printer selected, the error can only come from the suite's -1; the dialogs above
    // passed 0 there.
    failed->selectPrinter(false);
    InstallStatusDialogWidget suite(true, -1, "9.4.0.33907", "", {ok.get()});
    EXPECT_TRUE(suite.hasError());
    QSignalSpy done(&suite, &InstallStatusDialogWidget::done);
    suite.button()->click();
    EXPECT_EQ(done.count(), 1);

    SystemUpToDateDialogWidget upToDate;
    QSignalSpy pressed(&upToDate, &SystemUpToDateDialogWidget::okPressed);
    upToDate.button()->click();
    EXPECT_EQ(pressed.count(), 1);
}
