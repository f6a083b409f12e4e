/*
 * Holds the pages for fitting a magnetic encoder: power off, encoder, flywheel, power on again,
 * and an emptied feeder. Each page picks its pictures by printer model, and three of them vary
 * their steps with hasMagStationGears(). Pages that need proof ask for data on entry and open Next
 * from the deliveries; the two mounting pages report themselves done at once. The card removal
 * page also switches the input tray to the feeder if needed, remembers the former tray and hands
 * it to the adjustment page if that one follows.
 */
#include "MagEncoderSteps.h"

#include "AdjustingMagEncoder.h"
#include "DeviceHandler.h"
#include "FlowLayout.h"
#include "ImagePane.h"
#include "InfosHandler.h"
#include "NuvTranslatedControls.h"
#include "PrinterModelCode.h"

#include <QBoxLayout>

namespace {

// The tray number that stands for the feeder; RemoveCards treats a larger number as another tray
// to be put back later.
constexpr int kFeederTray = 1;

// The model code is put in front of the name: for a code X, "connect.png" becomes
// ":/images/printers/X_connect.png".
QPixmap pictureOf(DeviceHandler& handler, const char* name)
{
    return QPixmap(QStringLiteral(":/images/printers/%1_").arg(getPrinterModelCode(handler)) +
                   QLatin1String(name));
}

FlowLayout* newFlow(QVBoxLayout* content)
{
    auto* flow = new FlowLayout(2, 12, 14);
    content->addLayout(flow);
    return flow;
}

// A numbered pane with zoom button and no status icon, of the default size
// unless given one.
ImagePane* numbered(QWidget* parent, DeviceHandler& handler, int number, const char* name, const char* text,
                    QSize size = ImagePane::kDefaultSize)
{
    return new ImagePane(parent, number, pictureOf(handler, name), size, false, text, true, false);
}

// A free function has no metaObject(), so callers pass the class name as translation context
// themselves.
NuvQLabel* wrapped(QWidget* parent, const char* key, const char* context)
{
    auto* label = new NuvQLabel(parent, key, context);
    label->setWordWrap(true);
    return label;
}

} // namespace

// --- PreparePrinterOff -------------------------------------------------------

PreparePrinterOff::PreparePrinterOff(DeviceHandler& handler, QWidget* parent)
    : GenericWizardStep(handler, "Preparing the printer", parent)
{
    setupWidget(handler);
    translateUi();
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
}

void PreparePrinterOff::internalSetupUi(DeviceHandler& handler)
{
    _pane = new ImagePane(this, pictureOf(handler, "disconnect.png"), true,
                          "Make sure the printer is switched off then unplug the power cable", true, false);
    newFlow(contentLayout())->addWidget(_pane);
    setMessage(
        InfoMessage,
        "Before performing this wizard, please make sure that you have the magnetic station installation "
        "kit (including the magnetic encoder module, the flywheel and the magnetic module adjustment "
        "card) as well as a screwdriver to screw in the magnetic encoder module.",
        true);
}

void PreparePrinterOff::translateUi()
{
    GenericWizardStep::translateUi();
    if (_pane != nullptr) {
        _pane->setText("Make sure the printer is switched off then unplug the power cable");
    }
}

void PreparePrinterOff::internalSetAsCurrentPage()
{
    emit AskStatusInfos();
}

void PreparePrinterOff::GetStatusInfos(const GenericInfos& infos)
{
    if (!isCurrentPage()) {
        return;
    }
    log("GetStatusInfos");
    const auto* status = dynamic_cast<const StatusInfos*>(&infos);
    // Here off is the goal, the reverse of the status pages after it. A delivery of another type
    // counts as not off, so it closes Next and does not keep the last state.
    const bool off = status != nullptr && status->isPrinterOFF();
    _actionsDone = off;
    _pane->setStatus(off ? CheckIcon::Ok : CheckIcon::Waiting);
    emit allActionsDone(off);
}

// --- MagEncoderInstalation ---------------------------------------------------

MagEncoderInstalation::MagEncoderInstalation(DeviceHandler& handler, QWidget* parent)
    : GenericWizardStep(handler, "Installation of the encoder", parent), _gears(handler.hasMagStationGears())
{
    setupWidget(handler);
    translateUi();
    // Bound unmarked: the first delivery carries the default value.
    connectSetting(handler, GenericInfos::IT_GPrintingModeSettingInfos, false);
}

void MagEncoderInstalation::internalSetupUi(DeviceHandler& handler)
{
    FlowLayout* flow = newFlow(contentLayout());
    // _gears is not set yet when the base's setup runs this.
    if (handler.hasMagStationGears()) {
        // Three steps in one row: at the default size the third went under
        // the others, below the page's height.
        const QSize size = ImagePane::kRowOfThreeSize;
        _panes = {
            numbered(this, handler, 1, "openDoorMag.png",
                     "Open the feeder, then press the slot to open the printer side panel.", size),
            numbered(this, handler, 2, "remove_gears.png",
                     "Remove the 2 gears in front of the magnetic station.", size),
            numbered(this, handler, 3, "installencodermag1.png",
                     "Insert the encoder and screw it to the frame.", size),
        };
    } else {
        // The first two panes both carry number 1: they are alternatives for the same step, of
        // which at most one is visible. GetGPrintingMode() picks them by index, so their order in
        // this list must stay.
        _panes = {
            numbered(this, handler, 1, "opencoverremoveribbon.png",
                     "Open the printer cover and remove the ribbon."),
            numbered(this, handler, 1, "opencover.png", "Open the printer cover."),
            numbered(
                this, handler, 2, "installencodermag1.png",
                "Open the side panel of the printer.\nInsert the encoder and screw it to the frame.\nReplace "
                "the side panel."),
        };
    }
    for (ImagePane* pane : _panes) {
        flow->addWidget(pane);
    }
    if (!handler.hasMagStationGears()) {
        // Ribbon printing, the default mode, until the printer tells.
        _panes.at(1)->hide();
    }
}

void MagEncoderInstalation::internalSetAsCurrentPage()
{
    emit AskGPrintingMode();
    emit allActionsDone(true);
}

void MagEncoderInstalation::GetGPrintingMode(const GenericInfos& infos)
{
    log("GetGPrintingMode");
    // With gears the first two panes are separate steps and both must stay visible.
    if (_gears) {
        return;
    }
    const auto* mode = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (mode == nullptr) {
        return;
    }
    // A known value wins over the default. Unknown with a default of 1 shows the second pane; -1
    // becomes 0 and shows the first.
    int value = mode->_valueKnown ? mode->_enumValue : mode->_enumDefaultValue;
    if (value < 0) {
        // A queue without printing mode (-1: neither value nor default):
        // ribbon printing, or the page would not say to open the cover.
        value = 0;
    }
    _panes.at(0)->setVisible(value == 0);
    _panes.at(1)->setVisible(value == 1);
}

// --- FlywheelInstalation -----------------------------------------------------

FlywheelInstalation::FlywheelInstalation(DeviceHandler& handler, QWidget* parent)
    : GenericWizardStep(handler, "Installation of the flywheel", parent)
{
    setupWidget(handler);
    translateUi();
}

void FlywheelInstalation::internalSetupUi(DeviceHandler& handler)
{
    // Models with gears need two pictured steps whose texts sit in the panes; other models get one
    // picture with a written list beside it.
    if (handler.hasMagStationGears()) {
        _panes = {
            numbered(this, handler, 1, "insert_gears1.png",
                     "Insert the 2 gears in front of the magnetic station."),
            numbered(
                this, handler, 2, "insert_gears2.png",
                "Remove the paper protector from the wheel and install it on the smallest of the 2 gears, "
                "then close the printer side panel."),
        };
        FlowLayout* flow = newFlow(contentLayout());
        for (ImagePane* pane : _panes) {
            flow->addWidget(pane);
        }
        return;
    }
    _panes = {new ImagePane(this, pictureOf(handler, "installencodermag2.png"), false, "", true, false)};
    auto* row = new QHBoxLayout;
    row->addWidget(_panes.first());
    auto* column = new QVBoxLayout;
    column->addStretch(1);
    for (const char* key :
         {"1. Open the left side panel of the printer.", "2. Remove the paper protector from the wheel.",
          "3. Put it in place ensuring good adhesion to the gear train.",
          "4. Close the side panel of the printer."}) {
        column->addWidget(wrapped(this, key, "FlywheelInstalation"));
    }
    column->addStretch(1);
    row->addLayout(column, 1);
    contentLayout()->addLayout(row);
}

void FlywheelInstalation::internalSetAsCurrentPage()
{
    emit allActionsDone(true);
}

// --- ConnectPrinter ----------------------------------------------------------

ConnectPrinter::ConnectPrinter(DeviceHandler& handler, QWidget* parent)
    : GenericWizardStep(handler, "Connecting the printer", parent)
{
    setupWidget(handler);
    translateUi();
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
}

void ConnectPrinter::internalSetupUi(DeviceHandler& handler)
{
    FlowLayout* flow = newFlow(contentLayout());
    _connectionPane = new ImagePane(this, 1, pictureOf(handler, "connect.png"), true,
                                    "Plug in the main cables. The printer restarts.", true, false);
    flow->addWidget(_connectionPane);
    // Left null on models with gears; GetStatusInfos() uses that null to tell that no ribbon is to
    // be awaited.
    if (!handler.hasMagStationGears()) {
        _ribbonPane = new ImagePane(this, 2, pictureOf(handler, "insertribbonclosecover.png"), true,
                                    "Replace the ribbon.", true, false);
        flow->addWidget(_ribbonPane);
    }
}

void ConnectPrinter::internalSetAsCurrentPage()
{
    emit AskStatusInfos();
}

void ConnectPrinter::GetStatusInfos(const GenericInfos& infos)
{
    const StatusInfos* status = statusForCurrentPage(infos);
    if (status == nullptr) {
        return;
    }
    _rewriteMode = status->isConfigRewrite();
    const bool on = !status->isPrinterOFF();
    _printerOn = on;
    _connectionPane->setStatus(on ? CheckIcon::Ok : CheckIcon::Waiting);
    // Without a ribbon pane, power alone decides. With one, a printer that is off gives false, a
    // running one without ribbon gives false, and only power and ribbon together give true.
    bool done = on;
    if (_ribbonPane != nullptr && on) {
        // In rewrite mode the ribbon is recognised by the printer asking for its removal,
        // otherwise by the absence of the no-ribbon state.
        const bool ribbonSeen = _rewriteMode ? status->doRibbonMustBeRemove() : !status->hasNoRibbon();
        _ribbonPane->setStatus(ribbonSeen ? CheckIcon::Ok : CheckIcon::Waiting);
        done = ribbonSeen;
    } else if (_ribbonPane != nullptr) {
        done = false;
    }
    _actionsDone = done;
    emit allActionsDone(done);
}

// --- RemoveCards -------------------------------------------------------------

RemoveCards::RemoveCards(DeviceHandler& handler, QWidget* parent)
    : GenericWizardStep(handler, "Removing the cards", parent), _hasFeeder(handler.hasFeeder())
{
    _hasAction = true;
    setupWidget(handler);
    translateUi();
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
    connectSetting(handler, GenericInfos::IT_CardInputTraySettingInfos, true);
    InfosHandler* feeder = handler.getInfosHandlerContainer()[GenericInfos::IT_SendCmdSetFeederInput];
    // Without a matching handler _canSetFeeder is not set here, and a tray other than the feeder
    // is noted but no command is sent.
    if (qobject_cast<NotCachedInfosHandler*>(feeder) != nullptr) {
        connect(this, &RemoveCards::sendCommand, feeder, &InfosHandler::sendCommand);
        _canSetFeeder = true;
    }
}

void RemoveCards::internalSetupUi(DeviceHandler& handler)
{
    _pane = new ImagePane(this, pictureOf(handler, "loader2.png"), true, " ", true, false);
    auto* row = new QHBoxLayout;
    row->addWidget(_pane);
    auto* column = new QVBoxLayout;
    column->addStretch(1);
    column->addWidget(wrapped(this, "1. Check that yout printer is ready.", "RemoveCards"));
    column->addWidget(wrapped(this, "2. Remove all cards from the feeder.", "RemoveCards"));
    column->addStretch(1);
    row->addLayout(column, 1);
    contentLayout()->addLayout(row);
}

void RemoveCards::internalSetAsCurrentPage()
{
    // Allows one tray command for this visit; it has to be cleared before the tray is asked for,
    // as the answer reads it.
    _feederCommandSent = false;
    emit AskStatusInfos();
    emit AskCardInputTray();
}

void RemoveCards::skipInstallationSteps(bool skip)
{
    log("skipInstallationSteps", QStringLiteral("skip=") + (skip ? "true" : "false"));
    // Going back from here would lead into the mounting pages; when they are skipped, index 0 is
    // set as the jump, and clearing it brings back the plain step.
    if (skip) {
        setPreviousIndexJump(0);
    } else {
        clearPreviousIndexJump();
    }
}

void RemoveCards::GetStatusInfos(const GenericInfos& infos)
{
    if (!isCurrentPage()) {
        return;
    }
    log("GetStatusInfos");
    const auto* status = dynamic_cast<const StatusInfos*>(&infos);
    // A printer that is off tells nothing about its feeder, so the last known state stays;
    // _statusKnown is set by the first status from a running printer.
    if (status != nullptr && !status->isPrinterOFF()) {
        _statusKnown = true;
        _feederEmpty = status->isFeederEmpty();
    }
    checkNextStepCondtions();
}

void RemoveCards::GetCardInputTray(const GenericInfos& infos)
{
    if (!isCurrentPage()) {
        return;
    }
    log("GetCardInputTray");
    const auto* tray = dynamic_cast<const IntSettingInfos*>(&infos);
    if (tray == nullptr) {
        return;
    }
    _lastTray = tray->_value;
    // A reading of 3 stores 3 as the tray to restore and leads to the command. A later reading of
    // 1 sets _lastTray to 1 but leaves _trayToRestore at 3, so the former tray is not lost.
    if (_lastTray > kFeederTray) {
        _trayToRestore = _lastTray;
        // Once a visit: a printer that keeps its tray would otherwise get
        // the command again after every answer, without end.
        if (_canSetFeeder && !_feederCommandSent) {
            // Set before the emit, so that an answer given during it, which asks for the tray
            // again, cannot send a second command.
            _feederCommandSent = true;
            auto* command = new SendCmdSetFeederInput;
            connect(command, &SendCmdSetFeederInput::commandResultDone, this, &RemoveCards::commandResult);
            emit sendCommand(command);
        }
    }
    checkNextStepCondtions();
}

void RemoveCards::commandResult(SendCmdSetFeederInput* command)
{
    log("commandResult");
    if (command == nullptr) {
        return;
    }
    // Whatever the answer, the tray read next decides.
    emit AskCardInputTray();
    command->deleteLater();
}

// Called after both kinds of delivery, since neither is enough alone. Until the status is known
// and the tray is the feeder it returns early and leaves icon and Next state untouched; after that
// an empty feeder opens Next and a card put back closes it again.
void RemoveCards::checkNextStepCondtions()
{
    if (!_statusKnown || !_hasFeeder || _lastTray != kFeederTray) {
        return;
    }
    _pane->setStatus(_feederEmpty ? CheckIcon::Ok : CheckIcon::Waiting);
    _actionsDone = _feederEmpty;
    emit allActionsDone(_feederEmpty);
}

void RemoveCards::internalDoAction()
{
    log("internalDoAction", QStringLiteral("trayToRestore=%1").arg(_trayToRestore));
    // The cast is null when another kind of page follows; the tray is then not handed on, and the
    // action reports the same result.
    if (auto* adjustment = qobject_cast<AdjustingMagEncoder*>(getNextPage())) {
        adjustment->setInputToRestore(_trayToRestore);
    }
    emit doActionResult(0);
}
