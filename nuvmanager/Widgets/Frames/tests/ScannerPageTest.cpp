// The scanner page on the printers' real device handlers: the blocks each
// printer's page holds, the page offered only while the printer reports its
// card scanner, the advanced-only scanner settings, and the folder of the
// scanned images chosen through the directory dialog and kept in the
// manager's preferences, and shown again when the scan-only wizard changes
// it.
#include "ScannerPage.h"
#include "FramesFixture.h"

#include "FunctionalWidget.h"
#include "NuvTranslatedControls.h"
#include "ScanOnlyWizard.h"
#include "ScannedImageSettings.h"
#include "ScannerOptions.h"
#include "ScannerSettings.h"

#include <nuvcommon/NuvManagerSettings.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <InfosClasses.h>

namespace {

using framestest::FramesTest;
using framestest::kHangGuardMs;
using P = GenericSettingPage;

// Names the page's blocks by their run-time class, in page order.
QStringList kinds(const P& page)
{
    QStringList names;
    for (const FunctionalWidget* block : page.functionalWidgets()) {
        names << block->metaObject()->className();
    }
    return names;
}

// The folder preference and the scanner flag of the emulated printer both outlive a page, so they
// are reset around each test. Tests that need a folder set it themselves before building the page.
class ScannerPageTest : public FramesTest
{
protected:
    void SetUp() override
    {
        FramesTest::SetUp();
        // Removed here as well as in TearDown, so that a folder stored before this suite ran
        // cannot reach the first test.
        NuvManagerSettings::remove(NuvManagerSettings::ScannedImagesRepository);
    }
    void TearDown() override
    {
        (void)emulatorOf(framestest::kDirect).printer().clearFlag("CFG_SCANNER");
        NuvManagerSettings::remove(NuvManagerSettings::ScannedImagesRepository);
        FramesTest::TearDown();
    }
};

// A printer without scanner blocks still gets a page that counts as offered when built;
// withdrawing it is left to the device information the printer sends later.
TEST_F(ScannerPageTest, ThePageHoldsTheScannerBlocksOfItsPrinter)
{
    const struct
    {
        framestest::PrinterOf printer;
        QStringList blocks;
    } cases[] = {
        {framestest::kDirect, {"ScannedImageSettings", "ScannerSettings", "ScannerOptions"}},
        {framestest::kBadge, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printer.queue);
        DeviceHandler& handler = handlerOf(c.printer);
        ScannerPage page(handler);
        EXPECT_EQ(page.pageID(), P::SCANNER_PAGE);
        EXPECT_TRUE(page.objectName().isEmpty());
        EXPECT_TRUE(page.isOptionEnabled());
        EXPECT_EQ(page.displayMode(), 1);
        EXPECT_EQ(page.pageMessage(), nullptr);
        // The expected title goes through the same translation context, so the check holds in
        // whatever language is loaded.
        EXPECT_EQ(page.titleLabel()->text(), QCoreApplication::translate("GenericSettingPage", "Scanner"));
        EXPECT_EQ(kinds(page), c.blocks);
        EXPECT_EQ(page.scannedImageSettings() != nullptr, c.blocks.contains("ScannedImageSettings"));
        EXPECT_EQ(page.scannerSettings() != nullptr, c.blocks.contains("ScannerSettings"));
        EXPECT_EQ(page.scannerOptions() != nullptr, c.blocks.contains("ScannerOptions"));
        for (const FunctionalWidget* block : page.functionalWidgets()) {
            // Blocks must be children of the scrolled area, not of the page itself, to scroll with
            // the content and be deleted with it.
            EXPECT_EQ(block->parent(), page.scrollContent());
        }
    }
}

TEST_F(ScannerPageTest, ThePageIsOfferedWhileThePrinterReportsItsScanner)
{
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    QTreeWidget tree;
    // The tree owns the entry. It is declared before the page and so destroyed after it, which
    // keeps the entry valid for as long as the page may use it.
    auto* entry = new QTreeWidgetItem(&tree);
    ScannerPage page(handler);
    page.setTocItem(entry);
    ASSERT_NE(page.scannerSettings(), nullptr);
    // Basic display hides the scanner settings alone; the other two blocks and the page stay.
    page.setAdvancedMode(false);
    EXPECT_FALSE(page.isHidden());
    EXPECT_TRUE(page.scannerSettings()->isHidden()) << "advanced display only";
    EXPECT_FALSE(page.scannedImageSettings()->isHidden());
    EXPECT_FALSE(page.scannerOptions()->isHidden());
    page.setAdvancedMode(true);
    EXPECT_FALSE(page.scannerSettings()->isHidden());

    // The emulated printer has no scanner fitted: the page and its entry go.
    QSignalSpy changes(&page, &P::visibilityChanged);
    // The answer comes through the handler later, so the new state is awaited and not checked
    // right after the question.
    emit page.AskDeviceInfos();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.isOptionEnabled(); }, kHangGuardMs));
    EXPECT_TRUE(page.isHidden());
    EXPECT_TRUE(entry->isHidden());
    EXPECT_EQ(changes.count(), 1);

    // A scanner fitted: offered again, every block re-evaluated.
    ASSERT_TRUE(emulatorOf(framestest::kDirect).printer().raiseFlag("CFG_SCANNER"));
    emit page.AskDeviceInfos();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.isOptionEnabled(); }, kHangGuardMs));
    EXPECT_FALSE(page.isHidden());
    EXPECT_FALSE(entry->isHidden());
    // Advanced display is still on from above, so being offered again must bring back the scanner
    // settings too.
    EXPECT_FALSE(page.scannerSettings()->isHidden());
    // One signal for the withdrawal and one for the return; repeating the signal without a change
    // would raise the count.
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(ScannerPageTest, TheFolderIsThePreferenceChosenAtOnce)
{
    QTemporaryDir first;
    QTemporaryDir second;
    // Stored before the page is built, since the options block must show the folder from the
    // start, without being asked to refresh.
    NuvManagerSettings::setStringValue(NuvManagerSettings::ScannedImagesRepository, first.path());
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    ScannerPage page(handler);
    ScannerOptions* options = page.scannerOptions();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->repositoryEdit()->text(), first.path());
    EXPECT_TRUE(options->repositoryEdit()->isReadOnly());

    // Cancelled: the folder and the preference stay.
    answerFileDialog(QString());
    // The answer is prepared before the click because the dialog opens and closes within it. An
    // empty string stands for a cancelled dialog.
    options->browseButton()->click();
    EXPECT_EQ(options->repositoryEdit()->text(), first.path());
    EXPECT_EQ(NuvManagerSettings::getStringValue(NuvManagerSettings::ScannedImagesRepository), first.path());

    // Chosen: stored and shown at once, without an apply step.
    answerFileDialog(second.path());
    options->browseButton()->click();
    // Compared as QDir, so that a different spelling of the same folder, such as a trailing
    // separator, does not matter.
    EXPECT_EQ(QDir(options->repositoryEdit()->text()), QDir(second.path()));
    EXPECT_EQ(QDir(NuvManagerSettings::getStringValue(NuvManagerSettings::ScannedImagesRepository)),
              QDir(second.path()));

    // The scan-only wizard changed the shared preference: shown again on
    // request.
    NuvManagerSettings::setStringValue(NuvManagerSettings::ScannedImagesRepository, first.path());
    // Writing the preference directly does not reach the field; it keeps the old folder until
    // updateScanRepository() reads the preference again.
    EXPECT_NE(options->repositoryEdit()->text(), first.path());
    options->updateScanRepository();
    EXPECT_EQ(options->repositoryEdit()->text(), first.path());
}

// The scan-only wizard chooses another folder, then finds it gone and
// removes it: every scanner options block shows the preference at once.
TEST_F(ScannerPageTest, TheFolderFollowsTheScanOnlyWizard)
{
    QTemporaryDir first;
    QTemporaryDir second;
    NuvManagerSettings::setStringValue(NuvManagerSettings::ScannedImagesRepository, first.path());
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    ScannerPage page(handler);
    ASSERT_NE(page.scannerOptions(), nullptr);
    // A second options block outside any page, to check that the wizard's change reaches all such
    // blocks and not just the one on the page.
    ScannerOptions other(handler, nullptr);
    const QLineEdit* shown[] = {page.scannerOptions()->repositoryEdit(), other.repositoryEdit()};
    ScanOnlyWizard wizard(handler);
    // The scanning step is taken by its position in the wizard, and the cast is unchecked, so this
    // index has to follow any change in the order of the wizard's pages.
    auto* step = static_cast<ScanningCards*>(wizard.pages().at(1));

    // Neither block is told to refresh here, unlike in the previous test: choosing the folder in
    // the wizard must be enough.
    step->useRepository(second.path());
    for (const QLineEdit* field : shown) {
        EXPECT_EQ(field->text(), second.path());
    }

    // The folder is deleted from the disk while the preference still names it, so starting the
    // scan runs into the missing folder and opens the error dialog.
    ASSERT_TRUE(QDir(second.path()).removeRecursively());
    step->launchScanning();
    EXPECT_TRUE(step->scanErrorDialog()->isVisible());
    step->closeErrorDialog();
    // The key itself must be gone, not merely set to an empty text; the checks come after the
    // dialog is closed.
    EXPECT_FALSE(NuvManagerSettings::exists(NuvManagerSettings::ScannedImagesRepository));
    for (const QLineEdit* field : shown) {
        EXPECT_TRUE(field->text().isEmpty()) << field->text().toStdString();
    }
}

TEST_F(ScannerPageTest, WithoutAFolderTheDialogStartsInTheWorkingFolder)
{
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    ScannerPage page(handler);
    ScannerOptions* options = page.scannerOptions();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->repositoryEdit()->text().isEmpty());
    // Filled in while the dialog is open during the click, so its fields can be read only
    // afterwards.
    nuvtest::FileDialogSeen seen;
    answerFileDialog(QString(), &seen);
    options->browseButton()->click();
    EXPECT_TRUE(seen.opened);
    // With no folder stored, the dialog falls back to the current working directory, but that is
    // just a starting point: after cancelling, the field and the preference are both still empty.
    EXPECT_EQ(QDir(seen.folder), QDir(QDir::currentPath()));
    EXPECT_EQ(seen.title, "Please, select a directory for scanned images storage");
    EXPECT_TRUE(options->repositoryEdit()->text().isEmpty());
    EXPECT_TRUE(NuvManagerSettings::getStringValue(NuvManagerSettings::ScannedImagesRepository).isEmpty());
}

} // namespace
