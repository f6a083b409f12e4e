/*
 * Builds the content of the technical test-card dialog and carries one print request from its
 * button to the printer's answer. The constructor builds the widgets, fills in their texts, wires
 * the buttons and then looks for the printer's command handler. A click on "Print" emits a new
 * command object through a signal and asks for the dialog to close; the answer comes back later
 * through the command's own signal. The command therefore has to outlive the click, and it is
 * released on its answer, not by the dialog.
 */
#include "TechnicalCardWidget.h"

#include "DeviceHandler.h"
#include "GraphicalCardWidget.h"
#include "InfosHandler.h"
#include "ManagerLog.h"
#include "NuvTranslatedControls.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

constexpr const char* kContext = "TechnicalCardWidget";
// QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves the English source in
// place. The lookup happens at run time with kContext, so the context written in each macro has to
// stay equal to kContext or the translation is not found.
constexpr const char* kTitle = QT_TRANSLATE_NOOP("TechnicalCardWidget", "Technical test card printing");
constexpr const char* kCancel = QT_TRANSLATE_NOOP("TechnicalCardWidget", "Cancel");
constexpr const char* kPrint = QT_TRANSLATE_NOOP("TechnicalCardWidget", "Print");
constexpr const char* kDescription =
    QT_TRANSLATE_NOOP("TechnicalCardWidget", "Technical test cards are used to print and check technical "
                                             "information about the printer and printouts (serial number, "
                                             "firmware version, cleaning information, offset, etc.).");

} // namespace

TechnicalCardWidget::TechnicalCardWidget(DeviceHandler& handler, QWidget* parent)
    : ConnectedQWidget(handler, parent)
{
    // The order matters: translateUi returns without doing anything while _title is null, and
    // setInternalConnections needs both buttons to exist.
    setupWidget();
    translateUi();
    setInternalConnections();
    InfosHandler* command =
        handler.getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_SendCmdPrintTechnicalTestcard);
    // The cast gives null both for a missing handler and for one of another kind. _hasCommand then
    // stays false and _printCard creates no command at all.
    if (qobject_cast<NotCachedInfosHandler*>(command) != nullptr) {
        connect(this, &TechnicalCardWidget::printTechicalTestCard, command, &InfosHandler::sendCommand);
        _hasCommand = true;
    }
}

void TechnicalCardWidget::setupWidget()
{
    QVBoxLayout* main = addMainVLayout();
    setObjectName(QStringLiteral("technicalCardDialog"));
    main->setContentsMargins(16, 4, 16, 6);
    _title = new QLabel;
    _title->setObjectName(QStringLiteral("GraphicalCardTitle"));
    _picture = new QLabel;
    _picture->setPixmap(QPixmap(QStringLiteral(":/images/card/technical_test_card.png")));
    _picture->setScaledContents(false);
    auto* pictureRow = new QHBoxLayout;
    pictureRow->addStretch();
    pictureRow->addWidget(_picture);
    pictureRow->addStretch();
    // The label receives its source text together with the context, so translateUi sets the title
    // and the buttons but not this text.
    _description = new NuvQLabel(this, kDescription, kContext);
    _description->setObjectName(QStringLiteral("GraphicalCardText"));
    _description->setWordWrap(true);
    _description->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    _cancel = new QPushButton;
    _cancel->setObjectName(QStringLiteral("wizardQuitButton"));
    _cancel->setProperty("highlight", false);
    _print = new QPushButton;
    _print->setObjectName(QStringLiteral("wizardFinishButton"));
    _print->setProperty("highlight", true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(_cancel);
    buttons->addSpacing(12);
    buttons->addWidget(_print);
    main->addWidget(_title);
    main->addSpacing(16);
    main->addWidget(_description);
    main->addSpacing(12);
    main->addLayout(pictureRow);
    main->addSpacing(16);
    main->addLayout(buttons);
}

void TechnicalCardWidget::translateUi()
{
    // Lets a call made before setupWidget pass without touching labels and buttons that are not
    // there yet.
    if (_title == nullptr) {
        return;
    }
    _title->setText(QCoreApplication::translate(kContext, kTitle));
    _cancel->setText(QCoreApplication::translate(kContext, kCancel));
    _print->setText(QCoreApplication::translate(kContext, kPrint));
}

void TechnicalCardWidget::setInternalConnections()
{
    connect(_cancel, &QPushButton::clicked, this, &TechnicalCardWidget::_closeDialog);
    connect(_print, &QPushButton::clicked, this, &TechnicalCardWidget::_printCard);
}

void TechnicalCardWidget::_closeDialog()
{
    emit closeTechnicalCardDialog();
}

void TechnicalCardWidget::_printCard()
{
    // Without a command handler nobody would answer nor release the command.
    if (_hasCommand) {
        auto* command = new SendCmdPrintTechnicalTestcard;
        // With this widget as the context object, Qt drops the connection when the widget is
        // destroyed, so a late answer cannot call into a deleted dialog. Both connections are made
        // before the emit, so an answer given during the emit is not missed.
        connect(command, &SendCmdPrintTechnicalTestcard::commandResultDone, this,
                [this](SendCmdPrintTechnicalTestcard* done) { _printTestResult(done); });
        // Released with its answer even when the dialog is gone by then.
        connect(command, &SendCmdPrintTechnicalTestcard::commandResultDone, command, &QObject::deleteLater);
        emit printTechicalTestCard(command);
    }
    // Emitted whether or not a command went out; the dialog does not wait for the printer.
    emit closeTechnicalCardDialog();
}

void TechnicalCardWidget::_printTestResult(GenericInfos* genericInfos)
{
    auto* command = qobject_cast<SendCmdPrintTechnicalTestcard*>(genericInfos);
    if (command == nullptr) {
        return;
    }
    const bool printed = command->_commandSucceeded;
    // deleteLater only schedules the deletion for the event loop, so _commandSent can still be
    // read below. A plain delete here would destroy the object while it is still emitting its
    // signal.
    command->deleteLater();
    if (!printed) {
        managerLog(
            Poco::Message::PRIO_WARNING,
            QStringLiteral("The printer did not print the technical test card (%1)")
                .arg(command->_commandSent ? QStringLiteral("it refused") : QStringLiteral("no answer")));
        testcards::showError(this, _errorDialog, "The test card was not printed",
                             "The printer did not print the technical test card. Check the printer, then try "
                             "again.",
                             kContext);
    }
    // Reports success and failure alike, but not an object of another type, which has already
    // returned above.
    emit printFinished(printed);
}
