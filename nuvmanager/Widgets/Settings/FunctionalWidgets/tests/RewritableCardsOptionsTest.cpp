// The rewritable cards options block and its ribbon check dialog on a
// Corvel 2 through its real device handler on the emulator: the printing
// mode switch sent to the printer ("Ppmode;") only when the ribbon state
// allows it, otherwise the dialog; GPrintingMode written after a switch the
// printer acknowledged, the buttons put back after a refused one; the Duplex
// of each mode kept in the preferences and restored when the mode changes;
// the card type coupled with Duplex; the custom bitmap names written only
// when the printer holds another name.
#include "RewritableCardsOptions.h"

#include "EmulatedPrinterSet.h"
#include "GlobalTranslator.h"
#include "InfosHandler.h"
#include "NuvComboBox.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTranslatedControls.h"
#include "RibbonCheckWidget.h"
#include "SettingInfos.h"

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/WindowedDialog.h>

#include <nuvara/c/nuvara_settings.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>

#include <InfosClasses.h>

#include <QPointer>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using blockstest::kCorvel2;
using blockstest::kHangGuardMs;
using blockstest::SentSettings;
using G = GenericInfos;
using S = NuvManagerSettings;

constexpr auto kNoWait = std::chrono::milliseconds(0);

template <typename Infos>
std::unique_ptr<Infos> enumInfos(int value, int defaultValue = 0)
{
    auto infos = std::make_unique<Infos>();
    infos->_enumValue = value;
    infos->_enumDefaultValue = defaultValue;
    infos->_valueKnown = true;
    infos->_defaultKnown = true;
    return infos;
}

template <typename Infos>
std::unique_ptr<Infos> textInfos(const QString& value)
{
    auto infos = std::make_unique<Infos>();
    infos->_value = value;
    infos->_valueKnown = true;
    return infos;
}

int checkedMode(const RewritableCardsOptions& block)
{
    return block.printingModeButtons()->buttonGroup()->checkedId();
}

QAbstractButton* modeButton(const RewritableCardsOptions& block, int mode)
{
    return block.printingModeButtons()->buttonGroup()->button(mode);
}

// The printing mode commands the printer received, with the error
// management switches around them.
std::vector<std::string> modeCommands(nuvemu::Printer& printer)
{
    std::vector<std::string> sent;
    for (const std::string& command : printer.commands()) {
        if (command.rfind("Ppmode", 0) == 0 || command.rfind("Pem;", 0) == 0) {
            sent.push_back(command);
        }
    }
    return sent;
}

bool received(nuvemu::Printer& printer, const std::string& command)
{
    const std::vector<std::string> all = printer.commands();
    return std::find(all.begin(), all.end(), command) != all.end();
}

class RewritableCardsOptionsTest : public blockstest::EmulatedPrinterSet
{
protected:
    void SetUp() override
    {
        EmulatedPrinterSet::SetUp();
        GlobalTranslator::changeLanguage(LangEnglish, true);
        clearPreferences();
    }
    void TearDown() override
    {
        for (const char* flag : {"WAR_NO_RIBBON", "WAR_REMOVE_RIBBON", "CFG_REWRITE"}) {
            (void)printer().clearFlag(flag);
        }
        printer().resetCommands();
        EmulatedPrinterSet::TearDown();
        // The printing mode a switch wrote, in the queue and the printer.
        nuvsettings_ctx* settings = NuvSettings_Create(kCorvel2.queue, nullptr);
        ASSERT_NE(settings, nullptr);
        EXPECT_TRUE(NuvSettings_SetValue(settings, NUVSETTINGS_KEY_GPrintingMode, "D2T2"));
        NuvSettings_Delete(settings);
        printer().update([](nuvemu::PrinterState& s) { s.settings.printingMode = "0"; });
        clearPreferences();
    }

    static void clearPreferences()
    {
        for (const S::PrinterSettingsKey key : {S::DuplexModeD2T2, S::DuplexModeRW}) {
            S::remove(QString::fromLatin1(kCorvel2.queue), key);
        }
    }
    static int preference(S::PrinterSettingsKey key)
    {
        const QString printer = QString::fromLatin1(kCorvel2.queue);
        return S::exists(printer, key) ? S::getIntValue(printer, key) : -1;
    }

    nuvemu::Printer& printer() { return emulatorOf(kCorvel2).printer(); }

    // The block once the printer's status and current printing mode came
    // through the handler (the first mode delivery after binding is the
    // setting's default).
    static void waitUntilRead(RewritableCardsOptions& block, DeviceHandler& handler)
    {
        InfosHandler* status = handler.getInfosHandlerContainer()[G::IT_StatusInfos];
        InfosHandler* mode = handler.getInfosHandlerContainer()[G::IT_GPrintingModeSettingInfos];
        ASSERT_NE(status, nullptr);
        ASSERT_NE(mode, nullptr);
        int statuses = 0;
        int modes = 0;
        const QMetaObject::Connection counting =
            QObject::connect(status, &InfosHandler::newInfos, &block, [&] { ++statuses; });
        const QMetaObject::Connection modeCounting =
            QObject::connect(mode, &InfosHandler::newInfos, &block, [&] { ++modes; });
        status->UpdateInfos();
        emit block.AskGPrintingMode();
        ASSERT_TRUE(QTest::qWaitFor([&] { return statuses > 0 && modes > 0; }, kHangGuardMs));
        if (!block.printingModeSet()) {
            emit block.AskGPrintingMode();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return block.printingModeSet(); }, kHangGuardMs));
        QObject::disconnect(counting);
        QObject::disconnect(modeCounting);
    }
    // The status, read again once the printer's flags changed.
    static void readStatus(RewritableCardsOptions& block, DeviceHandler& handler,
                           const std::function<bool()>& until)
    {
        handler.getInfosHandlerContainer()[G::IT_StatusInfos]->UpdateInfos();
        ASSERT_TRUE(QTest::qWaitFor(until, kHangGuardMs));
        (void)block;
    }

    // A logic case on a block whose printer mode came as `mode` (current).
    static void deliverMode(RewritableCardsOptions& block, int mode)
    {
        block.GetGPrintingMode(*enumInfos<GPrintingModeSettingInfos>(mode, 0));
        block.GetGPrintingMode(*enumInfos<GPrintingModeSettingInfos>(mode, 0));
    }
};

TEST(RewritableCardsOptionsTables, TheSettingsTextsAndKeys)
{
    EXPECT_EQ(RewritableCardsOptions::_requestedSettings, (QMap<G::InfosType, int>{
                                                              {G::IT_DeviceInfos, 1},
                                                              {G::IT_StatusInfos, 1},
                                                              {G::IT_DuplexSettingInfos, 7},
                                                              {G::IT_GRwCardSettingInfos, 15},
                                                              {G::IT_GPrintingModeSettingInfos, 15},
                                                              {G::IT_IBRwCustomSettingInfos, 7},
                                                              {G::IT_IFRwCustomSettingInfos, 7},
                                                              {G::IT_SendCmdSetPrintingMode, 4},
                                                          }));
    EXPECT_EQ(int(G::IT_DuplexSettingInfos), 19);
    EXPECT_EQ(int(G::IT_GRwCardSettingInfos), 53);
    EXPECT_EQ(int(G::IT_GPrintingModeSettingInfos), 54);
    EXPECT_EQ(int(G::IT_IBRwCustomSettingInfos), 74);
    EXPECT_EQ(int(G::IT_IFRwCustomSettingInfos), 97);
    EXPECT_EQ(int(G::IT_SendCmdSetPrintingMode), 10056);

    const QMap<int, QString> modes = {{0, "D2T2 printing"}, {1, "Rewrite"}};
    ASSERT_EQ(RewritableCardsOptions::kPrintingModeTexts.size(), modes.size());
    for (auto it = modes.cbegin(); it != modes.cend(); ++it) {
        EXPECT_EQ(QString::fromLatin1(RewritableCardsOptions::kPrintingModeTexts.value(it.key())),
                  it.value());
    }
    const QMap<int, QString> cards = {
        {0, "Nuvara rewritable cards (C7342 - Black)"},
        {1, "Nuvara rewritable cards (C7341 - Blue)"},
        {2, "Custom rewritable cards (Front)"},
        {3, "Custom rewritable cards (Front & Back)"},
    };
    ASSERT_EQ(RewritableCardsOptions::kCardTypeTexts.size(), cards.size());
    for (auto it = cards.cbegin(); it != cards.cend(); ++it) {
        EXPECT_EQ(QString::fromLatin1(RewritableCardsOptions::kCardTypeTexts.value(it.key())), it.value());
    }

    EXPECT_EQ(int(S::DuplexModeD2T2), 22);
    EXPECT_EQ(int(S::DuplexModeRW), 23);
    EXPECT_EQ(S::getName(S::DuplexModeD2T2), "DuplexModeD2T2");
    EXPECT_EQ(S::getName(S::DuplexModeRW), "DuplexModeRW");

    EXPECT_STREQ(RibbonCheckWidget::kTitle,
                 "Printer configuration incompatible with the requested printing mode!");
    EXPECT_STREQ(RibbonCheckWidget::kInsertText,
                 "To activate the \"D2T2\" printing mode, you must insert a ribbon in the printer and insert "
                 "standard cards (non-rewritable) in the printer feeder. Please check that these conditions "
                 "are met and try again.");
    EXPECT_STREQ(RibbonCheckWidget::kRemoveText,
                 "To activate the \"Rewrite\" printing mode, you must remove the ribbon from the printer and "
                 "insert rewritable cards in the printer feeder. Please check that these conditions are met "
                 "and try again.");
}

TEST_F(RewritableCardsOptionsTest, RewriteWithoutRibbonSwitchesThePrinterThenWritesTheMode)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    RewritableCardsOptions block(corvel, nullptr);
    SentSettings sent;
    sent.watch(block);
    ASSERT_TRUE(printer().raiseFlag("WAR_NO_RIBBON"));
    ASSERT_NO_FATAL_FAILURE(waitUntilRead(block, corvel));
    EXPECT_EQ(checkedMode(block), 0);
    EXPECT_TRUE(block.cardTypeCombo()->isHidden());
    // Both faces were last used in Rewrite mode.
    S::setIntValue(QString::fromLatin1(kCorvel2.queue), S::DuplexModeRW, 1);
    printer().clearRecord();
    sent.take();

    modeButton(block, 1)->click();
    EXPECT_EQ(block.ribbonCheckDialog(), nullptr) << "no dialog without a ribbon";
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent.sent.contains("SetGPrintingMode(1)"); }, kHangGuardMs));
    const std::vector<std::string> commands = modeCommands(printer());
    const auto at = std::find(commands.begin(), commands.end(), "Ppmode;1");
    ASSERT_NE(at, commands.end());
    ASSERT_NE(at, commands.begin());
    EXPECT_EQ(*(at - 1), "Pem;2");
    ASSERT_NE(at + 1, commands.end());
    EXPECT_EQ(*(at + 1), "Pem;0");
    EXPECT_EQ(printer().state().settings.printingMode, "1");

    // The written mode comes back as a switch: Duplex is asked and takes
    // the value kept for Rewrite.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent.sent.contains("SetDuplex(1)"); }, kHangGuardMs))
        << sent.sent.join(", ").toStdString();
    EXPECT_EQ(block.printingMode(), 1);
    EXPECT_FALSE(block.cardTypeCombo()->isHidden());
    EXPECT_EQ(sent.sent.indexOf("SetGPrintingMode(1)"), 0) << sent.sent.join(", ").toStdString();
}

TEST_F(RewritableCardsOptionsTest, ASwitchTheRibbonDoesNotAllowGoesThroughTheDialog)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    RewritableCardsOptions block(corvel, nullptr);
    SentSettings sent;
    sent.watch(block);
    ASSERT_NO_FATAL_FAILURE(waitUntilRead(block, corvel));
    printer().clearRecord();
    sent.take();

    // A ribbon in the printer: OK while it is still in puts D2T2 back.
    modeButton(block, 1)->click();
    WindowedDialog* dialog = block.ribbonCheckDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isModal());
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::Dialog));
    auto* check = dialog->findChild<RibbonCheckWidget*>();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->presence(), RibbonCheckWidget::RemoveRibbon);
    EXPECT_EQ(check->titleLabel()->text(),
              "Printer configuration incompatible with the requested printing mode!");
    EXPECT_EQ(check->textLabel()->text(), RibbonCheckWidget::kRemoveText);
    check->okButton()->click();
    EXPECT_EQ(block.ribbonCheckDialog(), nullptr);
    EXPECT_EQ(checkedMode(block), 0);
    EXPECT_EQ(modeButton(block, 0)->text(), "D2T2 printing");
    QPointer<WindowedDialog> gone(dialog);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); }, kHangGuardMs)) << "deleted once closed";

    // Cancel puts D2T2 back as well.
    modeButton(block, 1)->click();
    ASSERT_NE(block.ribbonCheckDialog(), nullptr);
    block.ribbonCheckDialog()->findChild<RibbonCheckWidget*>()->cancelButton()->click();
    EXPECT_EQ(block.ribbonCheckDialog(), nullptr);
    EXPECT_EQ(checkedMode(block), 0);

    // The operator takes the ribbon out while the dialog is open, then OK.
    modeButton(block, 1)->click();
    ASSERT_NE(block.ribbonCheckDialog(), nullptr);
    EXPECT_TRUE(modeCommands(printer()).empty()) << "nothing sent while the ribbon was in";
    EXPECT_TRUE(sent.take().isEmpty());
    check = block.ribbonCheckDialog()->findChild<RibbonCheckWidget*>();
    ASSERT_TRUE(printer().raiseFlag("WAR_NO_RIBBON"));
    readStatus(block, corvel, [&] { return block.hasNoRibbon(); });
    check->okButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent.sent.contains("SetGPrintingMode(1)"); }, kHangGuardMs));
    EXPECT_TRUE(received(printer(), "Ppmode;1"));
}

} // namespace

namespace {

std::unique_ptr<StatusInfos> statusOn(bool on)
{
    auto infos = std::make_unique<StatusInfos>();
    infos->_majorState = on ? 1 : 0;
    infos->_statusValid = true;
    return infos;
}

std::unique_ptr<DeviceInfos> flip(bool fitted)
{
    auto infos = std::make_unique<DeviceInfos>();
    infos->_hasFlip = fitted;
    return infos;
}

QStringList entries(const NuvQComboBox& combo)
{
    QStringList texts;
    for (int i = 0; i < combo.comboBox()->count(); ++i) {
        texts << combo.comboBox()->itemText(i);
    }
    return texts;
}

bool itemOffered(const NuvQComboBox& combo, int id)
{
    const int index = combo.comboBox()->findData(id);
    const auto* list = qobject_cast<const QListView*>(combo.comboBox()->view());
    const auto* model = qobject_cast<const QStandardItemModel*>(combo.comboBox()->model());
    return index >= 0 && list != nullptr && !list->isRowHidden(index) && model != nullptr &&
           model->item(index)->isEnabled();
}

// The printing mode of the queue and the printer, written while no handler
// reads them; the printer's status tells its rewrite configuration too (the
// handler writes the mode from it when the printer wakes up).
void storePrintingMode(nuvemu::Printer& printer, bool rewrite)
{
    ASSERT_TRUE(rewrite ? printer.raiseFlag("CFG_REWRITE") : printer.clearFlag("CFG_REWRITE"));
    nuvsettings_ctx* settings = NuvSettings_Create(kCorvel2.queue, nullptr);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(NuvSettings_SetValue(settings, NUVSETTINGS_KEY_GPrintingMode, rewrite ? "RW_2IN1" : "D2T2"));
    NuvSettings_Delete(settings);
    printer.update([rewrite](nuvemu::PrinterState& s) { s.settings.printingMode = rewrite ? "1" : "0"; });
}

TEST_F(RewritableCardsOptionsTest, TheBlockAsBuilt)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    RewritableCardsOptions block(corvel, nullptr);
    EXPECT_EQ(block.titleSection()->titleLabel()->text(), "Options for rewritable cards");
    EXPECT_EQ(block.displayLevel(), 1) << "advanced display only";
    EXPECT_TRUE(
        FunctionalWidget::checkSettingsAvailability(corvel, RewritableCardsOptions::_requestedSettings));
    EXPECT_EQ(block.printingModeLabel()->text(), "Printing mode");
    EXPECT_EQ(block.cardTypeLabel()->text(), "Card type");
    EXPECT_EQ(block.printingModeButtons()->objectName(), "printModeMultiButton");
    EXPECT_EQ(block.cardTypeCombo()->objectName(), "cardTypeComboBox");
    ASSERT_EQ(block.printingModeButtons()->buttons().size(), 2);
    EXPECT_EQ(modeButton(block, 0)->text(), "D2T2 printing");
    EXPECT_EQ(modeButton(block, 1)->text(), "Rewrite");
    EXPECT_EQ(
        entries(*block.cardTypeCombo()),
        (QStringList{"Nuvara rewritable cards (C7342 - Black)", "Nuvara rewritable cards (C7341 - Blue)",
                     "Custom rewritable cards (Front)", "Custom rewritable cards (Front & Back)"}));
    EXPECT_TRUE(block.cardTypeLabel()->isHidden());
    EXPECT_TRUE(block.cardTypeCombo()->isHidden());
    EXPECT_EQ(block.printingMode(), -1) << "no mode before the first delivery";
    EXPECT_FALSE(block.printingModeSet());

    // The first delivery is the default (here Rewrite), the next the
    // printer's own; neither counts as a switch nor writes anything.
    SentSettings sent;
    sent.watch(block);
    int asks = 0;
    QObject::connect(&block, &ConnectedQWidget::AskDuplex, &block, [&] { ++asks; });
    block.GetGPrintingMode(*enumInfos<GPrintingModeSettingInfos>(0, 1));
    EXPECT_EQ(block.printingMode(), 1);
    EXPECT_EQ(checkedMode(block), 1);
    EXPECT_FALSE(block.printingModeSet());
    EXPECT_FALSE(block.cardTypeCombo()->isHidden());
    EXPECT_FALSE(block.cardTypeLabel()->isHidden());
    block.GetGPrintingMode(*enumInfos<GPrintingModeSettingInfos>(0, 1));
    EXPECT_EQ(checkedMode(block), 0);
    EXPECT_TRUE(block.printingModeSet());
    EXPECT_TRUE(block.cardTypeCombo()->isHidden());
    EXPECT_EQ(asks, 0);
    EXPECT_TRUE(sent.take().isEmpty());

    // Printer off: the mode cannot be switched.
    block.GetStatusInfos(*statusOn(false));
    EXPECT_FALSE(block.printingModeButtons()->isEnabled());
    block.GetStatusInfos(*statusOn(true));
    EXPECT_TRUE(block.printingModeButtons()->isEnabled());
}

TEST_F(RewritableCardsOptionsTest, D2T2IsSentWhenTheRibbonMustBeRemovedOtherwiseTheDialogAsksForIt)
{
    ASSERT_NO_FATAL_FAILURE(storePrintingMode(printer(), true));
    DeviceHandler& corvel = handlerOf(kCorvel2);
    RewritableCardsOptions block(corvel, nullptr);
    SentSettings sent;
    sent.watch(block);
    ASSERT_NO_FATAL_FAILURE(waitUntilRead(block, corvel));
    ASSERT_EQ(checkedMode(block), 1);
    printer().clearRecord();
    sent.take();

    // No ribbon asked for: the dialog with the insert-ribbon text; Cancel
    // puts Rewrite back, and so does OK while the printer has not changed.
    for (const bool ok : {false, true}) {
        modeButton(block, 0)->click();
        ASSERT_NE(block.ribbonCheckDialog(), nullptr);
        auto* check = block.ribbonCheckDialog()->findChild<RibbonCheckWidget*>();
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->presence(), RibbonCheckWidget::InsertRibbon);
        EXPECT_EQ(check->textLabel()->text(), RibbonCheckWidget::kInsertText);
        EXPECT_EQ(check->cancelButton()->text(), "Cancel");
        EXPECT_EQ(check->okButton()->text(), "OK");
        (ok ? check->okButton() : check->cancelButton())->click();
        EXPECT_EQ(block.ribbonCheckDialog(), nullptr);
        EXPECT_EQ(checkedMode(block), 1) << (ok ? "OK" : "Cancel");
    }
    EXPECT_TRUE(modeCommands(printer()).empty());
    EXPECT_TRUE(sent.take().isEmpty());

    // The printer asks for the ribbon to be removed (it is still in after a
    // rewrite): the switch goes at once.
    ASSERT_TRUE(printer().raiseFlag("WAR_REMOVE_RIBBON"));
    readStatus(block, corvel, [&] { return block.ribbonMustBeRemoved(); });
    modeButton(block, 0)->click();

    EXPECT_EQ(block.ribbonCheckDialog(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent.sent.contains("SetGPrintingMode(0)"); }, kHangGuardMs));
    EXPECT_TRUE(received(printer(), "Ppmode;0"));
    EXPECT_EQ(printer().state().settings.printingMode, "0");
}

TEST_F(RewritableCardsOptionsTest, ARefusedSwitchPutsThePreviousModeBackAndWritesNothing)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    RewritableCardsOptions block(corvel, nullptr);
    SentSettings sent;
    sent.watch(block);
    ASSERT_TRUE(printer().raiseFlag("WAR_NO_RIBBON"));
    ASSERT_NO_FATAL_FAILURE(waitUntilRead(block, corvel));
    printer().setReply("Ppmode", "ERROR");
    sent.take();

    modeButton(block, 1)->click();
    EXPECT_EQ(checkedMode(block), 1) << "until the printer answers";
    ASSERT_TRUE(QTest::qWaitFor([&] { return checkedMode(block) == 0; }, kHangGuardMs));
    EXPECT_TRUE(received(printer(), "Ppmode;1"));
    EXPECT_EQ(block.ribbonCheckDialog(), nullptr) << "nothing shown";
    EXPECT_TRUE(sent.take().isEmpty()) << "GPrintingMode not written";
    EXPECT_EQ(printer().state().settings.printingMode, "0");
}

TEST_F(RewritableCardsOptionsTest, TheCardTypeDecidesDuplexInRewriteMode)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    struct Case
    {
        const char* what;
        int modeDeliveries; // 1: the default only, 2: the printer's own as well
        int mode;
        int card;
        QStringList sets;
        int keptRW; // "DuplexModeRW" afterwards, -1 for none
    };
    const QList<Case> cases = {
        {"Rewrite, front and back", 2, 1, 3, {"SetDuplex(1)", "SetGRwCard(3)"}, -1},
        {"Rewrite, front only", 2, 1, 2, {"SetDuplex(0)", "SetGRwCard(2)"}, -1},
        {"Rewrite not yet read", 1, 1, 3, {"SetGRwCard(3)"}, 1},
        {"D2T2", 2, 0, 1, {"SetGRwCard(1)"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearPreferences();
        RewritableCardsOptions block(corvel, nullptr);
        for (int i = 0; i < c.modeDeliveries; ++i) {
            block.GetGPrintingMode(*enumInfos<GPrintingModeSettingInfos>(c.mode, c.mode));
        }
        SentSettings sent;
        sent.watch(block);
        QComboBox* combo = block.cardTypeCombo()->comboBox();
        combo->setCurrentIndex(combo->findData(c.card));
        EXPECT_EQ(sent.take(), c.sets);
        EXPECT_EQ(preference(S::DuplexModeRW), c.keptRW);
    }
}

TEST_F(RewritableCardsOptionsTest, DuplexIsKeptPerModeAndRestoredOnASwitch)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    RewritableCardsOptions block(corvel, nullptr);
    SentSettings sent;
    sent.watch(block);
    int asks = 0;
    QObject::connect(&block, &ConnectedQWidget::AskDuplex, &block, [&] { ++asks; });
    const auto duplex = [&block](int value) { block.GetDuplex(*enumInfos<DuplexSettingInfos>(value)); };

    // Before any mode is known, a Duplex is kept nowhere.
    duplex(1);
    EXPECT_EQ(preference(S::DuplexModeD2T2), -1);
    EXPECT_EQ(preference(S::DuplexModeRW), -1);

    // In D2T2 each delivery is kept for D2T2.
    deliverMode(block, 0);
    duplex(1);
    EXPECT_EQ(preference(S::DuplexModeD2T2), 1);
    duplex(0);
    EXPECT_EQ(preference(S::DuplexModeD2T2), 0);
    EXPECT_EQ(preference(S::DuplexModeRW), -1);
    EXPECT_TRUE(sent.take().isEmpty());
    EXPECT_EQ(asks, 0);

    // A switch to Rewrite with nothing kept for it asks Duplex again, and
    // the answer after that is kept for Rewrite.
    block.GetGPrintingMode(*enumInfos<GPrintingModeSettingInfos>(1));
    EXPECT_EQ(asks, 1);
    duplex(0);
    EXPECT_EQ(asks, 2);
    EXPECT_TRUE(sent.take().isEmpty());
    duplex(1);
    EXPECT_EQ(preference(S::DuplexModeRW), 1);
    EXPECT_EQ(preference(S::DuplexModeD2T2), 0);
    EXPECT_TRUE(sent.take().isEmpty());

    // Back to D2T2: its own Duplex comes back, the delivery is not kept.
    block.GetGPrintingMode(*enumInfos<GPrintingModeSettingInfos>(0));
    EXPECT_EQ(asks, 3);
    duplex(1);
    EXPECT_EQ(sent.take(), QStringList{"SetDuplex(0)"});
    EXPECT_EQ(preference(S::DuplexModeD2T2), 0);

    // In Rewrite with front-and-back cards, one face only selects the
    // first card type and writes it.
    block.GetGPrintingMode(*enumInfos<GPrintingModeSettingInfos>(1));
    duplex(0);
    EXPECT_EQ(sent.take(), QStringList{"SetDuplex(1)"}) << "restored for Rewrite";
    block.GetGRwCard(*enumInfos<GRwCardSettingInfos>(3));
    block.GetGRwCard(*enumInfos<GRwCardSettingInfos>(3));
    ASSERT_EQ(block.cardTypeCombo()->getID(), 3);
    EXPECT_TRUE(sent.take().isEmpty()) << "a card type from the printer writes nothing";
    duplex(0);
    EXPECT_EQ(preference(S::DuplexModeRW), 0);
    EXPECT_EQ(block.cardTypeCombo()->getID(), 0);
    EXPECT_EQ(sent.take(), (QStringList{"SetDuplex(0)", "SetGRwCard(0)"}));

    // A Duplex without the printer's value keeps nothing.
    auto unknown = enumInfos<DuplexSettingInfos>(1);
    unknown->_valueKnown = false;
    block.GetDuplex(*unknown);
    EXPECT_EQ(preference(S::DuplexModeRW), 0);
}

TEST_F(RewritableCardsOptionsTest, FrontAndBackCardsOnlyWithTheFlipModule)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    RewritableCardsOptions block(corvel, nullptr);
    deliverMode(block, 1);
    SentSettings sent;
    sent.watch(block);
    block.GetDeviceInfos(*flip(true));
    EXPECT_TRUE(itemOffered(*block.cardTypeCombo(), 3));
    block.GetGRwCard(*enumInfos<GRwCardSettingInfos>(3, 3));
    ASSERT_EQ(block.cardTypeCombo()->getID(), 3);
    EXPECT_TRUE(sent.take().isEmpty());

    block.GetDeviceInfos(*flip(false));
    EXPECT_FALSE(itemOffered(*block.cardTypeCombo(), 3));
    EXPECT_TRUE(itemOffered(*block.cardTypeCombo(), 2));
    EXPECT_EQ(block.cardTypeCombo()->getID(), 0);
    EXPECT_EQ(sent.take(), (QStringList{"SetDuplex(0)", "SetGRwCard(0)"}));
    block.GetDeviceInfos(*flip(false));
    EXPECT_TRUE(sent.take().isEmpty()) << "once only";
    block.GetDeviceInfos(*flip(true));
    EXPECT_TRUE(itemOffered(*block.cardTypeCombo(), 3));
}

TEST_F(RewritableCardsOptionsTest, TheBitmapNamesAreWrittenOnlyWhenThePrinterHoldsAnother)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    RewritableCardsOptions block(corvel, nullptr);
    SentSettings sent;
    sent.watch(block);
    struct Case
    {
        QString value;
        QStringList sets;
    };
    const QList<Case> cases = {
        {"", {"SetIFRwCustom(\"IFRwCustomBitmap\")", "SetIBRwCustom(\"IBRwCustomBitmap\")"}},
        {"other", {"SetIFRwCustom(\"IFRwCustomBitmap\")", "SetIBRwCustom(\"IBRwCustomBitmap\")"}},
        {"IFRwCustomBitmap", {"SetIBRwCustom(\"IBRwCustomBitmap\")"}},
        {"IBRwCustomBitmap", {"SetIFRwCustom(\"IFRwCustomBitmap\")"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        block.GetIFRwCustom(*textInfos<IFRwCustomSettingInfos>(c.value));
        block.GetIBRwCustom(*textInfos<IBRwCustomSettingInfos>(c.value));
        EXPECT_EQ(sent.take(), c.sets);
    }
}

} // namespace
