/*
 * Builds a picker of test-card pictures and prints the picked one on a worker thread. setupWidget
 * makes one pane per template, keyed by its position in the handler's list, and that key is the
 * value stored as a setting and used to look up the name at print time. The Get slots fill in
 * printer name, choice and paper size from device deliveries, and _printCard copies what it needs
 * of that state into the job. _busy is set there and cleared in _printDone, so one job runs at a
 * time.
 */
#include "GraphicalCardWidget.h"

#include "DeviceHandler.h"
#include "ErrorMessageWidget.h"
#include "FlowLayout.h"
#include "ImagePane.h"
#include "ManagerLog.h"
#include "NuvTranslatedControls.h"

#include <nuvcommon/WindowedDialog.h>
#include <nuvmanager/NuvPrintTool.h>

#include <QBoxLayout>
#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>

namespace {

constexpr const char* kContext = "GraphicalCardWidget";

} // namespace

namespace testcards {

// The caller's pointer is the cache: null means build, anything else means show again. Title and
// text are read only while building, so a later call with other texts shows the first ones; use a
// separate pointer for each message.
void showError(QWidget* owner, WindowedDialog*& dialog, const char* title, const char* text,
               const char* context)
{
    if (dialog == nullptr) {
        dialog = new WindowedDialog(owner, false, false, false, false);
        dialog->setWindowFlags(dialog->windowFlags() | Qt::Dialog);
        dialog->setModal(true);
        auto* message = new ErrorMessageWidget(title, text, context, ErrorMessageWidget::Ok);
        QObject::connect(message, &ErrorMessageWidget::ok, dialog, &QDialog::close);
        dialog->addWidget(message);
    }
    dialog->display();
}

} // namespace testcards

const QMap<GenericInfos::InfosType, int> GraphicalCardWidget::_requestedSettings = {
    {GenericInfos::IT_DeviceOfflineInfos, 5},
    {GenericInfos::IT_GraphicalTestCardSettingInfos, 7},
    {GenericInfos::IT_PaperSizeSettingInfos, 5},
    {GenericInfos::IT_RibbonInfos, 5},
};

// setupWidget has to run first, because it creates the buttons and panes that the connections
// below need. The watcher is connected before a future is ever set, so the end of even a very
// short job is reported.
GraphicalCardWidget::GraphicalCardWidget(DeviceHandler& handler, QWidget* parent)
    : ConnectedQWidget(handler, parent), _handler(handler)
{
    setupWidget();
    setConnections(_requestedSettings);
    connect(_cancel, &QPushButton::clicked, this, &GraphicalCardWidget::_closeDialog);
    connect(_print, &QPushButton::clicked, this, &GraphicalCardWidget::_printCard);
    for (ImagePane* pane : std::as_const(_panes)) {
        connect(pane, &ImagePane::imagePaneSelected, this, &GraphicalCardWidget::_onSelectedCard);
    }
    connect(&_printing, &QFutureWatcher<bool>::finished, this, &GraphicalCardWidget::_printDone);
}

GraphicalCardWidget::~GraphicalCardWidget() = default;

QPushButton* GraphicalCardWidget::printButton() const
{
    return _print;
}

QPushButton* GraphicalCardWidget::cancelButton() const
{
    return _cancel;
}

void GraphicalCardWidget::setupWidget()
{
    QVBoxLayout* main = addMainVLayout();
    setObjectName(QStringLiteral("graphicalCardDialog"));
    main->setContentsMargins(12, 0, 0, 6);
    setMinimumWidth(910);
    _panes.clear();
    auto* cards = new FlowLayout(0, 0, 14);
    auto* buttons = new QHBoxLayout;

    _title = new NuvQLabel(this, "Choice of template to print", "");
    _title->setObjectName(QStringLiteral("GraphicalCardTitle"));
    _text = new NuvQLabel(this, "Please select a card template to print:", "");
    _text->setObjectName(QStringLiteral("GraphicalCardText"));
    auto* textRow = new QHBoxLayout;
    textRow->setContentsMargins(4, 0, 0, 0);
    textRow->setSpacing(0);
    textRow->addWidget(_text);

    // The index i becomes the pane's key, the stored setting and the index into
    // getGraphicalCards() in _printCard. Reordering or filtering the panes here without the same
    // change there would print a different card from the one shown.
    for (int i = 0; i < _handler.getGraphicalCards().size(); ++i) {
        const QString name = _handler.getGraphicalCards().at(i);
        // A blank text: the pane keeps a text row under the picture.
        auto* pane =
            new ImagePane(this, QPixmap(QStringLiteral(":/images/card/") + name + QStringLiteral(".png")),
                          false, " ", false, true, ImagePane::FixedHeight);
        pane->setIsSelectable(true);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(pane);
        row->addSpacing(12);
        auto* container = new QWidget;
        container->setLayout(row);
        cards->addWidget(container);
        _panes.insert(i, pane);
    }

    _cancel = new NuvQPushButton(this, kContext, "Cancel", true);
    _cancel->setObjectName(QStringLiteral("wizardQuitButton"));
    _cancel->setProperty("highlight", false);
    _print = new NuvQPushButton(this, kContext, "Print", true);
    _print->setObjectName(QStringLiteral("wizardFinishButton"));
    _print->setProperty("highlight", true);
    buttons->addStretch();
    buttons->addWidget(_cancel);
    buttons->addSpacing(16);
    buttons->addWidget(_print);
    buttons->addSpacing(16);

    main->addWidget(_title);
    main->addSpacing(10);
    main->addLayout(textRow);
    main->addSpacing(12);
    main->addLayout(cards);
    main->addStretch();
    main->addSpacing(16);
    main->addLayout(buttons);
}

void GraphicalCardWidget::GetDeviceOfflineInfos(const GenericInfos& infos)
{
    // The casts in these Get slots are unchecked, so each slot relies on being handed the infos
    // class it names.
    _printerName = static_cast<const DeviceOfflineInfos&>(infos).name();
}

void GraphicalCardWidget::GetGraphicalTestCard(const GenericInfos& infos)
{
    // The stored choice is shown, not sent back.
    _selected = static_cast<const IntSettingInfos&>(infos)._value;
    _showSelectedCard();
}

void GraphicalCardWidget::GetRibbonInfos(const GenericInfos& infos)
{
    const auto& ribbon = static_cast<const RibbonInfos&>(infos);
    _ribbonType = ribbon.type();
    _mono = ribbon.isMono();
}

void GraphicalCardWidget::GetPaperSize(const GenericInfos& infos)
{
    const auto& paper = static_cast<const EnumSettingInfos&>(infos);
    // An entry that is present and false takes the default value once and is then set to true, so
    // the next delivery takes the current value. A missing entry reads as true and takes the
    // current value at once.
    if (!_initializedSettings.value(GenericInfos::IT_PaperSizeSettingInfos, true)) {
        _paperSize = paper._enumDefaultValue;
        _initializedSettings[GenericInfos::IT_PaperSizeSettingInfos] = true;
    } else {
        _paperSize = paper._enumValue;
    }
}

void GraphicalCardWidget::_onSelectedCard(ImagePane* ip)
{
    // A pane that is not in the map falls back to template 0.
    _selected = _panes.key(ip, 0);
    _changeSelectedCard();
}

void GraphicalCardWidget::_showSelectedCard()
{
    // Every pane is set, not just the new one, so the former choice loses its mark. A value
    // without a pane, such as the initial -1, leaves them all unmarked.
    for (auto it = _panes.cbegin(); it != _panes.cend(); ++it) {
        it.value()->setSelected(it.key() == _selected);
    }
}

// This is the path of the operator's click. A stored choice coming from the device goes to
// _showSelectedCard directly, so it is not written back.
void GraphicalCardWidget::_changeSelectedCard()
{
    _showSelectedCard();
    emit SetGraphicalTestCard(NuvVariant(_selected));
}

void GraphicalCardWidget::_printCard()
{
    const QStringList names = _handler.getGraphicalCards();
    // With 4 templates, 0 to 3 pass, while -1 and 4 are refused. The check comes before
    // names.at(), which requires a valid index.
    if (_selected < 0 || _selected >= names.size()) {
        // No template chosen yet, or a choice made on another model.
        managerLog(Poco::Message::PRIO_WARNING,
                   QStringLiteral("No test card printed on `%1`: template %2 is not "
                                  "one of the model's %3")
                       .arg(_printerName)
                       .arg(_selected)
                       .arg(names.size()));
        emit closeGraphicalCardDialog();
        return;
    }
    if (_busy) {
        return;
    }
    _busy = true;
    _print->setEnabled(false);
    // The job gets copies of these values and no pointer to the widget, so the worker thread never
    // touches members that the GUI thread may change. A new copies count set during the job
    // applies to the next print.
    const QString printer = _printerName;
    const QString name = names.at(_selected);
    const int count = copies;
    const auto paper = static_cast<nuvara::PaperSize>(_paperSize);
    _printing.setFuture(QtConcurrent::run([printer, name, count, paper] {
        return NuvPrintTool::printCard(printer, name, count, nullptr, paper);
    }));
    emit printStarted();
    emit closeGraphicalCardDialog();
}

void GraphicalCardWidget::_printDone()
{
    // The watcher signals on the GUI thread once the job has ended, so result() does not wait here
    // and the widgets may be used.
    const bool printed = _printing.result();
    // The state is reset before printFinished is emitted, so a receiver that asks printing() gets
    // false and may start another card.
    _busy = false;
    _print->setEnabled(true);
    if (!printed) {
        testcards::showError(this, _errorDialog, "The test card was not printed",
                             "The printer's queue did not take the test card. Check that the printer is "
                             "connected, then try again.",
                             kContext);
    }
    emit printFinished(printed);
}

void GraphicalCardWidget::_closeDialog()
{
    emit closeGraphicalCardDialog();
}
