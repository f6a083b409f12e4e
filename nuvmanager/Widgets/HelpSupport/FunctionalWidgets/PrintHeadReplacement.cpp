/*
 * Guides the user through a print head change, stores the new head's number in the printer and
 * restarts it. Validate leads to updatePKN, whose result arrives in setPKNCommandResult; a stored
 * number goes on to sendRestart, at once or after the confirmation dialog, and then to a modal
 * progress window. That window closes on the printer's wake-up, on a failed restart command or on
 * the time limit, all through closeAndDeleteProgressDialog. Status reports run beside this path
 * and decide which controls are enabled. The widgets must exist before the signals are connected,
 * since the slots use them directly.
 */
#include "PrintHeadReplacement.h"

#include "DeviceHandler.h"
#include "ImagePane.h"
#include "InfosClasses.h"
#include "InfosHandler.h"
#include "ManagerLog.h"
#include "ManagerTimer.h"
#include "NuvTranslatedControls.h"
#include "PrinterModelCode.h"
#include "WizardManager.h"

#include <nuvcommon/NuvProgressWidget.h>
#include <nuvcommon/WindowedDialog.h>

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

// Translations are looked up by context and source text together, so these two names must equal
// the first argument of the QT_TRANSLATE_NOOP calls below. The macro only marks a text for
// extraction and gives it back untranslated; the lookup happens when the text is shown.
constexpr const char* kContext = "PrintHeadReplacement";
constexpr const char* kRestartContext = "RestartPrinterControlWidget";

constexpr const char* kIntroduction = QT_TRANSLATE_NOOP(
    "PrintHeadReplacement", "To replace the print head, please follow and complete the following steps:");
constexpr const char* kStep1 =
    QT_TRANSLATE_NOOP("PrintHeadReplacement", "1. Disconnect the printer from the mains.");
constexpr const char* kStep2 = QT_TRANSLATE_NOOP(
    "PrintHeadReplacement",
    "2. Note the serial number of the new printhead (number starting with 3 digits such as \"123-XXXXX\")");
constexpr const char* kStep3 =
    QT_TRANSLATE_NOOP("PrintHeadReplacement", "3. Proceed to the change of the print head%1.");
constexpr const char* kStep3Reseller = QT_TRANSLATE_NOOP(
    "PrintHeadReplacement", " (it is recommended to contact your reseller to perform this operation)");
constexpr const char* kStep4 = QT_TRANSLATE_NOOP("PrintHeadReplacement", "4. Turn the printer back on.");
constexpr const char* kStep5 = QT_TRANSLATE_NOOP(
    "PrintHeadReplacement", "5. Enter the print head serial number and click on \"Validate\" option.");
constexpr const char* kEnterSerial = QT_TRANSLATE_NOOP("PrintHeadReplacement", "Enter serial number");
constexpr const char* kValidate = QT_TRANSLATE_NOOP("PrintHeadReplacement", "Validate");
constexpr const char* kCleaningLabel =
    QT_TRANSLATE_NOOP("PrintHeadReplacement", "6. Please clean your printer:");
constexpr const char* kRegularCleaning =
    QT_TRANSLATE_NOOP("PrintHeadReplacement", "Start a regular cleaning");
constexpr const char* kAdvancedCleaning =
    QT_TRANSLATE_NOOP("PrintHeadReplacement", "Start an advanced cleaning");
constexpr const char* kWarning1 = QT_TRANSLATE_NOOP(
    "PrintHeadReplacement",
    "Warning: in order to maintain the warranty of the print head, a cleaning of the printer is mandatory.");
constexpr const char* kWarning2 =
    QT_TRANSLATE_NOOP("PrintHeadReplacement",
                      "Periodic cleaning may be sufficient, although advanced cleaning is preferred and "
                      "recommended.");

constexpr const char* kKitRefused = QT_TRANSLATE_NOOP(
    "PrintHeadReplacement", "The printer did not store the kit number and has not been restarted. Check the "
                            "number and click on \"Validate\" again.");

constexpr const char* kRestartTitle =
    QT_TRANSLATE_NOOP("RestartPrinterControlWidget", "Printer cleaning and print head warranty");
constexpr const char* kRestartText1 =
    QT_TRANSLATE_NOOP("RestartPrinterControlWidget",
                      "In order to maintain the print head warranty, cleaning of the printer is mandatory "
                      "(periodic cleaning may be sufficient, although advanced cleaning is recommended).");
constexpr const char* kRestartText2 = QT_TRANSLATE_NOOP(
    "RestartPrinterControlWidget", "An automatic restart of the printer will be performed.");
constexpr const char* kRestartCancel = QT_TRANSLATE_NOOP("RestartPrinterControlWidget", "Cancel");

// Three digits, a hyphen and eight letters or digits.
const QString kKitNumberPattern = QStringLiteral("\\d{3}-[a-zA-Z0-9]{8}");

// Forces the icon into a square of size by size pixels, whatever its own proportions: 40 in the
// confirmation, 20 in the warnings of the block.
QPixmap warningPicture(int size)
{
    return QPixmap::fromImage(QImage(QStringLiteral(":/icons/statusWarning.png"))
                                  .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// Gives null when the container has no handler of this type or one of another class, so callers
// must test the result before connecting to it.
NotCachedInfosHandler* commandsOf(DeviceHandler& handler, GenericInfos::InfosType type)
{
    return qobject_cast<NotCachedInfosHandler*>(handler.getInfosHandlerContainer().getInfosHandler(type));
}

} // namespace

// --- confirmation -----------------------------------------------------------

RestartPrinterControlWidget::RestartPrinterControlWidget(QWidget* parent) : NuvQWidget(parent)
{
    // The labels and buttons have to exist before translateUi can give them their texts. The class
    // is named in both calls because virtual dispatch does not reach a derived class from a
    // constructor.
    RestartPrinterControlWidget::setupWidget();
    RestartPrinterControlWidget::translateUi();
}

void RestartPrinterControlWidget::setupWidget()
{
    QVBoxLayout* main = addMainVLayout();
    setObjectName(QStringLiteral("ribbonCheckDialog"));
    setContentsMargins(16, 1, 16, 6);

    _icon = new QLabel(this);
    _icon->setPixmap(warningPicture(40));
    _icon->setAttribute(Qt::WA_TranslucentBackground);
    _icon->setObjectName(QStringLiteral("iconTypeLabel"));
    _title = new QLabel(this);
    _title->setWordWrap(true);
    _title->setObjectName(QStringLiteral("titleDialogLabel"));
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(_icon, 0, Qt::AlignTop | Qt::AlignHCenter);
    titleRow->addSpacing(16);
    titleRow->addWidget(_title, 1);
    titleRow->addStretch();

    _text = new QLabel(this);
    _text->setObjectName(QStringLiteral("textDialogLabel"));
    _text->setWordWrap(true);
    // With word wrap on, the fixed width decides where the lines break; a longer translation
    // therefore makes the dialog taller, not wider.
    _text->setFixedWidth(960);

    _continue = new QPushButton(this);
    _continue->setObjectName(QStringLiteral("retryButton"));
    _continue->setProperty("highlight", true);
    _cancel = new QPushButton(this);
    _cancel->setObjectName(QStringLiteral("exitButton"));
    _cancel->setProperty("highlight", false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(_continue);
    buttons->addSpacing(16);
    buttons->addWidget(_cancel);

    main->addLayout(titleRow);
    main->addSpacing(16);
    main->addWidget(_text);
    main->addSpacing(16);
    main->addLayout(buttons);

    connect(_continue, &QPushButton::clicked, this, &RestartPrinterControlWidget::continueClicked);
    connect(_cancel, &QPushButton::clicked, this, &RestartPrinterControlWidget::cancelClicked);
}

void RestartPrinterControlWidget::translateUi()
{
    // The title stands for all the widgets of setupWidget: while it is null none of them exists,
    // and a language change at that moment has nothing to update.
    if (_title == nullptr) {
        return;
    }
    _title->setText(QCoreApplication::translate(kRestartContext, kRestartTitle));
    _text->setText(QCoreApplication::translate(kRestartContext, kRestartText1) + QLatin1Char('\n') +
                   QCoreApplication::translate(kRestartContext, kRestartText2));
    _cancel->setText(QCoreApplication::translate(kRestartContext, kRestartCancel));
    _continue->setText(QCoreApplication::translate("CommonTranslate", "GEN_Continue"));
}

// --- block ------------------------------------------------------------------

PrintHeadReplacement::PrintHeadReplacement(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "Print head replacement", parent),
      _hasWarranty(handler.hasPrintHeadWarranty()), _hasAdvancedCleaning(handler.hasAdvancedCleaning())
{
    // Called from the constructor, this virtual method runs in the version of this class; an
    // override in a derived class is not reached. It must stay ahead of the connections below,
    // which use the widgets it makes.
    internalSetupWidget(handler);
    PrintHeadReplacement::translateUi();

    NotCachedInfosHandler* kit = commandsOf(handler, GenericInfos::IT_SendCmdSetPKN);
    NotCachedInfosHandler* restart = commandsOf(handler, GenericInfos::IT_SendCmdRestartPrinter);
    if (kit != nullptr) {
        connect(this, &PrintHeadReplacement::sendCommandSetPkn, kit, &InfosHandler::sendCommand);
    }
    if (restart != nullptr) {
        connect(this, &PrintHeadReplacement::sendCommandRestartPrinter, restart, &InfosHandler::sendCommand);
    }
    // Without either command the kit number could be stored without the
    // restart, or the restart awaited for ever: nothing is offered then.
    _hasCommands = kit != nullptr && restart != nullptr;
    if (!_hasCommands) {
        managerLog(
            Poco::Message::PRIO_WARNING,
            QStringLiteral("[") + handler.getDeviceName() +
                QStringLiteral("] [PrintHeadReplacement] No kit number or restart command, block disabled"));
        setEnabled(false);
    }
    connectSetting(handler, GenericInfos::IT_StatusInfos, 1, false);
    connect(_validate, &QPushButton::clicked, this, &PrintHeadReplacement::updatePKN);
    // textEdited reports only changes made by the user. A clear() or setText() in code does not
    // pass here, so such code has to set the state of Validate itself, as
    // closeAndDeleteProgressDialog does.
    connect(_kitNumber, &QLineEdit::textEdited, this, &PrintHeadReplacement::lineEditEnableButton);
    // This is the normal end of the wait. A wake-up with no progress window open changes nothing,
    // because the slot returns at once.
    connect(&handler, &DeviceHandler::onPrinterWakeUp, this,
            &PrintHeadReplacement::closeAndDeleteProgressDialog);
    // Both cleaning buttons may be null: neither is made without a print head warranty, and the
    // advanced one also needs a printer that has advanced cleaning.
    if (_advancedCleaning != nullptr) {
        connect(_advancedCleaning, &QPushButton::clicked, this,
                [] { WizardManager::staticActivateWizard(WizardManager::AdvancedCleaning); });
    }
    if (_regularCleaning != nullptr) {
        connect(_regularCleaning, &QPushButton::clicked, this,
                [] { WizardManager::staticActivateWizard(WizardManager::RegularCleaning); });
    }

    // Only set up here; createAndDisplayProgress starts it and closeAndDeleteProgressDialog stops
    // it, so it runs only while a restart is awaited.
    _wakeUpTimer = new ManagerTimer(this);
    _wakeUpTimer->setInterval(kWakeUpLimit);
    connect(_wakeUpTimer, &ManagerTimer::timeout, this, &PrintHeadReplacement::onWakeUpLimit);
}

// Adds one instruction line. A null argument means a plain translated text; any other argument,
// even an empty one, fills the %1 of the key, and the label is then kept as _stepThree. Only step
// 3 passes an argument, and a second such call would replace the label kept.
void PrintHeadReplacement::addSequence(QLayout* layout, const char* key, const char* argument)
{
    NuvQLabel* label = nullptr;
    if (argument == nullptr) {
        label = new NuvQLabel(this, key, kContext);
    } else {
        // An empty argument is a plain empty text, not a key.
        const bool empty = argument[0] == '\0';
        label = new NuvQLabel(this,
                              {{TranslationTuple::TranslatedKey, QString::fromLatin1(key)},
                               {empty ? TranslationTuple::PlainText : TranslationTuple::TranslatedKey,
                                QString::fromLatin1(argument)}},
                              kContext);
        _stepThree = label;
    }
    label->setWordWrap(true);
    layout->addWidget(label);
}

void PrintHeadReplacement::internalSetupWidget(DeviceHandler& handler)
{
    auto* instructions = new QVBoxLayout;
    instructions->setContentsMargins(0, 0, 0, 0);
    instructions->setSpacing(5);
    auto* introduction = new NuvQLabel(this, kIntroduction, kContext);
    introduction->setMinimumWidth(400);
    introduction->setWordWrap(true);
    instructions->addWidget(introduction);
    instructions->addSpacing(12);
    addSequence(instructions, kStep1, nullptr);
    addSequence(instructions, kStep2, nullptr);
    // A head the user may replace gives an empty argument, so the line ends "change of the print
    // head."; otherwise the advice to contact the reseller stands before the full stop. Passing
    // nullptr here would leave a bare %1 in the text and _stepThree null.
    addSequence(instructions, kStep3, handler.isPrintHeadUserReplaceable() ? "" : kStep3Reseller);
    addSequence(instructions, kStep4, nullptr);
    addSequence(instructions, kStep5, nullptr);

    // The model code forms the resource name of the picture, so each code that getPrinterModelCode
    // can return needs an image with the matching name.
    _picture = new ImagePane(
        this,
        QPixmap(
            QStringLiteral(":/images/printers/%1_tete_impression1.png").arg(getPrinterModelCode(handler))),
        QSize(128, 96), false, "", false, false);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addLayout(instructions);
    row->addSpacing(16);
    row->addWidget(_picture);
    row->addSpacing(8);
    auto* outer = new QHBoxLayout;
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The stretch factors share the width 60 to 40: of 1000 free pixels the steps and the picture
    // get about 600, unless their minimum sizes ask for more.
    outer->addLayout(row, 60);
    outer->addStretch(40);

    _kitNumber = new QLineEdit(this);
    // The validator matches the whole text, so the pattern needs no anchors. "123-AB12cd34" is
    // acceptable, "123-AB" is an unfinished entry that may still be typed on, and a letter among
    // the first three characters is refused as it is typed. As a child of the line, the validator
    // is deleted with it.
    _validator = new QRegularExpressionValidator(QRegularExpression(kKitNumberPattern), _kitNumber);
    _kitNumber->setValidator(_validator);
    // The line and the button start disabled; GetStatusInfos opens them once a report says the
    // printer is on.
    _kitNumber->setEnabled(false);
    _validate = new NuvQPushButton(this, kContext, kValidate);
    _validate->setObjectName(QStringLiteral("settingButton"));
    _validate->setEnabled(false);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(2, 1);
    grid->addWidget(new NuvQLabel(this, kEnterSerial, kContext), 0, 0, Qt::AlignCenter);
    grid->addWidget(_kitNumber, 0, 1, Qt::AlignCenter);
    grid->addWidget(_validate, 1, 1, Qt::AlignCenter);
    auto* entry = new QVBoxLayout;
    entry->addLayout(grid);

    _kitRefusal = new QFrame(this);
    _kitRefusal->setObjectName(QStringLiteral("wizardMessageWarning"));
    auto* refusalIcon = new QLabel(_kitRefusal);
    refusalIcon->setPixmap(warningPicture(20));
    refusalIcon->setAttribute(Qt::WA_TranslucentBackground);
    refusalIcon->setObjectName(QStringLiteral("iconTypeLabel"));
    _kitRefusalLabel = new NuvQLabel(_kitRefusal, kKitRefused, kContext);
    _kitRefusalLabel->setObjectName(QStringLiteral("wizardMessageLabel"));
    _kitRefusalLabel->setWordWrap(true);
    auto* refusalRow = new QHBoxLayout(_kitRefusal);
    refusalRow->addWidget(refusalIcon, 0, Qt::AlignTop);
    refusalRow->addWidget(_kitRefusalLabel, 1, Qt::AlignTop);
    entry->addSpacing(8);
    entry->addWidget(_kitRefusal);
    _kitRefusal->hide();

    mainLayout()->addLayout(outer);
    mainLayout()->addSpacing(8);
    mainLayout()->addLayout(entry);

    // Without the warranty the cleaning label, both buttons and the cleaning warning stay null for
    // the life of the block. Code that uses them has to test for null, as the constructor,
    // GetStatusInfos and adjustButtonsSizes do.
    if (!handler.hasPrintHeadWarranty()) {
        return;
    }
    _cleaningLabel = new NuvQLabel(this, kCleaningLabel, kContext);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    if (handler.hasAdvancedCleaning()) {
        _advancedCleaning = new NuvQPushButton(this, kContext, kAdvancedCleaning);
        _advancedCleaning->setObjectName(QStringLiteral("settingButton"));
        buttons->addWidget(_advancedCleaning);
        buttons->addSpacing(16);
    }
    _regularCleaning = new NuvQPushButton(this, kContext, kRegularCleaning);
    _regularCleaning->setObjectName(QStringLiteral("settingButton"));
    buttons->addWidget(_regularCleaning);
    buttons->addStretch(1);
    entry->addWidget(_cleaningLabel);
    entry->addSpacing(8);
    entry->addLayout(buttons);

    _cleaningWarning = new QFrame(this);
    _cleaningWarning->setObjectName(QStringLiteral("pageMessageWarning"));
    auto* icon = new QLabel(_cleaningWarning);
    icon->setPixmap(warningPicture(20));
    icon->setAttribute(Qt::WA_TranslucentBackground);
    icon->setObjectName(QStringLiteral("iconTypeLabel"));
    // The first entry is the pattern and is not translated itself; the two translated sentences
    // take the places of %1 and %2, one per line.
    auto* warning = new NuvQLabel(_cleaningWarning,
                                  {{TranslationTuple::PlainText, QStringLiteral("%1\n%2")},
                                   {TranslationTuple::TranslatedKey, QString::fromLatin1(kWarning1)},
                                   {TranslationTuple::TranslatedKey, QString::fromLatin1(kWarning2)}},
                                  kContext);
    warning->setObjectName(QStringLiteral("wizardMessageLabel"));
    warning->setWordWrap(true);
    auto* warningRow = new QHBoxLayout(_cleaningWarning);
    warningRow->addWidget(icon, 0, Qt::AlignTop);
    warningRow->addWidget(warning, 1, Qt::AlignTop);
    mainLayout()->addWidget(_cleaningWarning);
    _cleaningWarning->hide();
}

// Raises the minimum width of the cleaning buttons to their current size hint, so that the layout
// does not squeeze their texts. The hint depends on text and style, hence the repeated calls after
// a translation, an edit or a status report.
void PrintHeadReplacement::adjustButtonsSizes()
{
    for (NuvQPushButton* button : {_advancedCleaning, _regularCleaning}) {
        if (button != nullptr) {
            button->setMinimumWidth(button->sizeHint().width());
        }
    }
}

void PrintHeadReplacement::translateUi()
{
    adjustButtonsSizes();
}

bool PrintHeadReplacement::isKitNumberComplete() const
{
    // validate() takes the text and the position by reference and may change them, so it gets
    // local copies. Acceptable means the full pattern: "123-AB12cd3", one character short, is only
    // Intermediate and gives false.
    QString text = _kitNumber->text();
    int position = 0;
    return _validator->validate(text, position) == QValidator::Acceptable;
}

// The argument is not needed, since isKitNumberComplete reads the line itself. Edits can only come
// from an enabled line, so the printer's state is not tested again here.
void PrintHeadReplacement::lineEditEnableButton(const QString& text)
{
    (void)text;
    _validate->setEnabled(isKitNumberComplete());
    adjustButtonsSizes();
}

void PrintHeadReplacement::GetStatusInfos(const GenericInfos& gi)
{
    // The cast is unchecked: it relies on this slot being connected to IT_StatusInfos alone.
    const auto& status = static_cast<const StatusInfos&>(gi);
    _printerOff = status.isPrinterOFF();
    _kitNumber->setEnabled(!_printerOff);
    // A report can arrive in the middle of typing, so the entry is judged again: with the printer
    // on and "123-" in the line, Validate stays disabled.
    _validate->setEnabled(!_printerOff && isKitNumberComplete());
    // A cleaning that is due counts only while the printer is on. When it goes off, the buttons
    // are disabled and the warning disappears, and both come back with the next report that still
    // asks for a cleaning.
    const bool cleaningDue = status.isCleanLastOutwarranty() && !_printerOff;
    // The list type is spelled out because the label and the buttons have different pointer types,
    // from which a common one could not be deduced.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{_cleaningLabel, _regularCleaning, _advancedCleaning}) {
        if (widget != nullptr) {
            widget->setEnabled(cleaningDue);
        }
    }
    if (_cleaningWarning != nullptr) {
        _cleaningWarning->setVisible(cleaningDue);
    }
    adjustButtonsSizes();
}

// Takes the text as it stands, relying on Validate being enabled only for a complete number. A
// refusal left from an earlier try is hidden first, so the warning always belongs to the latest
// result.
void PrintHeadReplacement::updatePKN()
{
    _kitRefusal->hide();
    auto* command = new SendCmdSetPKN;
    command->_printHeadNumber = _kitNumber->text();
    // The command goes with its result, even once the block has gone.
    connect(command, &SendCmdSetPKN::commandResultDone, command, &QObject::deleteLater);
    connect(command, &SendCmdSetPKN::commandResultDone, this, &PrintHeadReplacement::setPKNCommandResult);
    emit sendCommandSetPkn(command);
}

// Sends the restart without waiting for it. The result only tells whether the command went
// through; the end of the restart itself is seen by the wake-up signal.
void PrintHeadReplacement::sendRestart()
{
    auto* command = new SendCmdRestartPrinter;
    connect(command, &SendCmdRestartPrinter::commandResultDone, command, &QObject::deleteLater);
    connect(command, &SendCmdRestartPrinter::commandResultDone, this,
            &PrintHeadReplacement::restartPrinterCommandResult);
    emit sendCommandRestartPrinter(command);
}

void PrintHeadReplacement::setPKNCommandResult(SendCmdSetPKN* command)
{
    if (command == nullptr) {
        return;
    }
    if (command->_commandSucceeded) {
        // With the warranty, the restart waits for the user's choice; at this point the number is
        // already stored. Cancel therefore undoes nothing: it leaves out the restart and keeps the
        // number in the line.
        if (_hasWarranty) {
            auto* dialog = new WindowedDialog(this, false, false, false, false);
            dialog->setWindowFlags(dialog->windowFlags() | Qt::Dialog);
            dialog->setModal(true);
            auto* confirmation = new RestartPrinterControlWidget(nullptr);
            dialog->addWidget(confirmation);
            _confirmationDialog = dialog;
            _confirmationWidget = confirmation;
            // Runs inside a signal of the confirmation itself, so the widgets are deleted later
            // and not on the spot. The two pointers are captured by value and the members are
            // reset only if they still point to this dialog; otherwise a newer confirmation would
            // be lost from view.
            const auto forget = [this, dialog, confirmation] {
                dialog->close();
                dialog->deleteLater();
                confirmation->deleteLater();
                if (_confirmationDialog == dialog) {
                    _confirmationDialog = nullptr;
                    _confirmationWidget = nullptr;
                }
            };
            connect(confirmation, &RestartPrinterControlWidget::cancelClicked, this, forget);
            // The confirmation is closed before the progress window opens, so the two modal
            // windows do not stand on top of each other.
            connect(confirmation, &RestartPrinterControlWidget::continueClicked, this, [this, forget] {
                sendRestart();
                forget();
                createAndDisplayProgress(this);
            });
            dialog->display();
        } else {
            sendRestart();
            createAndDisplayProgress(this);
        }
    } else {
        // Nothing follows a kit number the printer did not store; the line
        // keeps it for another try.
        _kitRefusal->show();
    }
    command->deleteLater();
}

void PrintHeadReplacement::createAndDisplayProgress(QWidget* parent)
{
    // One wait at a time: a second call keeps the window already shown and does not start the time
    // limit again.
    if (_progressDialog != nullptr) {
        return;
    }
    _progressDialog = new WindowedDialog(parent, false, false, false, false);
    _progressDialog->setObjectName(QStringLiteral("progressDialog"));
    _progressDialog->setWindowFlags(_progressDialog->windowFlags() | Qt::Dialog);
    _progressDialog->setModal(true);
    _progressWidget = new NuvProgressWidget(true, 0, 100, false, nullptr);
    _progressDialog->addWidget(_progressWidget);
    _progressDialog->display();
    // The printer may never come back (or its wake-up never be seen): the
    // wait has a limit.
    _wakeUpTimer->start();
}

void PrintHeadReplacement::restartPrinterCommandResult(SendCmdRestartPrinter* command)
{
    if (command == nullptr) {
        return;
    }
    // Success does not close the window, since the printer still has to come back. If either flag
    // is false, no restart is to be expected, and waiting for the full limit would only block the
    // user.
    if (!command->_commandSucceeded || !command->_commandSent) {
        closeAndDeleteProgressDialog();
    }
    command->deleteLater();
}

void PrintHeadReplacement::onWakeUpLimit()
{
    // A timeout that finds no window has nothing to end and must not log a missing wake-up.
    if (_progressDialog == nullptr) {
        return;
    }
    managerLog(Poco::Message::PRIO_WARNING,
               QStringLiteral("[PrintHeadReplacement] No wake-up of the printer within ") +
                   QString::number(kWakeUpLimit.count()) + QStringLiteral(" s, the wait ends"));
    closeAndDeleteProgressDialog();
}

// Common end of the wait for a wake-up, a failed restart command and the time limit. The test for
// null makes repeated calls harmless and keeps a wake-up outside a wait from erasing a number
// being typed.
void PrintHeadReplacement::closeAndDeleteProgressDialog()
{
    if (_progressDialog == nullptr) {
        return;
    }
    // Stopped first, so that the limit of this wait cannot run on into a later one.
    _wakeUpTimer->stop();
    _progressDialog->close();
    _progressWidget->deleteLater();
    _progressDialog->deleteLater();
    // Reset at once although the widgets are deleted later: a null _progressDialog is what lets
    // createAndDisplayProgress open a new window.
    _progressWidget = nullptr;
    _progressDialog = nullptr;
    _kitNumber->clear();
    // clear() does not emit textEdited, so Validate would otherwise stay enabled over an empty
    // line.
    _validate->setEnabled(false);
}
