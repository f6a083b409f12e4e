// The help pages' blocks on a real X server (Xvfb at 1440x900, the Qt xcb
// platform), built on the emulated printers' real device handlers, grabbed
// into PNG files of the artefact folder (NUVMANAGER_SCREENSHOT_DIR) for a
// person to look at. Without Xvfb the tests are skipped, except in CI, where
// they fail.
#include "DebugMode.h"
#include "FramesFixture.h"
#include "GlobalTranslator.h"
#include "GraphicalCardWidget.h"
#include "LaminatinonProductInfo.h"
#include "ManagerEntry.h"
#include "NuvaraContactWidget.h"
#include "OffsetSettingsWidget.h"
#include "PrintTestsCard.h"
#include "PrinterCommandPrompting.h"
#include "PrinterProductInfoWidget.h"
#include "PrnFaceViewerWidget.h"
#include "PrnViewerWidget.h"
#include "ProductInfo.h"
#include "SaveMailTo.h"
#include "StatusWidget.h"

#include "ButtonDiagWidget.h"
#include "MechanicalTestsDialogWidget.h"
#include "MechanicalTestsTab.h"
#include "MechanicalTestsWidget.h"
#include "NuvQTabWidget.h"
#include "PowerSupplyWidget.h"

#include "DeviceConfig.h"
#include "EncodingMag.h"
#include "InfosClasses.h"
#include "NuvQSpinBox.h"
#include "NuvTranslatedControls.h"
#include "PrintHeadReplacement.h"

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/WindowedDialog.h>
#include <nuvemu/Fault.h>

#include <nuvemu/PrinterProfile.h>
#include <nuvtest/ModalWindows.h>
#include <nuvtest/ScreenshotProgram.h>
#include <nuvtest/Screenshots.h>

#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QUrl>
#include <QVBoxLayout>

namespace {

using framestest::kBadge;
using framestest::kDirect;
using framestest::kRetransfer;

// Fixture of the tests below. A test builds a block on a device handler, puts it on a page with
// pageWith(), brings the emulated printer and the block to the wanted state, and grabs the window
// with keep(). Answers come through the event loop, so a test waits for a visible sign of the
// state before it grabs; a grab made too early would still give a picture, only of the wrong
// state.
class HelpBlocksScreenshotTest : public framestest::FramesTest
{
protected:
    static void SetUpTestSuite()
    {
        FramesTest::SetUpTestSuite();
        DeviceConfig::initRibbonConfig();
    }
    void SetUp() override
    {
        // Comes before the base class's SetUp(), so that a skipped test prepares nothing.
        NUVTEST_SCREEN_NEEDS_XVFB();
        FramesTest::SetUp();
        GlobalTranslator::changeLanguage(
            GlobalTranslator::getLanguage(nuvtest::screen::language(), LangEnglish), true);
        // A change of translator posts its LanguageChange events. Delivering them here means the
        // change is over before the test builds its block.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    // A white page holding the block, shown at the help page's place.
    static std::unique_ptr<QWidget> pageWith(QWidget* block, QSize size)
    {
        // The layout makes the block a child of the page, so the returned pointer owns both. That
        // is why the tests create blocks with a plain new and never delete them.
        auto page = std::make_unique<QWidget>();
        page->setObjectName(QStringLiteral("helpPage"));
        page->setAttribute(Qt::WA_StyledBackground);
        auto* layout = new QVBoxLayout(page.get());
        layout->setContentsMargins(24, 16, 24, 16);
        layout->addWidget(block);
        // Takes the spare height, so the block stays at the top and is not stretched to the page.
        layout->addStretch();
        // The widest page used here, 1200 pixels, ends at 1300 on the 1440-pixel screen.
        page->setGeometry(100, 60, size.width(), size.height());
        page->show();
        return page;
    }
    static void keep(const QString& name, QWidget& window)
    {
        // A failed assertion leaves only this function: the failure is recorded, but the calling
        // test goes on with its next step.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000)) << name.toStdString();
        // Runs the event loop a little longer, so that pending layout and paint events are handled
        // before the grab.
        QTest::qWait(100);
        nuvtest::screen::keep(QStringLiteral(NUVMANAGER_SCREENSHOT_DIR), name, window);
    }
};

TEST_F(HelpBlocksScreenshotTest, TheStatusViewWithFlagsOn)
{
    DeviceHandler& handler = handlerOf(kDirect);
    auto* view = new StatusWidget(handler, nullptr);
    const std::unique_ptr<QWidget> page = pageWith(view, QSize(1200, 560));
    emulatorOf(kDirect).printer().openCover();
    ASSERT_TRUE(publishStatus(handler));
    // A flag that is on shows as a selected entry, so one selection in one of the lists proves
    // that the status has reached the view.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const QListWidget* list : view->findChildren<QListWidget*>()) {
                if (!list->selectedItems().isEmpty()) {
                    return true;
                }
            }
            return false;
        },
        framestest::kHangGuardMs));
    // The warnings column scrolled to the open cover.
    for (QListWidget* list : view->findChildren<QListWidget*>()) {
        for (QListWidgetItem* item : list->selectedItems()) {
            // With several entries selected in one list, the last one handled decides where the
            // list stands.
            list->scrollToItem(item);
        }
    }
    keep("help-status-view", *page);
    // Undoes the change, so that the emulated printer is not left with its cover open.
    emulatorOf(kDirect).printer().closeCover();
}

TEST_F(HelpBlocksScreenshotTest, TheProductTabs)
{
    // The three records are filled by hand and given straight to the tabs, so these pictures do
    // not depend on what the emulated printers hold. The cases share them and change only the
    // type.
    auto ribbon = std::make_unique<RibbonInfos>();
    ribbon->_type = 0;
    ribbon->_progress = 80;
    ribbon->_remaining = 200;
    ribbon->_capacity = 250;
    ribbon->_productCode = QStringLiteral("R5F008");
    ribbon->_batchNumber = 4321;
    ribbon->_serialNumber = QStringLiteral("RB12345");
    ribbon->_description = QStringLiteral("YMCKO colour ribbon");
    ribbon->_zone = QStringLiteral("EU");
    auto film = std::make_unique<FilmInfos>();
    film->_type = 2000;
    film->_progress = 20;
    film->_remaining = 800;
    film->_capacity = 1000;
    film->_productCode = QStringLiteral("CLR001");
    film->_description = QStringLiteral("Retransfer film");
    film->_batchNumber = 8765;
    film->_serialNumber = QStringLiteral("FL67890");
    film->_zone = QStringLiteral("EU");
    auto lamination = std::make_unique<LaminationInfos>();
    lamination->_laminatorCount = 1;
    lamination->_lam1FilmRef = QStringLiteral("LAM-PATCH-1");
    lamination->_lam1FilmLabel = QStringLiteral("Holographic patch");
    lamination->_lam1FilmQty = 500;
    lamination->_lam1FilmProgress = 64;
    lamination->_lam1T1 = 1250;
    lamination->_lam1T2 = 1000;
    lamination->_lam1Rtr = 6000;

    const struct
    {
        const char* name;
        framestest::PrinterOf printer;
        // Chooses the block: 0 is the ribbon tab, 1 the film tab, 2 the lamination tab, 3 the same
        // tab with another unit chosen, 4 the contact block.
        int kind;
        // Read for kinds 0 and 1 only; the value has no effect in the other cases.
        bool detected;
    } cases[] = {
        {"help-product-ribbon", kDirect, 0, true},
        {"help-product-ribbon-badge-none", kBadge, 0, false},
        {"help-product-film", kRetransfer, 1, true},
        {"help-product-film-none", kRetransfer, 1, false},
        {"help-product-lamination", kDirect, 2, true},
        {"help-product-lamination-inch", kDirect, 3, true},
        {"help-contact", kDirect, 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceHandler& handler = handlerOf(c.printer);
        QWidget* block = nullptr;
        if (c.kind == 0) {
            auto* tab = new RibbonProductInfo(handler, nullptr);
            // A type of -1 stands for no ribbon. It is set anew in each ribbon case because the
            // record is shared: after the badge case has left -1, a later detected case would
            // otherwise show no ribbon.
            ribbon->_type = c.detected ? 0 : -1;
            tab->GetRibbonInfos(*ribbon);
            block = tab;
        } else if (c.kind == 1) {
            auto* tab = new RetransferFilmProductInfo(handler, nullptr);
            // Same rule as for the ribbon: 2000 for the first film case, -1 for the second, with
            // the other fields left filled.
            film->_type = c.detected ? 2000 : -1;
            tab->GetFilmInfos(*film);
            block = tab;
        } else if (c.kind == 4) {
            block = new NuvaraContactWidget(handler, nullptr);
        } else {
            auto* tab = new LaminatinonProductInfo(handler, 1, nullptr);
            tab->GetLaminationInfos(*lamination);
            if (c.kind == 3) {
                // Done after the lamination infos are in; this choice is the only difference
                // between kinds 2 and 3.
                tab->unitsBox()->setID(10, false);
            }
            block = tab;
        }
        // Lives for one turn of the loop, so each block is deleted with its page before the next
        // case is built.
        const std::unique_ptr<QWidget> page = pageWith(block, QSize(760, 480));
        keep(c.name, *page);
    }
}

TEST_F(HelpBlocksScreenshotTest, ThePrinterTabWithItsOptions)
{
    // The flag has to be up before publishStatus() below, so that the status the block receives
    // already carries it.
    ASSERT_EQ(control(kDirect, "raise CFG_LCD"), "ok");
    DeviceHandler& handler = handlerOf(kDirect);
    auto* block = new PrinterProductInfoWidget(handler, nullptr);
    DeviceOfflineInfos offline;
    offline._displayName = QStringLiteral("Front desk");
    // The model name as the printer reports it, which names its picture.
    offline._modelName = QStringLiteral("Nuvara Corvel 2");
    block->GetDeviceOfflineInfos(offline);
    ASSERT_TRUE(publishStatus(handler));
    const std::unique_ptr<QWidget> page = pageWith(block, QSize(760, 560));
    keep("help-product-printer", *page);
    (void)control(kDirect, "clear CFG_LCD");
}

// The mechanical tests tab once the printer's status came, with the power
// supply read and the tests of `pressed` run.
void runMechanicalTests(MechanicalTestsTab& tab, std::initializer_list<DeviceHandler::TestsType> pressed)
{
    // A failed assertion in this helper returns to the test, which then continues. A test type
    // that no button carries is passed over without a failure.
    MechanicalTestsWidget* motors = tab.printerMotors();
    // The emptiness check comes first because first() must not be called on an empty list.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !motors->buttons().isEmpty() && motors->buttons().first()->isEnabled(); },
        framestest::kHangGuardMs));
    // The end of the read is recognised by the refresh button being enabled.
    tab.powerSupply()->sendVoltageCmd();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tab.powerSupply()->refreshButton()->isEnabled(); },
                                framestest::kHangGuardMs));
    for (const DeviceHandler::TestsType test : pressed) {
        for (ButtonDiagWidget* button : motors->buttons()) {
            if (button->test() == test) {
                QTest::mouseClick(button->button(), Qt::LeftButton);
                // Each test has to finish before the next button is clicked, so the printer runs
                // one at a time, in the order given by the caller.
                ASSERT_TRUE(QTest::qWaitFor([&] { return !button->busy(); }, framestest::kHangGuardMs));
            }
        }
    }
}

TEST_F(HelpBlocksScreenshotTest, TheMechanicalTestsOfARuklaABriscaAndALaminator)
{
    nuvemu::Printer& direct = emulatorOf(kDirect).printer();
    // The head test refused: one red cross beside the card transport's tick.
    direct.setReply("Mh", "ERROR CDE");
    // This voltage has a decimal comma and a unit, while the retransfer printer below answers with
    // a point and no unit; the two pictures cover both forms.
    direct.setReply("Rse;v", "24,1 V");
    {
        constexpr framestest::PrinterOf rukla{"D2T2", static_cast<nuvara_model_e>(36), "Rukla"};
        auto* tab = new MechanicalTestsTab(handlerOf(rukla), nullptr);
        const std::unique_ptr<QWidget> page = pageWith(tab, QSize(760, 870));
        page->move(100, 16); // the whole page on the 900-pixel screen
        runMechanicalTests(*tab, {DeviceHandler::CardTransportMotor, DeviceHandler::UpAndDownMotor});
        keep("help-mechanical-tests-rukla", *page);

        // A confirmation, shown over the page.
        ButtonDiagWidget* feeder = nullptr;
        // The buttons are searched by their test and not by position, so a new order of the
        // sensors does not matter. The assertion after the loop stops the test if none matches.
        for (ButtonDiagWidget* button : tab->printerSensors()->buttons()) {
            if (button->test() == DeviceHandler::CardsFeederSensors) {
                feeder = button;
            }
        }
        ASSERT_NE(feeder, nullptr);
        // The grab follows directly, so the click has to return with the confirmation open; a
        // dialog that blocked in its own event loop would stop the test here.
        QTest::mouseClick(feeder->button(), Qt::LeftButton);
        keep("help-mechanical-tests-confirmation", *feeder->dialogWindow());
        // Answers the confirmation with its cancel button, by emitting the button's signal and not
        // by a mouse click.
        emit feeder->dialog()->cancelButton()->pressed();
    }
    {
        emulatorOf(kRetransfer).printer().setReply("Rse;vph", "22.7");
        auto* tab = new MechanicalTestsTab(handlerOf(kRetransfer), nullptr);
        const std::unique_ptr<QWidget> page = pageWith(tab, QSize(760, 760));
        runMechanicalTests(*tab, {DeviceHandler::CardTransportMotor});
        keep("help-mechanical-tests-brisca", *page);
        emulatorOf(kRetransfer).printer().resetCommands();
    }
    {
        // The module is fitted before the tab is built, and taken out again once the picture is
        // made.
        ASSERT_TRUE(direct.fitModule(1, true));
        DeviceHandler& handler = handlerOf(kDirect);
        auto* tab = new MechanicalTestsTab(handler, nullptr);
        // In a scroll area filling a page of the screen's height, as the
        // help page holds the tab (a window around the bare tab does not
        // keep within the 900-pixel screen).
        auto* scroll = new QScrollArea;
        scroll->setFrameStyle(0);
        scroll->setWidgetResizable(true);
        // The scroll area takes ownership of the tab, and the page owns the scroll area, so all
        // three go together.
        scroll->setWidget(tab);
        const std::unique_ptr<QWidget> page = pageWith(scroll, QSize(760, 870));
        // Index 0 is the scroll area. Its factor of 1 wins over the stretch added by pageWith(),
        // which has 0. The cast relies on pageWith() using a QVBoxLayout.
        static_cast<QVBoxLayout*>(page->layout())->setStretch(0, 1); // the page's whole height
        // From 16 the page ends at 886, inside the 900 pixels; at the usual 60 it would end at
        // 930.
        page->move(100, 16);
        // The page at index 1 is hidden until the handler knows of the laminator, so it can be
        // chosen only after this wait.
        ASSERT_TRUE(QTest::qWaitFor([&] { return tab->tabs()->isTabVisible(1); }, framestest::kHangGuardMs));
        tab->tabs()->setCurrentIndex(1);
        MechanicalTestsWidget* motors = tab->laminatorMotors(1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return motors->buttons().first()->isEnabled(); },
                                    framestest::kHangGuardMs));
        QTest::mouseClick(motors->buttons().first()->button(), Qt::LeftButton);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !motors->buttons().first()->busy(); }, framestest::kHangGuardMs));
        keep("help-mechanical-tests-laminator", *page);
        (void)direct.fitModule(1, false);
    }
    direct.resetCommands();
}

// The print-file viewer: empty; a dropped two-face card on its front and on
// its back; a card with no-transfer areas showing them; the busy dialog.
TEST_F(HelpBlocksScreenshotTest, ThePrintFileViewerStates)
{
    // Declared before the page, so the folder and its print files are removed only after the
    // viewer that opened them is gone.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Makes a two-face print file with the nuvprn program and returns its path. The options are
    // lines in pairs, a name and then its value. The checks are EXPECT and not ASSERT because the
    // lambda returns a value; after a failed encoding the test goes on, and the face count checked
    // after the drop is the next to fail.
    const auto encode = [&dir](const QString& name, const char* options) {
        const QString optionsFile = dir.filePath(name + QStringLiteral(".options"));
        QFile file(optionsFile);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(options);
        // Closing writes out the buffered text; the program started below would otherwise read an
        // incomplete file.
        file.close();
        const QString source = QStringLiteral(NUVARA_SOURCE_DIR);
        QProcess nuvprn;
        nuvprn.start(QStringLiteral(NUVPRN_PROGRAM),
                     {QStringLiteral("-e"), QStringLiteral("-nuv"), QStringLiteral("-options"), optionsFile,
                      QStringLiteral("-front"), source + QStringLiteral("/testing/samples/photo.bmp"),
                      QStringLiteral("-back"), source + QStringLiteral("/samples/nuvprn/back-mono.bmp"),
                      QStringLiteral("-output"), dir.filePath(name)});
        EXPECT_TRUE(nuvprn.waitForFinished(120000));
        EXPECT_EQ(nuvprn.exitCode(), 0);
        return dir.filePath(name);
    };
    // The extension is in capitals here and in small letters for the next file, so both spellings
    // are dropped on the viewer.
    const QString card =
        encode(QStringLiteral("sample.PRN"), "GRibbonType\nRC_YMCKOK\nGDuplexMode\nDUPLEX_CM\n");
    // The last option holds two areas, separated by a semicolon, where the one before it holds a
    // single area.
    const QString areas = encode(QStringLiteral("areas.prn"),
                                 "GRibbonType\nRC_YMCKI\nGDuplexMode\nDUPLEX_CC\nResolution\nDPI600\n"
                                 "IFNoTransferAreas\n10x10x200x100\n"
                                 "IBNoTransferAreas\n50x60x300x200;400x400x500x500\n");
    // Plays the drag and drop without a mouse: the enter event first, then the drop. The events
    // keep only a pointer to the data, which is enough because sendEvent() returns after they are
    // handled.
    const auto drop = [](QWidget& target, const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &enter);
        QDropEvent event(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &event);
    };

    auto* viewer = new PrnViewerWidget(handlerOf(kDirect), nullptr);
    const std::unique_ptr<QWidget> page = pageWith(viewer, QSize(760, 820));
    keep("help-prn-viewer-empty", *page);

    drop(*viewer->pathField(), card);
    // Checked without a wait, so the file has to be loaded within the drop event itself.
    ASSERT_EQ(viewer->splitViewer()->faceCount(), 2);
    keep("help-prn-viewer-front", *page);
    // Faces count from 1, so 2 is the back of this two-face card.
    viewer->faceSelector()->setValue(2);
    keep("help-prn-viewer-back", *page);

    drop(*viewer->pathField(), areas);
    ASSERT_EQ(viewer->splitViewer()->faceCount(), 2);
    // The previous card left the selector at 2. Setting it again makes the wanted face explicit
    // for the new file.
    viewer->faceSelector()->setValue(2);
    // The selection rows are searched by type. If there is no such row nothing is clicked, and the
    // assertion after the loop catches it.
    for (PrnRadioButton* row : viewer->splitViewer()->selection()->findChildren<PrnRadioButton*>()) {
        if (row->type() == PrnSplittedSelection::NoTransfer) {
            row->radioButton()->click();
        }
    }
    ASSERT_EQ(viewer->splitViewer()->selection()->currentType(), PrnSplittedSelection::NoTransfer);
    keep("help-prn-viewer-no-transfer", *page);

    // Opened by a direct call, so that the dialog stays for the grab however fast a file loads.
    viewer->createAndDisplayProgress();
    auto* dialog = viewer->findChild<WindowedDialog*>(QStringLiteral("progressDialog"));
    ASSERT_NE(dialog, nullptr);
    keep("help-prn-viewer-busy", *dialog);
    viewer->closeAndDeleteProgressDialog();
}

TEST_F(HelpBlocksScreenshotTest, TheOffsetsBlockWithItsCard)
{
    const framestest::PrinterOf rukla{kDirect.queue, NUVARA_MODEL_RUKLA, "Rukla"};
    for (const framestest::PrinterOf& printer : {rukla, kRetransfer}) {
        // Set before the block asks for the device infos, so that the answer carries these values.
        // The emulator keeps them as text.
        emulatorOf(printer).printer().update([](nuvemu::PrinterState& state) {
            state.settings.printStartX = "240";
            state.settings.printStartY = "14";
            state.settings.printedLines = "1000";
            state.settings.printedWidth = "640";
        });
        DeviceHandler& handler = handlerOf(printer);
        auto* block = new OffsetSettingsWidget(handler, nullptr);
        const std::unique_ptr<QWidget> page = pageWith(block, QSize(900, 640));
        // Asks for the device infos as well as the status; the wait below goes on until the block
        // has finished with them.
        handler.getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_DeviceInfos)->UpdateInfos();
        ASSERT_TRUE(publishStatus(handler));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // Three signs together: the card with its values is drawn, new values can be
                // entered, and no progress dialog is left over the page.
                return block->valuePicture() != nullptr && block->newValuesButton()->isEnabled() &&
                       block->progressDialog() == nullptr;
            },
            framestest::kHangGuardMs));
        keep(printer.model == NUVARA_MODEL_RUKLA ? "help-offsets-rukla" : "help-offsets-brisca", *page);
    }
}

TEST_F(HelpBlocksScreenshotTest, TheTestCardsBlockAndItsGraphicalDialog)
{
    DeviceHandler& handler = handlerOf(kDirect);
    auto* block = new PrintTestsCard(handler, nullptr);
    const std::unique_ptr<QWidget> page = pageWith(block, QSize(760, 240));
    ASSERT_TRUE(publishStatus(handler));
    // The button has to be enabled for the picture. The step after it emits the signal directly,
    // which would work on a disabled button too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return block->graphicalPrintButton()->isEnabled(); },
                                framestest::kHangGuardMs));
    keep("help-test-cards", *page);
    block->graphicalPrintButton()->pressed();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return block->graphicalDialog()->isVisible(); }, framestest::kHangGuardMs));
    // Where the whole dialog is on the screen.
    block->graphicalDialog()->move(20, 20);
    keep("help-test-cards-graphical-dialog", *block->graphicalDialog());
    // Closed before the next dialog opens, so that each grab shows one dialog.
    block->graphicalDialog()->close();
    block->technicalPrintButton()->pressed();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return block->technicalDialog()->isVisible(); }, framestest::kHangGuardMs));
    block->technicalDialog()->move(20, 20);
    keep("help-test-cards-technical-dialog", *block->technicalDialog());
    block->technicalDialog()->close();

    // A graphical card being handed over, to a held queue: the graphical
    // Print is disabled until the queue answers. The shared worker threads
    // are kept busy meanwhile, so that the hand-over waits for the picture.
    constexpr const char* kQueue = "ShotCards";
    // A queue of its own, so that the paused state does not touch the queue the handler uses. It
    // is removed at the end of the test.
    nuvtest::SuiteCupsd::cupsd().addQueue(kQueue, emulatorOf(kDirect).uri(), "");
    nuvtest::SuiteCupsd::cupsd().pauseQueue(kQueue);
    GraphicalCardWidget& chooser = *block->graphicalChooser();
    DeviceOfflineInfos record;
    record._name = QString::fromLatin1(kQueue);
    // Only the name is filled in the record; it directs the chooser to the paused queue.
    chooser.GetDeviceOfflineInfos(record);
    GraphicalTestCardSettingInfos choice;
    choice._value = 0;
    chooser.GetGraphicalTestCard(choice);
    // Watches from before the print, so that the end of the hand-over cannot be missed.
    QSignalSpy finished(&chooser, &GraphicalCardWidget::printFinished);
    // Occupies the global thread pool until open() is called. Each worker gets one task that waits
    // for one permit, and open() gives all permits at once: with 8 threads, 8 tasks block and
    // release(8) lets them all finish.
    struct Gate
    {
        QSemaphore closed;
        // Read once, so that the number of tasks started and the number of permits released stay
        // equal.
        const int workers = QThreadPool::globalInstance()->maxThreadCount();
        Gate()
        {
            for (int i = 0; i < workers; ++i) {
                QThreadPool::globalInstance()->start([this] { closed.acquire(); });
            }
        }
        bool opened = false;
        void open()
        {
            // The destructor calls open() again after the test has done so; the flag keeps the
            // permits from being released twice.
            if (!opened) {
                closed.release(workers);
                opened = true;
            }
        }
        // Covers an assertion that leaves the test early: the tasks would otherwise wait for ever
        // and keep the pool's threads.
        ~Gate() { open(); }
    } gate;
    block->graphicalPrintButton()->pressed();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return block->graphicalDialog()->isVisible(); }, framestest::kHangGuardMs));
    chooser.printButton()->click();
    // Checked right after the click, so the button has to be disabled within the click itself.
    EXPECT_FALSE(block->graphicalPrintButton()->isEnabled());
    keep("help-test-cards-printing", *page);
    // Still no end signal after the grab, which proves that the picture shows the hand-over in
    // progress.
    EXPECT_EQ(finished.count(), 0);
    gate.open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, framestest::kHangGuardMs));
    EXPECT_TRUE(block->graphicalPrintButton()->isEnabled());
    nuvtest::SuiteCupsd::cupsd().removeQueue(kQueue);
}

// The printer command block after a command and its answer; after one the
// printer never answered; and the wait for the printer after its restart.
TEST_F(HelpBlocksScreenshotTest, ThePrinterCommandBlock)
{
    DeviceHandler& handler = handlerOf(kDirect);
    ASSERT_TRUE(publishStatus(handler));
    auto* block = new PrinterCommandPrompting(handler, true, nullptr);
    const std::unique_ptr<QWidget> page = pageWith(block, QSize(760, 320));
    // Types a command, executes it and waits until the block is free again. True means only that
    // the wait ended in time, not that the printer answered.
    const auto run = [&](const char* command) {
        block->commandLine()->setText(QString::fromLatin1(command));
        block->executeButton()->click();
        return QTest::qWaitFor([&] { return !block->isBusy(); }, framestest::kHangGuardMs);
    };
    ASSERT_TRUE(run("Rfv"));
    keep("help-printer-command", *page);

    // The printer resets instead of answering this one command, and goes on doing so until the
    // faults are cleared at the end.
    emulatorOf(kDirect).printer().faultOn("Rsn", nuvemu::Fault::reset());
    ASSERT_TRUE(run("Rsn"));
    // Needed because run() also succeeds for a command without an answer.
    ASSERT_EQ(block->answerLine()->text(), "No answer");
    keep("help-printer-command-no-answer", *page);

    block->restartButton()->click();
    ASSERT_NE(block->progressDialog(), nullptr);
    keep("help-printer-command-restart-wait", *page);
    // Emitted by hand, so the test does not wait for a real restart. The dialog has to be gone as
    // soon as the signal returns, since the next check does not wait.
    emit handler.onPrinterWakeUp();
    EXPECT_EQ(block->progressDialog(), nullptr);
    emulatorOf(kDirect).printer().clearFaults();
}

// The debug mode block, switched on (the stored preference) and off.
TEST_F(HelpBlocksScreenshotTest, TheDebugModeBlock)
{
    DeviceHandler& handler = handlerOf(kDirect);
    for (const bool on : {true, false}) {
        // Both preferences are stored before the block is built, because it takes the state of its
        // switch from them; the assertion below confirms it.
        NuvManagerSettings::setBoolValue(NuvManagerSettings::LogEnabled, on);
        NuvManagerSettings::setBoolValue(NuvManagerSettings::DebugModeActivated, on);
        auto* block = new DebugMode(handler, nullptr);
        const std::unique_ptr<QWidget> page = pageWith(block, QSize(760, 200));
        ASSERT_EQ(block->debugSwitch()->isChecked(), on);
        keep(on ? "help-debug-mode-on" : "help-debug-mode-off", *page);
    }
    // Removes the stored values, so that the preferences are not left set by this test.
    NuvManagerSettings::remove(NuvManagerSettings::LogEnabled);
    NuvManagerSettings::remove(NuvManagerSettings::DebugModeActivated);
}

TEST_F(HelpBlocksScreenshotTest, TheSupportReportBlockItsWaitAndItsSaveDialog)
{
    DeviceHandler& handler = handlerOf(kDirect);
    auto* block = new SaveMailTo(handler, nullptr);
    const std::unique_ptr<QWidget> page = pageWith(block, QSize(760, 160));
    ASSERT_TRUE(publishStatus(handler));
    keep("help-report-block", *page);

    // The wait: the CPU serial number comes late, so the progress dialog
    // stays open until it is grabbed.
    ASSERT_EQ(control(kDirect, "fault always on Rcpu delay 3000"), "ok");
    bool dialogKept = false;
    // Prepared before the click, because the file dialog is modal and has to be answered from
    // inside its own event loop. The answer grabs it and rejects it, so no report file is chosen.
    nuvtest::answerModalWindow<QFileDialog>([&](QFileDialog& dialog) {
        dialogKept = true;
        keep("help-report-save-dialog", dialog);
        dialog.reject();
    });
    block->saveButton()->click();
    // Has to exist as soon as the click returns. The answer delayed by 3000 ms leaves time for the
    // grab.
    ASSERT_NE(block->progressDialog(), nullptr);
    keep("help-report-progress", *block->progressDialog());
    // Waits for the grab and for the closing of the dialog: the flag is set while the dialog is
    // still open, so it would not be enough alone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogKept && QApplication::activeModalWidget() == nullptr; },
                                framestest::kHangGuardMs));
    (void)control(kDirect, "fault clear");
}

TEST_F(HelpBlocksScreenshotTest, TheMagneticEncodingTestAfterARead)
{
    // Raised before the status is published, so that the block learns of the magnetic option from
    // it.
    ASSERT_EQ(control(kDirect, "raise CFG_MAGNETIC"), "ok");
    DeviceHandler& handler = handlerOf(kDirect);
    auto* block = new EncodingMag(handler, nullptr);
    const std::unique_ptr<QWidget> page = pageWith(block, QSize(1000, 320));
    ASSERT_TRUE(publishStatus(handler));
    handler.getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_DeviceInfos)->UpdateInfos();
    ASSERT_TRUE(QTest::qWaitFor([&] { return block->isDisplayable(); }, framestest::kHangGuardMs));
    block->disconnectSetting(handler, GenericInfos::IT_DeviceInfos);
    keep("help-magnetic-encoding", *page);
    // Track 1 written, track 2 blank, track 3 refused at the read.
    block->trackLine(0)->setText(QStringLiteral("NUVARA TEST CARD 0042"));
    block->trackLine(1)->clear();
    block->trackLine(2)->setText(QStringLiteral("0123456789"));
    block->encodeButton()->click();
    // Compared as images because QPixmap has no comparison of contents, while QImage has one.
    const auto neutral = EncodingMag::neutralPicture().toImage();
    // Index 2 is track 3. Its icon leaving the neutral picture is taken as the end of the
    // encoding.
    ASSERT_TRUE(QTest::qWaitFor([&] { return block->trackIcon(2)->pixmap().toImage() != neutral; },
                                framestest::kHangGuardMs));
    // Set only after the encoding has ended, so that the error belongs to the read of track 3 and
    // not to the write.
    ASSERT_EQ(control(kDirect, "reply Rmb;3 ERROR MAGN"), "ok");
    block->readButton()->click();
    // The same condition as after the encoding, so it holds back the grab only if the click has
    // first put the icon back to neutral.
    ASSERT_TRUE(QTest::qWaitFor([&] { return block->trackIcon(2)->pixmap().toImage() != neutral; },
                                framestest::kHangGuardMs));
    keep("help-magnetic-encoding-read", *page);
    for (const char* line : {"reply reset", "clear CFG_MAGNETIC"}) {
        (void)control(kDirect, line);
    }
}

TEST_F(HelpBlocksScreenshotTest, ThePrintHeadReplacementWithItsDialogs)
{
    // The flag has to be in the status that the block receives below.
    ASSERT_EQ(control(kDirect, "raise INF_CLEAN_LAST_OUTWARRANTY"), "ok");
    DeviceHandler& handler = handlerOf(kDirect);
    auto* block = new PrintHeadReplacement(handler, nullptr);
    const std::unique_ptr<QWidget> page = pageWith(block, QSize(1100, 620));
    ASSERT_TRUE(publishStatus(handler));
    // Typed key by key, so the text passes through the line's own input handling as a user's
    // would.
    QTest::keyClicks(block->kitNumberLine(), QStringLiteral("123-ABCDEFGH"));
    keep("help-print-head-replacement", *page);
    block->validateButton()->click();
    // The dialog appears only some time after the click, hence a wait here and a direct check for
    // the progress dialog further down.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return block->confirmationDialog() != nullptr; }, framestest::kHangGuardMs));
    keep("help-print-head-replacement-confirmation", *block->confirmationDialog());
    block->confirmationWidget()->continueButton()->click();
    ASSERT_NE(block->progressDialog(), nullptr);
    keep("help-print-head-replacement-restart", *block->progressDialog());
    // Ends the wait by hand; the test does not follow the restart to its end.
    block->closeAndDeleteProgressDialog();

    // A kit number the printer refuses: nothing restarted, the warning.
    for (const auto& [command, reply] : nuvemu::PrinterProfile::loadNamed("kit-number-refused").replies) {
        // The replies come from a stored printer profile and replace the emulator's own for these
        // commands.
        emulatorOf(kDirect).printer().setReply(command, reply);
    }
    // keyClicks() adds to what the line holds, so this relies on the line being empty again after
    // the first run.
    QTest::keyClicks(block->kitNumberLine(), QStringLiteral("123-ABCDEFGH"));
    block->validateButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !block->kitRefusal()->isHidden(); }, framestest::kHangGuardMs));
    // The refusal comes before any confirmation, and the dialog of the first run must be gone too.
    ASSERT_EQ(block->confirmationDialog(), nullptr);
    keep("help-print-head-replacement-refused", *page);
    // Puts back the replies and the flag, both changed on the shared emulated printer.
    for (const char* line : {"reply reset", "clear INF_CLEAN_LAST_OUTWARRANTY"}) {
        (void)control(kDirect, line);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The style sheet is passed as a function and not as a finished text, so it is produced when
    // the screenshot program calls for it.
    return nuvtest::screen::runScreenshotProgram(argc, argv,
                                                 {.rootName = "nuvmanager-help-blocks-shots",
                                                  .resourceFolder = NUVMANAGER_RESOURCE_FILE_FOLDER,
                                                  .fontResourceFile = NUVMANAGER_FONT_RESOURCE_FILE,
                                                  .logger = "NuvManager",
                                                  .widgetStyle = "Windows",
                                                  .styleSheet = ManagerEntry::_getAppStyleSheet});
}
