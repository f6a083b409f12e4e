/*
 * Gives the help page tests their printer handlers and a page whose blocks can be observed, on top
 * of the frames' fixture. A test takes a handler from the base fixture, or calls chosenHandler()
 * and sets the public capability fields before it builds the widget that reads them. TestPage
 * fills a real page frame with counting blocks, so a test can see both the page's answer and
 * whether its blocks were told. SetUp brings language and installation back to a known state for
 * each test, and TearDown drops the chosen handler before the base fixture ends.
 */
#pragma once

// The help pages' tests on the emulated printers' real device handlers
// (the frames' fixture, widgets offscreen): a Corvel 2 whose capabilities a
// test chooses, and a page of counting blocks.
#include "GenericHelpPage.h"
#include "HelpLinkBlocks.h"
#include "ImagePane.h"

#include "DeviceHandlerCorvel2.h"
#include "FramesFixture.h"
#include "FunctionalWidget.h"
#include "GlobalTranslator.h"
#include "HelpTestSupport.h"
#include "NuvTranslatedControls.h"

#include <nuvcommon/PathManager.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace helptest {

using framestest::kDirect;
using framestest::kHangGuardMs;
using framestest::kRetransfer;

// A Corvel 2 whose capabilities the test chooses, on the same emulator.
class ChosenHandler : public DeviceHandlerCorvel2
{
public:
    using DeviceHandlerCorvel2::DeviceHandlerCorvel2;
    bool isLcdStandard() const override { return lcdStandard; }
    bool isLcdAvailable() const override { return lcdAvailable; }
    bool hasAdvancedCleaning() const override { return advancedCleaning; }
    // Both axes answer startX, so a test moves the two defaults together.
    int getDefaultStartPositionX() const override { return startX; }
    int getDefaultStartPositionY() const override { return startX; }
    bool lcdStandard = false;
    bool lcdAvailable = true;
    bool advancedCleaning = true;
    int startX = 0;
};

// A block that counts the modes it is told.
class CountingBlock : public FunctionalWidget
{
public:
    CountingBlock(DeviceHandler& handler, int level) : FunctionalWidget(handler, "A block", nullptr)
    {
        // Level 0 shows the block in both modes, level 1 in the advanced mode only.
        _advancedOnly = level;
    }
    void uiAdvancedDisplay(bool advanced) override
    {
        // Counted ahead of the base call, which still applies the mode, so the block behaves like
        // a real one.
        ++told;
        FunctionalWidget::uiAdvancedDisplay(advanced);
    }
    int told = 0;
};

class TestPage : public GenericHelpPage
{
public:
    TestPage(DeviceHandler& handler, const QList<int>& levels, MessageType message = NoMessage)
        : GenericHelpPage(handler, PrinterStatus, true, nullptr, {}, message)
    {
        // The base constructor has run with no blocks, so they are added here and
        // updateFunctionalWidgets() must follow the loop to take them in. The list counting holds
        // the same pointers in the order of levels, which lets a test reach told by index.
        for (const int level : levels) {
            auto* block = new CountingBlock(handler, level);
            counting << block;
            _blocks << block;
        }
        updateFunctionalWidgets();
    }
    QList<CountingBlock*> counting;
};

class HelpPagesTest : public framestest::FramesTest
{
protected:
    void SetUp() override
    {
        FramesTest::SetUp();
        // The tests compare English texts, so an earlier language must not remain. The posted
        // LanguageChange events are delivered at once, or they would arrive in the middle of a
        // test.
        GlobalTranslator::changeLanguage(LangEnglish, true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // A test may leave the installation non-standard, as the communication page's does after
        // its last round.
        setStandardInstallation(true);
    }
    void TearDown() override
    {
        // The handler was built on the emulator's address, so it goes before the base fixture is
        // torn down.
        chosen_.reset();
        FramesTest::TearDown();
    }

    // Each call replaces the previous handler, so a reference from an earlier call dangles and
    // widgets built on it must be gone by then. The model alone varies; queue, name and address
    // stay those of the direct printer.
    ChosenHandler& chosenHandler(nuvara_model_e model = kDirect.model)
    {
        DeviceOfflineInfos record;
        record._deviceID = QString::fromLatin1(kDirect.queue);
        record._name = record._deviceID;
        record._modelName = QStringLiteral("Nuvara Corvel 2");
        record._model = model;
        record._uri = QString::fromStdString(emulatorOf(kDirect).uri());
        chosen_ =
            std::make_unique<ChosenHandler>(record, false, chosenShared_, DeviceComStrategy::NuvManager);
        chosen_->init(record, chosenShared_, DeviceComStrategy::NuvManager);
        return *chosen_;
    }

    // Joins the shown number and the object name: a label "1 ." on the pane quickStartGuide gives
    // "1 quickStartGuide".
    static QStringList paneNames(const HelpLinksBlock& block)
    {
        QStringList names;
        for (const ImagePane* pane : block.panes()) {
            // The number as the pane shows it, "1 .".
            names << QStringLiteral("%1 %2")
                         .arg(pane->numberLabel()->text().section(QLatin1Char(' '), 0, 0))
                         .arg(pane->objectName());
        }
        return names;
    }
    static bool lineShown(const FunctionalWidget& block)
    {
        // The pages are often never shown, which makes isVisible() false for every child;
        // isHidden() tells the line's own state. A block without a line also answers false.
        auto* line = block.titleSection()->findChild<QFrame*>(QStringLiteral("separatorLine"));
        return line != nullptr && !line->isHidden();
    }

    // Declared before chosen_, so the map handed to the handler is destroyed after it.
    QMap<GenericInfos::InfosType, InfosHandler*> chosenShared_;
    std::unique_ptr<ChosenHandler> chosen_;
};

} // namespace helptest
