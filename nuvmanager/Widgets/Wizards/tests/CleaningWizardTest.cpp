// The advanced and regular cleaning wizards and their pages on real device
// handlers of the emulated printer: the steps by capability, the input tray
// saved by the preparation page and put back at the end, the card cleanings
// run by "Scp;T card" and "Scp;Adhesive card" as the feeder's card comes and
// goes, the print head page that waits for the cover, and a printer that
// cannot take the cleaning commands.
#include "AdhesiveCardCleaning.h"
#include "AdvancedCleaningBrisca.h"
#include "AdvancedCleaningWizard.h"
#include "CleaningPreparationPages.h"
#include "DeviceHandlerCorvel2.h"
#include "EmulatedPrinters.h"
#include "GlobalTranslator.h"
#include "ImagePane.h"
#include "LaminationCleaningWizard.h"
#include "PrintHeadCleaning.h"
#include "RegularCleaningBrisca.h"
#include "RegularCleaningWizard.h"
#include "TShapedCardCleaning.h"
#include "WizardManager.h"

#include "ConnectedQWidget.h"
#include "InfosClasses.h"
#include "NuvTranslatedControls.h"

#include <nuvcommon/NuvProgressWidget.h>
#include <nuvcommon/WindowedDialog.h>
#include <nuvemu/StatusFlags.h>
#include <nuvtest/LogCapture.h>

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using hometest::Model;
inline constexpr Model kQtx200{static_cast<nuvara_model_e>(51), "Nuvara QTX200"};
inline constexpr Model kTalmo2Classic{static_cast<nuvara_model_e>(49), "Nuvara Talmo 2 Classic"};

// Hears the printer's statuses after the pages built before it: once it has
// heard one, so have they.
class StatusProbe : public ConnectedQWidget
{
public:
    explicit StatusProbe(DeviceHandler& handler) : ConnectedQWidget(handler, nullptr)
    {
        connectSetting(handler, GenericInfos::IT_StatusInfos, true);
    }
    void GetStatusInfos(const GenericInfos& infos) override
    {
        if (const auto* status = dynamic_cast<const StatusInfos*>(&infos)) {
            feederEmpty = status->isFeederEmpty();
            coverOpen = status->isCoverOpen();
        }
    }
    bool feederEmpty = false;
    bool coverOpen = false;
};

// A Corvel 2 that offers none of the card cleaning commands.
class WithoutCleaningCommands : public DeviceHandlerCorvel2
{
public:
    using DeviceHandlerCorvel2::DeviceHandlerCorvel2;
    QList<GenericInfos::InfosType> getSupportedCommand() const override
    {
        QList<GenericInfos::InfosType> commands = DeviceHandlerCorvel2::getSupportedCommand();
        commands.removeAll(GenericInfos::IT_SendCmdTCardCleaning);
        commands.removeAll(GenericInfos::IT_SendCmdAdhesiveCardCleaning);
        return commands;
    }
};

class CleaningWizardTest : public hometest::EmulatedPrinters
{
protected:
    void SetUp() override
    {
        EmulatedPrinters::SetUp();
        freshPrinter();
    }

    // A new default printer, ready for the cleaning. It has a Wi-Fi network
    // name: the handler's first reads ask for it, and an empty answer has
    // the device library wait for the rest of it up to its time-out.
    static void freshPrinter()
    {
        usePrinter("default");
        printer().update([](nuvemu::PrinterState& s) { s.settings.wifiSsid = "nuvara-lab"; });
        readyForCleaning();
        printer().clearRecord();
    }

    // Fed by hand and in rewrite mode with the ribbon in place, cover closed:
    // what the preparation page accepts, without a warning (a warning would
    // have the device library wait on each command the printer refuses, the
    // handler's own first reads among them).
    static void readyForCleaning()
    {
        for (const char* flag : {"CFG_FEED_MANUALLY", "CFG_REWRITE"}) {
            ASSERT_TRUE(printer().raiseFlag(flag)) << flag;
        }
    }
    // A cleaning card put into, then taken out of, the feeder.
    static void feedCard() { printer().loadCards(1, 0); }
    static void takeCard()
    {
        printer().loadCards(0, 0);
        ASSERT_TRUE(printer().raiseFlag(nuvemu::StatusFlags::kFeederEmpty));
    }

    static long sent(const std::string& command)
    {
        const auto commands = printer().commands();
        return std::count(commands.begin(), commands.end(), command);
    }

    static QStringList stepTitles(const GenericWizardWidget& wizard)
    {
        QStringList titles;
        for (const GenericWizardStep* page : wizard.pages()) {
            titles << page->titleLabel()->text();
        }
        return titles;
    }

    static int indexOf(const GenericWizardWidget& wizard)
    {
        return int(wizard.pages().indexOf(wizard.currentPage()));
    }

    // From the first page to page `index`, by Next as each page allows it.
    static bool walkTo(GenericWizardWidget& wizard, int index, bool fromStart = true)
    {
        if (fromStart) {
            wizard.reinitWizard();
        }
        while (indexOf(wizard) < index) {
            const int from = indexOf(wizard);
            if (!waitFor([&] { return wizard.nextButton()->isEnabled(); })) {
                ADD_FAILURE() << "Next never enabled on page " << from;
                return false;
            }
            wizard.onNextPressed();
            if (indexOf(wizard) != from + 1) {
                ADD_FAILURE() << "Next left page " << from << " for " << indexOf(wizard);
                return false;
            }
        }
        return true;
    }

    // Walks to the card page that follows the preparation page, with the
    // feeder emptied once the preparation page's command has been answered
    // (the handler's first reads went before it).
    static bool walkToCardPage(GenericWizardWidget& wizard, StatusProbe& probe)
    {
        QSignalSpy answered(wizard.pages().at(2), &GenericWizardStep::AskStatusInfos);
        if (!walkTo(wizard, 2) || !waitFor([&] { return !answered.isEmpty(); })) {
            ADD_FAILURE() << "the preparation page's command";
            return false;
        }
        takeCard();
        return statusHeard(probe, true) && walkTo(wizard, 3, false);
    }

    // Asks for a status and waits until the pages have heard one that shows
    // the feeder as `feederEmpty` and the cover as `coverOpen`.
    static bool statusHeard(StatusProbe& probe, bool feederEmpty, bool coverOpen = false)
    {
        emit probe.AskStatusInfos();
        return waitFor([&] {
            if (probe.feederEmpty != feederEmpty || probe.coverOpen != coverOpen) {
                emit probe.AskStatusInfos();
                return false;
            }
            return true;
        });
    }

    static bool busyTextShown(const GenericWizardStep& page)
    {
        if (page.progressDialog() == nullptr || page.progressWidget() == nullptr) {
            return false;
        }
        for (const QLabel* label : page.progressWidget()->findChildren<QLabel*>()) {
            if (label->text() == "Processing in progress, please wait.") {
                return true;
            }
        }
        return false;
    }
};

TEST_F(CleaningWizardTest, StepsFollowTheAdvancedCleaningCapability)
{
    const QStringList advancedSteps{"Prerequisites",
                                    "Preparing the printer",
                                    "Preparing printer for cleaning",
                                    "'T'-shaped cleaning card",
                                    "Adhesive cleaning card",
                                    "Print head cleaning",
                                    "Cleaning process end"};
    const struct
    {
        const char* name;
        Model model;
        bool advancedCleaning;
        const char* cardStep;
    } cases[] = {
        {"advanced cleaning", hometest::kCorvel2, true, "Adhesive cleaning card"},
        {"no advanced cleaning", hometest::kHolma, false, "'T'-shaped cleaning card"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceHandler& handler = handlerOf(c.model);
        ASSERT_EQ(handler.hasAdvancedCleaning(), c.advancedCleaning);
        RegularCleaningWizard regular(handler);
        EXPECT_EQ(regular.getWizardName(), "RegularCleaningWizard");
        EXPECT_EQ(regular.titleLabel()->text(), "Regular Cleaning");
        EXPECT_EQ(stepTitles(regular),
                  (QStringList{"Prerequisites", "Preparing the printer", "Preparing printer for cleaning",
                               c.cardStep, "Print head cleaning", "Cleaning process end"}));
        auto* prerequisites = static_cast<PreRequestes*>(regular.pages().at(0));
        EXPECT_EQ(prerequisites->messageArea()->isHidden(), !c.advancedCleaning)
            << "the information message only with advanced cleaning";
        auto* finish = static_cast<AdvanceCleaningFinish*>(regular.pages().at(5));
        EXPECT_EQ(finish->gaugePane() != nullptr, c.advancedCleaning);
        EXPECT_TRUE(finish->cardsPane()->numberLabel()->text().startsWith(c.advancedCleaning ? "3" : "2"));

        AdvancedCleaningWizard advanced(handler);
        EXPECT_EQ(advanced.getWizardName(), "AdvancedCleaningWizard");
        EXPECT_EQ(advanced.titleLabel()->text(), "Advanced cleaning");
        EXPECT_EQ(stepTitles(advanced), advancedSteps);
        releaseHandlers();
    }
}

// In every language the step list shows each step's title whole, in the
// bold of the step shown (a fixed width cut "Préparation de l'imprimante pour
// le nettoyage"), and English keeps the list's width; the prerequisites'
// card has its caption as the pen and the swab have theirs.
TEST_F(CleaningWizardTest, TheStepsAndThePrerequisitesShowTheirTextsInEveryLanguage)
{
    const struct
    {
        NuvaraLanguages language;
        const char* cardCaption;
    } cases[] = {
        {LangEnglish, "Take the Nuvara Kelvaro 'T' shaped cleaning card"},
        {LangFrench, "Prenez la carte de nettoyage en «\u00a0T\u00a0» Nuvara Kelvaro"},
        {LangGerman, "Nehmen Sie die T-förmige Reinigungskarte von Nuvara Kelvaro zur Hand"},
        {LangRussian, "Возьмите Т-образную чистящую карту Nuvara Kelvaro"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cardCaption);
        GlobalTranslator::changeLanguage(c.language, true);
        {
            AdvancedCleaningWizard wizard(handlerOf(hometest::kCorvel2));
            QTreeWidget* steps = wizard.stepTree();
            QFont bold = steps->font();
            bold.setBold(true);
            for (const QTreeWidgetItem* row : wizard.treeRows()) {
                EXPECT_GE(steps->width(), QFontMetrics(bold).horizontalAdvance(row->text(0)) + 16)
                    << row->text(0).toStdString();
            }
            if (c.language == LangEnglish) {
                EXPECT_EQ(steps->width(), 250) << "English keeps the list's width";
            }
            auto* prerequisites = static_cast<PreRequestes*>(wizard.pages().at(0));
            ASSERT_NE(prerequisites->cardPane()->textLabel(), nullptr);
            EXPECT_EQ(prerequisites->cardPane()->textLabel()->text(), QString::fromUtf8(c.cardCaption));
        }
        releaseHandlers();
    }
    GlobalTranslator::changeLanguage(LangEnglish, true);
}

// The adhesive card's three steps sit on one row of the wizard at its usual
// size, in English as in the languages of longer texts, on a printer that
// takes the card in its feeder and on one that takes it after Next (the
// longest caption), each pane as wide as its picture and each caption whole
// within the page's scroll area. A long caption made its pane wider than
// the picture and a long step title the step list wider, and the third
// step went to a second row, its caption under the scroll area's edge.
TEST_F(CleaningWizardTest, TheAdhesiveCardsStepsSitOnOneRowWithTheirWholeCaptions)
{
    for (const NuvaraLanguages language : {LangEnglish, LangFrench, LangGerman, LangJapanese, LangRussian}) {
        SCOPED_TRACE(GlobalTranslator::allLanguages().value(language).toStdString());
        GlobalTranslator::changeLanguage(language, true);
        for (const bool autoStart : {false, true}) {
            SCOPED_TRACE(autoStart ? "after Next" : "from the feeder");
            {
                std::unique_ptr<GenericWizardWidget> wizard;
                if (autoStart) {
                    wizard = std::make_unique<RegularCleaningWizard>(handlerOf(kQtx200));
                } else {
                    wizard = std::make_unique<AdvancedCleaningWizard>(handlerOf(hometest::kCorvel2));
                }
                AdhesiveCardCleaning* page = nullptr;
                for (GenericWizardStep* step : wizard->pages()) {
                    page = page != nullptr ? page : qobject_cast<AdhesiveCardCleaning*>(step);
                }
                ASSERT_NE(page, nullptr);
                wizard->resize(1100, 680);
                wizard->pageStack()->setCurrentWidget(page);
                wizard->show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard.get()));
                QCoreApplication::processEvents();
                const QWidget* viewport = page->findChild<QScrollArea*>()->viewport();
                const QList<ImagePane*> panes{page->getCardPane(), page->filmPane(), page->insertPane()};
                for (const ImagePane* pane : panes) {
                    SCOPED_TRACE(pane->textLabel()->text().toStdString());
                    EXPECT_EQ(pane->y(), panes.first()->y()) << "on the first one's row";
                    EXPECT_EQ(pane->width(), pane->pictureSize().width() + 6) << "as wide as its picture";
                    const NuvQLabel* caption = pane->textLabel();
                    EXPECT_GE(caption->height(), caption->heightForWidth(caption->width())) << "whole";
                    EXPECT_LE(caption->mapTo(viewport, QPoint(0, caption->height())).y(), viewport->height())
                        << "within the scroll area";
                }
            }
            releaseHandlers();
        }
    }
    GlobalTranslator::changeLanguage(LangEnglish, true);
}

// The preparation page switches a printer that takes cards by hand to its
// feeder (the card in the slot is given out) and the wizard puts the tray
// back once, at Finish or at Exit. A failed read saves nothing, so a feeder
// printer is never switched to manual insertion. Finish alone has the
// cleaning counters read again.
TEST_F(CleaningWizardTest, TheInputTrayIsSavedAndPutBackOnce)
{
    const struct
    {
        const char* name;
        char tray;            // the printer's input tray before
        const char* reply;    // "Rcim" answered so, when set
        const char* switched; // sent by the preparation page after "Rcim"
        const char* restore;  // sent at the end, once
        char trayAfter;
    } cases[] = {
        {"manual", 'M', nullptr, "Pcim;F", "Pcim;M", 'M'},
        {"both", 'B', nullptr, "Pcim;F", "Pcim;B", 'B'},
        {"feeder", 'F', nullptr, nullptr, nullptr, 'F'},
        {"failed read", 'F', "(?)", nullptr, nullptr, 'F'},
    };
    for (const bool finish : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (finish ? " finish" : " exit"));
            freshPrinter();
            printer().update([&](nuvemu::PrinterState& s) { s.inputTray = c.tray; });
            if (c.reply != nullptr) {
                printer().setReply("Rcim", c.reply);
            }
            printer().clearRecord();
            DeviceHandler& handler = handlerOf(hometest::kCorvel2);
            RegularCleaningWizard wizard(handler);
            auto* prepare = static_cast<PrepareForCleaning*>(wizard.pages().at(2));
            QSignalSpy answered(prepare, &PrepareForCleaning::AskStatusInfos);
            int restores = 0;
            QObject::connect(&wizard, &CleaningWizard::sendSetInputTrayManual, [&] { ++restores; });
            QObject::connect(&wizard, &CleaningWizard::sendSetInputTrayBoth, [&] { ++restores; });
            QSignalSpy finished(&wizard, &CleaningWizard::cleaningFinished);
            QSignalSpy reread(&handler, &DeviceHandler::onWizardCleanFinished);
            ASSERT_TRUE(walkTo(wizard, 2));
            ASSERT_TRUE(waitFor([&] { return !answered.isEmpty(); })) << "the tray command's answer";

            EXPECT_EQ(sent("Pcim;F"), c.switched != nullptr ? 1 : 0);
            EXPECT_EQ(sent("Sce"), c.switched != nullptr ? 1 : 0) << "the card in the slot given out";
            EXPECT_EQ(wizard.isPreviousInputCardValueInit, c.switched != nullptr);
            ASSERT_TRUE(waitFor([&] { return wizard.nextButton()->isEnabled(); }));

            QTemporaryDir logs;
            const nuvtest::LogCapture capture(logs.filePath("log.txt").toStdString(),
                                              Poco::Message::PRIO_TRACE, "%t", Poco::Message::PRIO_TRACE);
            if (finish) {
                wizard.onFinished();
            } else {
                wizard.onAbort();
            }
            EXPECT_EQ(restores, c.restore != nullptr ? 1 : 0);
            if (c.restore != nullptr) {
                ASSERT_TRUE(waitFor([&] { return sent(c.restore) == 1; })) << c.restore;
                EXPECT_EQ(printer().state().inputTray, c.trayAfter);
            } else {
                EXPECT_EQ(printer().state().inputTray, c.trayAfter);
            }
            EXPECT_FALSE(wizard.isPreviousInputCardValueInit) << "a new run starts without a saved tray";
            EXPECT_EQ(finished.size(), finish ? 1 : 0);
            EXPECT_EQ(reread.size(), finish ? 1 : 0);
            EXPECT_EQ(capture.text().find("InvalidData :CleanInfos") != std::string::npos, finish);
            EXPECT_EQ(indexOf(wizard), 0);
            printer().resetCommands();
            releaseHandlers();
        }
    }
}

// Going back to the preparation page finds the printer on its feeder and
// keeps the tray that the first visit saved.
TEST_F(CleaningWizardTest, ASecondVisitKeepsTheFirstSavedTray)
{
    printer().update([](nuvemu::PrinterState& s) { s.inputTray = 'M'; });
    AdvancedCleaningWizard wizard(handlerOf(hometest::kCorvel2));
    auto* prepare = static_cast<PrepareForCleaning*>(wizard.pages().at(2));
    QSignalSpy answered(prepare, &PrepareForCleaning::AskStatusInfos);
    ASSERT_TRUE(walkTo(wizard, 2));
    ASSERT_TRUE(waitFor([&] { return answered.size() >= 1; }));
    wizard.onBackPressed();
    ASSERT_TRUE(waitFor([&] { return wizard.nextButton()->isEnabled(); }));
    wizard.onNextPressed();
    ASSERT_TRUE(waitFor([&] { return answered.size() >= 2; }));
    EXPECT_EQ(sent("Pcim;F"), 1);
    EXPECT_TRUE(wizard.isPreviousInputCardValueInit);
    EXPECT_EQ(wizard.previousInputCardValue, CleaningWizard::kManualTray);
    wizard.onAbort();
    ASSERT_TRUE(waitFor([&] { return sent("Pcim;M") == 1; }));
}

// The T-shaped card: a card in the feeder starts "Scp;T card" under the busy
// dialog; a refusal goes back to waiting and the card still there starts it
// again at the next status; after "OK" the page shows how to take the card
// out and gives Next once the feeder is empty.
TEST_F(CleaningWizardTest, TShapedCardRunsWhileTheCardIsInTheFeeder)
{
    DeviceHandler& handler = handlerOf(hometest::kCorvel2);
    AdvancedCleaningWizard wizard(handler);
    StatusProbe probe(handler);
    auto* page = static_cast<TShapedCardCleaning*>(wizard.pages().at(3));
    ASSERT_TRUE(walkToCardPage(wizard, probe));
    ASSERT_TRUE(waitFor([&] { return page->inBeforeState(); }));
    EXPECT_FALSE(wizard.nextButton()->isEnabled());
    EXPECT_FALSE(wizard.backButton()->isHidden());
    EXPECT_EQ(sent("Scp;T card"), 0);

    int busy = 0;
    QObject::connect(page, &CardCleaningStep::sendCommand, [&] { busy += busyTextShown(*page) ? 1 : 0; });
    printer().setReply("Scp;T card", "ERROR CDE");
    feedCard();
    ASSERT_TRUE(statusHeard(probe, false));
    ASSERT_TRUE(waitFor([&] { return sent("Scp;T card") == 1 && page->inBeforeState(); }));
    EXPECT_EQ(busy, 1) << "the busy dialog while the printer works";
    EXPECT_EQ(page->progressDialog(), nullptr);
    EXPECT_FALSE(page->afterView()->isVisibleTo(page));
    EXPECT_FALSE(wizard.nextButton()->isEnabled());

    printer().setReply("Scp;T card", "OK");
    emit page->AskStatusInfos();
    ASSERT_TRUE(waitFor([&] { return page->afterView()->isVisibleTo(page); }));
    EXPECT_EQ(sent("Scp;T card"), 2);
    EXPECT_EQ(busy, 2);
    EXPECT_EQ(page->progressDialog(), nullptr);
    EXPECT_TRUE(page->beforeView()->isHidden());
    EXPECT_TRUE(page->cleaningDone());
    EXPECT_TRUE(wizard.backButton()->isHidden());
    EXPECT_EQ(page->successLabel()->text(),
              "The first stage of the advanced cleaning process has been successfully completed.");
    ASSERT_TRUE(statusHeard(probe, false));
    EXPECT_FALSE(wizard.nextButton()->isEnabled()) << "the card is still in the feeder";

    takeCard();
    ASSERT_TRUE(waitFor([&] {
        emit page->AskStatusInfos();
        return wizard.nextButton()->isEnabled();
    }));
    EXPECT_EQ(sent("Scp;T card"), 2);
    wizard.onNextPressed();
    EXPECT_EQ(wizard.currentPage(), wizard.pages().at(4));
}

// Without the printer's own start, a card in the feeder starts the adhesive
// cleaning; with it, a card in the feeder is ignored and Next starts it.
// "OK" gives Next and Exit back and removes the page's message.
TEST_F(CleaningWizardTest, AdhesiveCardStartsFromTheFeederOrFromNext)
{
    const struct
    {
        Model model;
        bool autoStart;
    } cases[] = {{hometest::kCorvel2, false}, {kQtx200, true}, {kTalmo2Classic, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model.name);
        freshPrinter();
        printer().clearRecord();
        DeviceHandler& handler = handlerOf(c.model);
        ASSERT_EQ(handler.hasAutoCleaningStart(), c.autoStart);
        RegularCleaningWizard wizard(handler);
        StatusProbe probe(handler);
        auto* page = static_cast<AdhesiveCardCleaning*>(wizard.pages().at(3));
        EXPECT_EQ(page->insertPane()->statusIcon() != nullptr, !c.autoStart);
        EXPECT_EQ(page->insertPane()->textLabel()->text(),
                  c.autoStart
                      ? "Click on \"Next\" then insert the card into the printer's front slot insertion to "
                        "start cleaning automatically."
                      : "Insert the card and the cleaning will start automatically.");
        ASSERT_TRUE(walkToCardPage(wizard, probe));
        ASSERT_TRUE(waitFor([&] { return page->inBeforeState(); }));
        EXPECT_TRUE(wizard.backButton()->isHidden());
        EXPECT_EQ(page->hasAction(), c.autoStart);
        EXPECT_EQ(wizard.nextButton()->isEnabled(), c.autoStart);
        EXPECT_EQ(page->messageType(), GenericWizardStep::InfoMessage);

        feedCard();
        ASSERT_TRUE(statusHeard(probe, false));
        if (c.autoStart) {
            EXPECT_EQ(sent("Scp;Adhesive card"), 0) << "a card in the feeder is ignored";
            EXPECT_TRUE(page->inBeforeState());
            wizard.onNextPressed();
            EXPECT_FALSE(wizard.exitButton()->isEnabled()) << "the buttons wait for the cleaning";
        }
        ASSERT_TRUE(waitFor([&] { return page->afterView()->isVisibleTo(page); }));
        EXPECT_EQ(sent("Scp;Adhesive card"), 1);
        EXPECT_EQ(page->progressDialog(), nullptr);
        EXPECT_FALSE(page->hasAction());
        EXPECT_TRUE(wizard.nextButton()->isEnabled());
        EXPECT_TRUE(wizard.exitButton()->isEnabled());
        EXPECT_EQ(page->messageType(), GenericWizardStep::NoMessage);
        wizard.onNextPressed();
        EXPECT_EQ(wizard.currentPage(), wizard.pages().at(4));
        EXPECT_EQ(sent("Scp;Adhesive card"), 1);
        releaseHandlers();
    }
}

// A refused adhesive cleaning: the page waits again with Exit enabled, and
// Next again only where Next starts the cleaning.
TEST_F(CleaningWizardTest, ARefusedAdhesiveCleaningWaitsAgainWithExit)
{
    for (const Model& model : {hometest::kCorvel2, kQtx200}) {
        SCOPED_TRACE(model.name);
        freshPrinter();
        printer().clearRecord();
        printer().setReply("Scp;Adhesive card", "ERROR CDE");
        DeviceHandler& handler = handlerOf(model);
        const bool autoStart = handler.hasAutoCleaningStart();
        RegularCleaningWizard wizard(handler);
        StatusProbe probe(handler);
        auto* page = static_cast<AdhesiveCardCleaning*>(wizard.pages().at(3));
        ASSERT_TRUE(walkToCardPage(wizard, probe));
        ASSERT_TRUE(waitFor([&] { return page->inBeforeState(); }));
        if (autoStart) {
            wizard.onNextPressed();
        } else {
            feedCard();
        }
        ASSERT_TRUE(waitFor([&] { return sent("Scp;Adhesive card") == 1 && page->inBeforeState(); }));
        EXPECT_EQ(page->progressDialog(), nullptr);
        EXPECT_TRUE(wizard.exitButton()->isEnabled());
        EXPECT_EQ(wizard.nextButton()->isEnabled(), autoStart);
        EXPECT_FALSE(page->beforeView()->isHidden());
        printer().resetCommands();
        releaseHandlers();
    }
}

TEST_F(CleaningWizardTest, PrintHeadNextAtTheFirstOpenCoverAndKept)
{
    DeviceHandler& handler = handlerOf(hometest::kCorvel2);
    AdvancedCleaningWizard wizard(handler);
    StatusProbe probe(handler);
    auto* page = static_cast<PrintHeadCleaning*>(wizard.pages().at(5));
    wizard.reinitWizard();
    wizard.activatePage(page);
    EXPECT_TRUE(wizard.backButton()->isHidden());
    EXPECT_EQ(page->instructions().size(), 5);
    EXPECT_EQ(page->instructions().at(0)->text(), "1. Open the printer cover.");
    ASSERT_TRUE(statusHeard(probe, false));
    EXPECT_FALSE(wizard.nextButton()->isEnabled());
    printer().openCover();
    ASSERT_TRUE(statusHeard(probe, false, true));
    ASSERT_TRUE(waitFor([&] { return wizard.nextButton()->isEnabled(); }));
    printer().closeCover();
    ASSERT_TRUE(statusHeard(probe, false, false));
    EXPECT_TRUE(wizard.nextButton()->isEnabled()) << "seeing the cover open once is enough";
}

// A printer without the cleaning commands' handlers: no cleaning starts, so
// no busy dialog opens that nothing would close; the page keeps waiting and
// Next (where it would start the cleaning) gives the buttons back.
TEST_F(CleaningWizardTest, NoCleaningCommandNoBusyDialog)
{
    DeviceOfflineInfos record;
    record._deviceID = QStringLiteral("P");
    record._name = record._deviceID;
    record._modelName = QString::fromLatin1(hometest::kCorvel2.name);
    record._model = hometest::kCorvel2.id;
    record._uri = QString::fromStdString(emu_->uri());
    record._link = 2;
    QMap<GenericInfos::InfosType, InfosHandler*> shared;
    auto handler =
        std::make_unique<WithoutCleaningCommands>(record, false, shared, DeviceComStrategy::NuvManager);
    handler->init(record, shared, DeviceComStrategy::NuvManager);
    handler->setDeviceOfflineInfos(record);
    {
        AdvancedCleaningWizard wizard(*handler);
        StatusProbe probe(*handler);
        auto* tCard = static_cast<TShapedCardCleaning*>(wizard.pages().at(3));
        auto* adhesive = static_cast<AdhesiveCardCleaning*>(wizard.pages().at(4));
        EXPECT_FALSE(tCard->canClean());
        EXPECT_FALSE(adhesive->canClean());
        QSignalSpy started(tCard, &CardCleaningStep::cardInserted);
        ASSERT_TRUE(walkToCardPage(wizard, probe));
        ASSERT_TRUE(waitFor([&] { return tCard->inBeforeState(); }));
        feedCard();
        ASSERT_TRUE(statusHeard(probe, false));
        EXPECT_TRUE(started.isEmpty());
        EXPECT_EQ(tCard->progressDialog(), nullptr);
        EXPECT_TRUE(tCard->inBeforeState());
        EXPECT_TRUE(wizard.exitButton()->isEnabled());
        EXPECT_TRUE(wizard.backButton()->isEnabled());
    }
    // Next on a page whose Next starts the cleaning.
    class AutoStartWithout : public WithoutCleaningCommands
    {
    public:
        using WithoutCleaningCommands::WithoutCleaningCommands;
        bool hasAutoCleaningStart() const override { return true; }
    };
    auto autoHandler =
        std::make_unique<AutoStartWithout>(record, false, shared, DeviceComStrategy::NuvManager);
    handler.reset();
    autoHandler->init(record, shared, DeviceComStrategy::NuvManager);
    autoHandler->setDeviceOfflineInfos(record);
    RegularCleaningWizard wizard(*autoHandler);
    StatusProbe probe(*autoHandler);
    auto* adhesive = static_cast<AdhesiveCardCleaning*>(wizard.pages().at(3));
    ASSERT_TRUE(walkToCardPage(wizard, probe));
    ASSERT_TRUE(waitFor([&] { return adhesive->inBeforeState(); }));
    ASSERT_TRUE(wizard.nextButton()->isEnabled());
    wizard.onNextPressed();
    EXPECT_EQ(adhesive->progressDialog(), nullptr);
    EXPECT_EQ(wizard.currentPage(), adhesive);
    EXPECT_TRUE(wizard.exitButton()->isEnabled());
    EXPECT_TRUE(wizard.nextButton()->isEnabled());
    EXPECT_FALSE(adhesive->beforeView()->isHidden());
    EXPECT_EQ(sent("Scp;Adhesive card"), 0);
}

// The lamination module cleaning: Next on the preparation follows the
// laminator's ready flag; a card in the laminator sends "Scp;L"; "OK" shows
// the completion text with Finish and without Back. Finish alone has the
// lamination data read again.
TEST_F(CleaningWizardTest, LaminationCleaningFollowsTheLaminatorsFlags)
{
    for (const bool finish : {true, false}) {
        SCOPED_TRACE(finish ? "finish" : "exit");
        usePrinter("laminator");
        printer().update([](nuvemu::PrinterState& s) { s.settings.wifiSsid = "nuvara-lab"; });
        printer().clearRecord();
        DeviceHandler& handler = handlerOf(hometest::kCorvel2);
        LaminationCleaningWizard wizard(handler);
        EXPECT_EQ(stepTitles(wizard),
                  (QStringList{"Prerequisites", "Preparing the lamination module", "Cleaning phase"}));
        QSignalSpy finished(&wizard, &LaminationCleaningWizard::cleaningFinished);
        QSignalSpy reread(&handler, &DeviceHandler::onWizardLamiCleanFinished);
        ASSERT_TRUE(walkTo(wizard, 1));
        EXPECT_FALSE(wizard.nextButton()->isEnabled());
        for (const bool ready : {true, false, true}) {
            ASSERT_TRUE(ready ? printer().raiseFlag("INF_LAMI_READY_FOR_CLEANING")
                              : printer().clearFlag("INF_LAMI_READY_FOR_CLEANING"));
            ASSERT_TRUE(waitFor([&] {
                emit wizard.currentPage()->AskStatusInfos();
                return wizard.nextButton()->isEnabled() == ready;
            })) << ready;
        }
        wizard.onNextPressed();
        auto* page = static_cast<LaminationCleaning*>(wizard.pages().at(2));
        ASSERT_EQ(wizard.currentPage(), page);
        ASSERT_TRUE(waitFor([&] { return page->inBeforeState(); }));
        EXPECT_FALSE(wizard.finishButton()->isEnabled());
        EXPECT_EQ(sent("Scp;L"), 0);

        ASSERT_TRUE(printer().raiseFlag("INF_LAMI_CARD"));
        ASSERT_TRUE(waitFor([&] {
            emit page->AskStatusInfos();
            return page->afterView()->isVisibleTo(page);
        }));
        EXPECT_EQ(sent("Scp;L"), 1);
        EXPECT_EQ(page->progressDialog(), nullptr);
        EXPECT_EQ(page->doneLabel()->text(),
                  "Cleaning of the lamination module(s) has been successfully completed");
        EXPECT_TRUE(page->beforeView()->isHidden());
        EXPECT_TRUE(wizard.backButton()->isHidden());
        EXPECT_TRUE(wizard.finishButton()->isEnabled());
        EXPECT_TRUE(wizard.exitButton()->isHidden());

        QTemporaryDir logs;
        const nuvtest::LogCapture capture(logs.filePath("log.txt").toStdString(), Poco::Message::PRIO_TRACE,
                                          "%t", Poco::Message::PRIO_TRACE);
        if (finish) {
            wizard.onFinished();
        } else {
            wizard.onAbort();
        }
        EXPECT_EQ(finished.size(), finish ? 1 : 0);
        EXPECT_EQ(reread.size(), finish ? 1 : 0);
        EXPECT_EQ(capture.text().find("InvalidData :LaminationInfos") != std::string::npos, finish);
        EXPECT_EQ(sent("Scp;L"), 1);
        releaseHandlers();
    }
}

// Types 2 and 4 build the direct-to-card printers' cleaning wizards, or for a
// retransfer printer its family's own.
TEST_F(CleaningWizardTest, TheWizardAreaBuildsTheCleaningWizardsByPrinter)
{
    const struct
    {
        Model model;
        bool directToCard;
    } cases[] = {{hometest::kCorvel2, true}, {{static_cast<nuvara_model_e>(45), "Nuvara Brisca"}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model.name);
        DeviceHandler& handler = handlerOf(c.model);
        WizardManager area;
        area.addNewDeviceWidget(handler);
        for (const auto type : {WizardManager::AdvancedCleaning, WizardManager::RegularCleaning,
                                WizardManager::LaminationCleaning}) {
            area.activateWizard(type);
        }
        const QString id = handler.getDeviceName();
        EXPECT_EQ(qobject_cast<AdvancedCleaningWizard*>(area.wizardOf(id, WizardManager::AdvancedCleaning)) !=
                      nullptr,
                  c.directToCard);
        EXPECT_EQ(qobject_cast<RegularCleaningWizard*>(area.wizardOf(id, WizardManager::RegularCleaning)) !=
                      nullptr,
                  c.directToCard);
        EXPECT_EQ(qobject_cast<RegularCleaningBrisca*>(area.wizardOf(id, WizardManager::RegularCleaning)) !=
                      nullptr,
                  !c.directToCard);
        EXPECT_EQ(qobject_cast<AdvancedCleaningBrisca*>(area.wizardOf(id, WizardManager::AdvancedCleaning)) !=
                      nullptr,
                  !c.directToCard);
        EXPECT_NE(
            qobject_cast<LaminationCleaningWizard*>(area.wizardOf(id, WizardManager::LaminationCleaning)),
            nullptr);
        releaseHandlers();
    }
}

} // namespace
