/*
 * Runs a cycle of read, edit, write and read-back between four spin boxes and the printer. The
 * first device record draws the base card and starts the reads; a status record that shows the
 * printer coming on starts them again. Each successful read fills the boxes and then redraws the
 * value picture from them. Start position and line counts travel as separate commands with the
 * same steps and a pending flag each. updateButtonsState derives the enabled controls and the
 * progress dialog from those flags, the power state and the print state, so it is called after
 * each change to them.
 */
#include "OffsetSettingsWidget.h"

#include "DeviceHandler.h"
#include "InfosClasses.h"
#include "InfosHandler.h"
#include "NuvQSpinBox.h"
#include "NuvTranslatedControls.h"
#include "OffsetSpinBox.h"

#include <nuvcommon/NuvProgressWidget.h>
#include <nuvcommon/WindowedDialog.h>
#include <nuvmanager/NuvPrintTool.h>

#include <QAbstractButton>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

#include <algorithm>
#include <cmath>

using G = GenericInfos;

namespace {

// The preview's width in pixels. Both card sizes have the same proportions, so 1016 x 648 and 2032
// x 1296 both come out at about 280 x 179.
constexpr int kLabelWidth = 280;
// 72 dots per inch in QImage's unit: 72 / 0.0254 is 2834.6, rounded up.
constexpr int kCardDotsPerMeter = 2835;
const QColor kArrowColour(35, 65, 100);

int floorOf(double value)
{
    return static_cast<int>(std::floor(value));
}

// The bold font of the card's texts.
void useCardFont(QPainter& painter, bool retransfer)
{
    // Weight and size change, the family stays the painter's own. drawCard and annotatedCard both
    // call this before cardLines, which measures with the painter's font; without it the two would
    // place the texts differently.
    QFont font = painter.font();
    font.setWeight(QFont::Bold);
    font.setPointSize(retransfer ? 68 : 34);
    painter.setFont(font);
}

// An arrow of the card: four squares at its start, the shaft and a
// triangle at its end; a two-ended one also has a triangle at the start of
// its shaft and four squares at its end point. Horizontal when yFrom is yTo.
void drawArrow(QPainter& painter, int xFrom, int xTo, int yFrom, int yTo, bool bothEnds, bool retransfer)
{
    const bool horizontal = yFrom == yTo;
    // The arrow's measure, doubled on the card that is twice as large. Square side, pen width,
    // shaft offset and triangle size all derive from it.
    const int u = retransfer ? 8 : 4;
    const int s = u;
    QPen pen(kArrowColour);
    pen.setWidth(u / 2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const auto squaresAt = [&](int x, int y) {
        for (int k = 0; k < 4; ++k) {
            // The squares are stacked across the arrow's direction, three sides apart: with s = 4
            // they start at 0, 12, 24 and 36 and cover 40 pixels.
            if (horizontal) {
                painter.drawRect(x, y + 3 * k * s, s, s);
            } else {
                painter.drawRect(x + 3 * k * s, y, s, s);
            }
        }
    };
    squaresAt(xFrom, yFrom);
    // Moves the shaft to about the middle of the row of squares: 5.25 * 4 = 21 in a row 40 pixels
    // wide.
    const int o = floorOf(5.25 * s);
    const int from = horizontal ? xFrom : yFrom;
    const int to = horizontal ? xTo : yTo;
    // A one-ended shaft starts just past the square, at from + 6 for u = 4. A two-ended one starts
    // at from + 10, because its triangle reaches back 2 * u = 8 pixels and has to stay clear of
    // the start, with its tip at from + 2.
    const int start = bothEnds ? floorOf(from + 2.5 * u) : floorOf(from + s + 0.5 * u);
    // The end triangle extends 2 * u beyond the shaft, so the shaft stops earlier: for u = 4 it
    // ends at to - 9 and the tip lies at to - 1, just before the squares a two-ended arrow has at
    // its end point.
    const int end = floorOf(to - 2.25 * u);
    // Points along the shaft: (along, across) into picture coordinates.
    const auto at = [&](int along, int across) {
        return horizontal ? QPoint(along, yFrom + o + across) : QPoint(xFrom + o + across, along);
    };
    painter.drawLine(at(start, 0), at(end, 0));
    painter.setBrush(kArrowColour);
    painter.drawPolygon(QPolygon({at(end, -u), at(end, u), at(end + 2 * u, 0)}));
    if (bothEnds) {
        painter.drawPolygon(QPolygon({at(start, -u), at(start, u), at(start - 2 * u, 0)}));
        // The triangles are filled but the squares are outlines, so the brush is taken away again
        // before the second row of squares.
        painter.setBrush(Qt::NoBrush);
        if (horizontal) {
            squaresAt(xTo, yFrom);
        } else {
            squaresAt(xFrom, yTo);
        }
    }
    painter.setBrush(Qt::NoBrush);
}

QPixmap labelPixmap(const QImage& image)
{
    return QPixmap::fromImage(image.scaledToWidth(kLabelWidth, Qt::SmoothTransformation));
}

// The four lines of the two boxes: a label and, after it, its value.
struct CardLine
{
    QString label;
    // The y of the text's baseline, not of its top, as QPainter::drawText expects with a point.
    int baseline;
    int valueX;
};

struct CardLines
{
    // The font for the labels alone. It can be smaller than the painter's font, which the values
    // keep.
    QFont labelFont;
    // In the order X, NL, Y, NW, from the top of the card down. annotatedCard lists its values in
    // the same order, so the two change together.
    CardLine lines[4];
};

// The lines in the language shown. A value starts at its column, or past
// the end of a longer label; where the longest label and the widest value
// would reach the arrows at the boxes' right, the labels take a smaller
// font. drawCard and annotatedCard both lay them out here, so that a value
// never covers its label.
CardLines cardLines(QPainter& painter, bool retransfer)
{
    // Must agree with the unit and width in drawCard (4 * 12 = 48, or 4 * 24 = 96), or the values
    // would miss the labels and boxes of the base picture.
    const int unit = retransfer ? 96 : 48;
    const int width = retransfer ? 2032 : 1016;
    const int textX = floorOf(2.25 * unit);
    const int column = 14 * unit;
    // The arrows of both boxes start at this x; a quarter unit stays free
    // before them.
    const int limit = floorOf(width - 4.45 * unit) - unit / 4;
    // Starts with the full card font and every value at the common column; the steps below shrink
    // the font and move values only where a label needs it.
    CardLines card{
        painter.font(),
        {{OffsetSettingsWidget::tr("Print start position (X):"), floorOf(6.25 * unit), column},
         {OffsetSettingsWidget::tr("Number of horizontal lines (Nl):"), floorOf(7.5 * unit), column},
         {OffsetSettingsWidget::tr("Print start position (Y):"), floorOf(9.25 * unit), column},
         {OffsetSettingsWidget::tr("Number of vertical lines (Nw):"), floorOf(10.5 * unit), column}}};
    // Measured on the card's own 72 dots per inch, as the texts are drawn.
    const QFontMetrics valueMetrics(painter.font(), painter.device());
    // The spin boxes take four digits at most.
    const int valueWidth = valueMetrics.horizontalAdvance(QStringLiteral("0000"));
    const int gap = valueMetrics.horizontalAdvance(QLatin1Char(' '));
    // Measures again with the current label font at each call, so the loop below sees the effect
    // of each smaller size.
    const auto widestLabel = [&card, &painter] {
        const QFontMetrics metrics(card.labelFont, painter.device());
        int widest = 0;
        for (const CardLine& line : card.lines) {
            widest = std::max(widest, metrics.horizontalAdvance(line.label));
        }
        return widest;
    };
    // Half the card font is the lower bound: 17 points for 34. The loop ends there even if the
    // text is still too wide, so it cannot reach a size of zero.
    const int smallest = card.labelFont.pointSize() / 2;
    // On the small card the text starts at 108 and the limit is 802 - 12 = 790, so the widest
    // label, the gap and four digits have 682 pixels between them. The font loses a point at a
    // time until they fit.
    while (textX + widestLabel() + gap + valueWidth > limit && card.labelFont.pointSize() > smallest) {
        card.labelFont.setPointSize(card.labelFont.pointSize() - 1);
    }
    const QFontMetrics labelMetrics(card.labelFont, painter.device());
    for (CardLine& line : card.lines) {
        // Decided line by line: with textX 108, a gap of 10 and a label 600 wide the value goes to
        // 718 instead of column 672, while a label 300 wide leaves it at 672.
        line.valueX = std::max(column, textX + labelMetrics.horizontalAdvance(line.label) + gap);
    }
    return card;
}

} // namespace

// The records this block listens to. The device record is dropped again after its first use; the
// status record stays connected.
const QMap<G::InfosType, int> OffsetSettingsWidget::_requestedSettings = {
    {G::IT_DeviceInfos, 1},
    {G::IT_StatusInfos, 1},
};

OffsetSettingsWidget::OffsetSettingsWidget(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, nullptr, parent), _handler(&handler)
{
    setObjectName(QStringLiteral("offsetAdjustmentWidget"));
    _advancedOnly = 1;
    _unit = handler.isRetransfer() ? 96 : 48;
    // Has to come before any connection, because the slots below use the boxes and buttons it
    // creates.
    setupWidget();
    setConnections(_requestedSettings);
    const InfosHandlerContainer& handlers = handler.getInfosHandlerContainer();
    InfosHandler* position = handlers.getInfosHandler(G::IT_SendCmdPrintStartPosition);
    // qobject_cast gives null both for a null pointer and for a handler of another class, so one
    // test covers both cases before connecting.
    if (qobject_cast<NotCachedInfosHandler*>(position) != nullptr) {
        connect(this, &OffsetSettingsWidget::sendPrintStartPosition, position, &InfosHandler::sendCommand);
    }
    InfosHandler* lines = handlers.getInfosHandler(G::IT_SendCmdPrintedLines);
    if (qobject_cast<NotCachedInfosHandler*>(lines) != nullptr) {
        connect(this, &OffsetSettingsWidget::sendPrintedLines, lines, &InfosHandler::sendCommand);
    }
    // The four actions are tied to pressed, so they start when the button goes down, not when it
    // is released.
    connect(_newValues, &QAbstractButton::pressed, this, &OffsetSettingsWidget::setNewValues);
    connect(_previousValues, &QAbstractButton::pressed, this, &OffsetSettingsWidget::setPreviousValues);
    connect(_factoryValues, &QAbstractButton::pressed, this, &OffsetSettingsWidget::setDefaultValues);
    connect(_testCard, &QAbstractButton::pressed, this, &OffsetSettingsWidget::printTestCard);
    // Neither signal carries state into the block: updateButtonsState asks the handler itself
    // whether a print is running.
    connect(&handler, &DeviceHandler::onPrinterPrintStarted, this, &OffsetSettingsWidget::updateButtonsState);
    connect(&handler, &DeviceHandler::onPrinterPrintFinished, this,
            &OffsetSettingsWidget::updateButtonsState);
    // _printerOff starts as true, so the controls stay disabled until a status record reports a
    // printer that is on.
    updateButtonsState();
}

OffsetSettingsWidget::~OffsetSettingsWidget()
{
    closeAndDeleteProgressDialog();
}

void OffsetSettingsWidget::setupWidget()
{
    _cardLabel = new QLabel(this);
    _cardLabel->setObjectName(QStringLiteral("cardViewParameters"));
    // Created in the order of the enum values, which are also the indexes into _boxes everywhere
    // else.
    for (int type = 0; type < 4; ++type) {
        _boxes[type] = new OffsetSpinBox(static_cast<OffsetSpinBox::Type>(type), _handler, this);
    }
    // The boxes exist on every printer, so the layout and spinValue need no special case. Where
    // there are no line counts they are disabled here, and updateButtonsState leaves them alone.
    if (!_handler->hasPrintAreaLines()) {
        _boxes[OffsetSpinBox::LinesNL]->setEnabled(false);
        _boxes[OffsetSpinBox::LinesNW]->setEnabled(false);
    }
    const auto button = [this](const char* key, const char* name) {
        auto* made = new NuvQPushButton(this, key);
        made->setObjectName(QString::fromLatin1(name));
        made->setProperty("settingButton", true);
        return made;
    };
    _newValues = button("QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NewValuesBtn", "saveNewValues");
    _testCard = button("QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_TestCardBtn", "printTestCard");
    _previousValues = button("QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_RestorePreviousValuesBtn",
                             "restorePreviousValues");
    _factoryValues = button("QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_RestoreFactoryValuesBtn",
                            "restoreFactoryValues");

    // The boxes stand around the card: Y above, X on the left, NL on the right, NW below. The
    // empty column 3 and row 3 take the spare space and keep the group together at the top left.
    auto* values = new QGridLayout();
    values->addWidget(_boxes[OffsetSpinBox::StartPositionY], 0, 1);
    values->addWidget(_boxes[OffsetSpinBox::StartPositionX], 1, 0);
    values->addWidget(_cardLabel, 1, 1);
    values->addWidget(_boxes[OffsetSpinBox::LinesNL], 1, 2);
    values->addWidget(_boxes[OffsetSpinBox::LinesNW], 2, 1);
    values->setColumnStretch(3, 1);
    values->setRowStretch(3, 1);

    auto* buttons = new QGridLayout();
    buttons->addWidget(_newValues, 0, 1);
    buttons->addWidget(_testCard, 0, 2);
    buttons->addWidget(_previousValues, 1, 1);
    buttons->addWidget(_factoryValues, 1, 2);
    // Column 0 holds no button; its width indents both rows.
    buttons->setColumnMinimumWidth(0, 28);
    buttons->setColumnMinimumWidth(1, 260);
    buttons->setColumnMinimumWidth(2, 260);
    buttons->setHorizontalSpacing(8);
    buttons->setVerticalSpacing(8);
    buttons->setColumnStretch(3, 1);
    buttons->setRowStretch(3, 1);

    auto* blockLayout = new QVBoxLayout();
    blockLayout->setSpacing(16);
    blockLayout->setContentsMargins(0, 8, 0, 0);
    blockLayout->addLayout(values);
    blockLayout->addLayout(buttons);
    mainLayout()->addLayout(blockLayout);
    mainLayout()->addStretch();
}

void OffsetSettingsWidget::GetDeviceInfos(const GenericInfos& infos)
{
    // Once: a record already on its way when the binding goes is ignored.
    const auto* device = dynamic_cast<const DeviceInfos*>(&infos);
    // _basePicture doubles as the mark that the first record has been handled.
    if (device == nullptr || _basePicture) {
        return;
    }
    _serialNumber = device->serialNumber();
    const bool retransfer = _handler->isRetransfer();
    // Made before the reads are sent, since updateCard draws nothing without a base picture.
    _basePicture = std::make_unique<QImage>(drawCard(_handler->getPrinterName(), _serialNumber, retransfer));
    _cardLabel->setPixmap(labelPixmap(*_basePicture));
    sendCmdPrintStartPosition(false);
    sendCmdPrintedLines(false);
    disconnectSetting(*_handler, G::IT_DeviceInfos);
}

void OffsetSettingsWidget::GetStatusInfos(const GenericInfos& infos)
{
    const auto* status = dynamic_cast<const StatusInfos*>(&infos);
    if (status == nullptr) {
        return;
    }
    const bool off = status->isPrinterOFF();
    // Reads on the change from off to on, not on each status record. As _printerOff starts as
    // true, the first record from a printer that is on counts as such a change.
    if (_printerOff && !off) {
        sendCmdPrintStartPosition(false);
        sendCmdPrintedLines(false);
    }
    // Set after the comparison above, which needs the old value; the refresh that follows then
    // works with the new one.
    _printerOff = off;
    updateButtonsState();
}

int OffsetSettingsWidget::spinValue(int type) const
{
    return _boxes[type]->spinBox()->value();
}

void OffsetSettingsWidget::setSpinValue(int type, int value)
{
    _boxes[type]->spinBox()->setValue(value);
}

void OffsetSettingsWidget::sendCmdPrintStartPosition(bool write)
{
    // A read carries the boxes' values as well, but its result is handled by what the command
    // holds when it comes back.
    auto* command = new SendCmdPrintStartPosition();
    command->_write = write;
    command->_x = spinValue(OffsetSpinBox::StartPositionX);
    command->_y = spinValue(OffsetSpinBox::StartPositionY);
    if (write) {
        // Raised before the refresh and before the command leaves, so the controls are already
        // locked while the write is under way. The flag stays up through the read-back, not just
        // until the write's answer.
        _positionWritePending = true;
    }
    updateButtonsState();
    // The command goes with its result, even once the block has gone.
    connect(command, &SendCmdPrintStartPosition::commandResultDone, command, &QObject::deleteLater);
    // With the block as receiver, Qt drops this connection when the block is destroyed, while the
    // deletion connected above still happens.
    connect(command, &SendCmdPrintStartPosition::commandResultDone, this,
            &OffsetSettingsWidget::getPrintStartPositionResult);
    // Emitted last, so that both connections are in place whenever the result arrives.
    emit sendPrintStartPosition(command);
}

void OffsetSettingsWidget::sendCmdPrintedLines(bool write)
{
    // Callers that read may call this on any printer. Nothing is created and no flag is raised
    // here, so no wait can start for an answer that would not come.
    if (!_handler->hasPrintAreaLines()) {
        return;
    }
    auto* command = new SendCmdPrintedLines();
    command->_write = write;
    command->_nl = spinValue(OffsetSpinBox::LinesNL);
    command->_nw = spinValue(OffsetSpinBox::LinesNW);
    if (write) {
        // Separate from the position's flag, because the two writes finish independently.
        _linesWritePending = true;
    }
    updateButtonsState();
    connect(command, &SendCmdPrintedLines::commandResultDone, command, &QObject::deleteLater);
    connect(command, &SendCmdPrintedLines::commandResultDone, this,
            &OffsetSettingsWidget::getPrintedLinesResult);
    emit sendPrintedLines(command);
}

// A write that the printer acknowledged moves the values it replaced into
// the previous ones; a failed one changes neither. Either is read back. A
// read that failed (no answer, or an answer that is no number) changes no
// value; it only ends the wait.
void OffsetSettingsWidget::getPrintStartPositionResult(SendCmdPrintStartPosition* command)
{
    // Deletion waits for the event loop, so the command can still be read below. Asking for it a
    // second time is harmless, as Qt deletes the object once.
    command->deleteLater();
    if (command->_write) {
        // With current X 250, a successful write of 300 gives previous 250 and current 300.
        // Restoring the previous values then writes 250 and leaves 300 as previous, so repeated
        // restores switch between the two. Writing 300 twice makes both 300.
        if (command->_commandSucceeded) {
            _previous.x = _current.x;
            _previous.y = _current.y;
            _current.x = command->_x;
            _current.y = command->_y;
        }
        // Done after a failed write too, so the boxes return to what the printer reports. The
        // pending flag stays up until this read comes back.
        sendCmdPrintStartPosition(false);
        return;
    }
    // Cleared whether or not the read succeeded; otherwise one failed read-back would keep the
    // controls locked.
    _positionWritePending = false;
    if (command->_commandSucceeded) {
        // Both at -1 means that no values are known yet. The first successful read fills current
        // and previous alike; later reads refresh the boxes and the drawing, and current then
        // changes only through an acknowledged write.
        if (_current.x == -1 && _current.y == -1) {
            _current.x = _previous.x = command->_x;
            _current.y = _previous.y = command->_y;
        }
        // The boxes come first because updateCard takes its numbers from them, not from the
        // command.
        setSpinValue(OffsetSpinBox::StartPositionX, command->_x);
        setSpinValue(OffsetSpinBox::StartPositionY, command->_y);
        updateCard();
    }
    // Comes after updateCard, since the test card button depends on the picture made there.
    updateButtonsState();
}

void OffsetSettingsWidget::getPrintedLinesResult(SendCmdPrintedLines* command)
{
    command->deleteLater();
    // The same steps as for the start position, on nl and nw only: a write of the lines leaves the
    // x and y of the previous values untouched.
    if (command->_write) {
        if (command->_commandSucceeded) {
            _previous.nl = _current.nl;
            _previous.nw = _current.nw;
            _current.nl = command->_nl;
            _current.nw = command->_nw;
        }
        sendCmdPrintedLines(false);
        return;
    }
    // The controls unlock here only if the position's write is finished too; otherwise the later
    // of the two results unlocks them.
    _linesWritePending = false;
    if (command->_commandSucceeded) {
        if (_current.nl == -1 && _current.nw == -1) {
            _current.nl = _previous.nl = command->_nl;
            _current.nw = _previous.nw = command->_nw;
        }
        setSpinValue(OffsetSpinBox::LinesNL, command->_nl);
        setSpinValue(OffsetSpinBox::LinesNW, command->_nw);
        updateCard();
    }
    updateButtonsState();
}

void OffsetSettingsWidget::setNewValues()
{
    // Sends what the boxes hold at this moment, as two commands that can succeed or fail
    // separately.
    sendCmdPrintStartPosition(true);
    if (_handler->hasPrintAreaLines()) {
        sendCmdPrintedLines(true);
    }
}

void OffsetSettingsWidget::setPreviousValues()
{
    // The old values pass through the boxes because the write takes its numbers from there. A
    // successful write then swaps current and previous.
    setSpinValue(OffsetSpinBox::StartPositionX, _previous.x);
    setSpinValue(OffsetSpinBox::StartPositionY, _previous.y);
    if (_handler->hasPrintAreaLines()) {
        setSpinValue(OffsetSpinBox::LinesNL, _previous.nl);
        setSpinValue(OffsetSpinBox::LinesNW, _previous.nw);
    }
    setNewValues();
}

void OffsetSettingsWidget::setDefaultValues()
{
    for (const int type : {OffsetSpinBox::StartPositionX, OffsetSpinBox::StartPositionY}) {
        setSpinValue(type, OffsetSpinBox::factoryValue(static_cast<OffsetSpinBox::Type>(type), *_handler));
    }
    if (_handler->hasPrintAreaLines()) {
        // NL goes with the handler's vertical lines and NW with its horizontal ones, the pairing
        // OffsetSpinBox::factoryValue also uses. The card's labels name them the other way round,
        // so go by NL and NW here.
        setSpinValue(OffsetSpinBox::LinesNL, _handler->getDefaultVerticalLines());
        setSpinValue(OffsetSpinBox::LinesNW, _handler->getDefaultHorizontalLines());
    }
    setNewValues();
}

// Only once a read has drawn the values: before that there is nothing to
// print (the button stays disabled).
void OffsetSettingsWidget::printTestCard()
{
    if (!_valuePicture) {
        return;
    }
    // Prints the full-size picture, not the scaled preview. It shows the values of the last
    // successful read; edits made in the boxes since then are not on it. The block keeps ownership
    // of the picture.
    NuvPrintTool::printCard(_handler->getPrinterName(), QString(), 1, _valuePicture.get(),
                            static_cast<nuvara::PaperSize>(0));
}

void OffsetSettingsWidget::updateButtonsState()
{
    const bool printing = _handler->GetPrintDetected();
    // A single reason is enough to lock everything. Nothing here depends on the previous call, so
    // the method can be called as often as needed.
    const bool busy = _printerOff || printing || _positionWritePending || _linesWritePending;
    _boxes[OffsetSpinBox::StartPositionX]->setEnabled(!busy);
    _boxes[OffsetSpinBox::StartPositionY]->setEnabled(!busy);
    if (_handler->hasPrintAreaLines()) {
        _boxes[OffsetSpinBox::LinesNL]->setEnabled(!busy);
        _boxes[OffsetSpinBox::LinesNW]->setEnabled(!busy);
    }
    _newValues->setEnabled(!busy);
    _testCard->setEnabled(!busy && _valuePicture != nullptr);
    _previousValues->setEnabled(!busy);
    _factoryValues->setEnabled(!busy);
    // Checked before the pending flags: a printer switched off during a write may leave its flag
    // up, and the modal dialog must not stay open over it.
    if (_printerOff) {
        closeAndDeleteProgressDialog();
    } else if (printing || _positionWritePending || _linesWritePending) {
        createAndDisplayProgress(this);
    } else {
        closeAndDeleteProgressDialog();
    }
}

void OffsetSettingsWidget::createAndDisplayProgress(QWidget* parent)
{
    // One dialog at a time, which makes repeated refreshes harmless. A hidden block opens none;
    // the next refresh while it is visible and still busy does.
    if (_progressDialog != nullptr || !isVisible()) {
        return;
    }
    _progressDialog = new WindowedDialog(parent, false, false, false, false);
    _progressDialog->setObjectName(QStringLiteral("progressDialog"));
    _progressDialog->setWindowFlags(_progressDialog->windowFlags() | Qt::Dialog);
    _progressDialog->setModal(true);
    _progressWidget = new NuvProgressWidget(true, 0, 100, false, nullptr);
    // Chosen once, when the dialog opens, with a pending write taking precedence over a print. If
    // the reason changes while the dialog is open, the text stays.
    _progressWidget->setWaitText(_positionWritePending || _linesWritePending
                                     ? QT_TR_NOOP("Processing in progress, please wait.")
                                     : QT_TR_NOOP("Printing in progress, please wait."));
    _progressDialog->addWidget(_progressWidget);
    _progressDialog->display();
}

void OffsetSettingsWidget::closeAndDeleteProgressDialog()
{
    // Lets the refresh and the destructor call this without knowing whether a dialog is open.
    if (_progressDialog == nullptr) {
        return;
    }
    _progressDialog->close();
    _progressWidget->deleteLater();
    _progressWidget = nullptr;
    _progressDialog->deleteLater();
    // The pointer is cleared at once although the deletion is deferred, so a new dialog can be
    // opened before the old one is gone.
    _progressDialog = nullptr;
}

void OffsetSettingsWidget::updateCard()
{
    if (!_basePicture) {
        return;
    }
    const bool retransfer = _handler->isRetransfer();
    // Starts from the base picture each time, so new numbers are not drawn over old ones.
    _valuePicture = std::make_unique<QImage>(
        annotatedCard(*_basePicture, retransfer, spinValue(OffsetSpinBox::StartPositionX),
                      spinValue(OffsetSpinBox::StartPositionY), spinValue(OffsetSpinBox::LinesNL),
                      spinValue(OffsetSpinBox::LinesNW)));
    _cardLabel->setPixmap(labelPixmap(*_valuePicture));
}

QImage OffsetSettingsWidget::drawCard(const QString& printerName, const QString& serialNumber,
                                      bool retransfer)
{
    const int width = retransfer ? 2032 : 1016;
    const int height = retransfer ? 1296 : 648;
    // All positions below are multiples of u or unit, so the retransfer card is the same drawing
    // at twice the size.
    const int u = retransfer ? 24 : 12;
    const int unit = 4 * u;
    QImage image(width, height, QImage::Format_RGB888);
    // 72 dots per inch: the point sizes of the texts are pixels of the card,
    // whatever the screen.
    image.setDotsPerMeterX(kCardDotsPerMeter);
    image.setDotsPerMeterY(kCardDotsPerMeter);
    QPainter painter(&image);
    useCardFont(painter, retransfer);

    // The end point has height and width exchanged on purpose of geometry: the colour bands then
    // run parallel to the diagonal from bottom left to top right. On the small card both of those
    // corners lie at 0.45 of the gradient.
    QLinearGradient gradient(0, 0, height, width);
    gradient.setColorAt(0, QColor(251, 16, 0));
    gradient.setColorAt(0.2, QColor(249, 220, 2));
    gradient.setColorAt(0.4, QColor(131, 204, 97));
    gradient.setColorAt(0.6, QColor(0, 152, 222));
    gradient.setColorAt(0.8, QColor(73, 68, 170));
    gradient.setColorAt(1, QColor(112, 48, 161));
    painter.fillRect(image.rect(), gradient);
    // Leaves the gradient as a frame one unit wide: 48 pixels around a white area of 920 x 552.
    painter.fillRect(QRect(unit, unit, width - 2 * unit, height - 2 * unit), Qt::white);

    const int textX = floorOf(2.25 * unit);
    painter.drawText(textX, 3 * unit, printerName);
    painter.drawText(textX, 4 * unit, serialNumber);

    const int penWidth = retransfer ? 8 : 4;
    QPen pen = painter.pen();
    pen.setWidth(penWidth);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A QRect built from two points includes both of them, hence the - 1. The first box spans rows
    // 240 to 383 and the second starts at 384.
    painter.drawRect(QRect(QPoint(2 * unit, 5 * unit), QPoint(width - 2 * unit - 1, 8 * unit - 1)));
    painter.drawRect(QRect(QPoint(2 * unit, 8 * unit), QPoint(width - 2 * unit - 1, 11 * unit - 1)));

    const int w = penWidth / 2;
    const int a = floorOf(0.75 * unit);
    // Four marks in the middle of each side, all inside the coloured frame: at 2, 14, 26 and 38
    // pixels from the edge on the small card, reaching 36 pixels to either side of the centre.
    for (const int d : {w, u + w, 2 * u + w, 3 * u + w}) {
        painter.drawLine(d, height / 2 - a, d, height / 2 + a);
        painter.drawLine(width - d, height / 2 - a, width - d, height / 2 + a);
        painter.drawLine(width / 2 - a, d, width / 2 + a, d);
        painter.drawLine(width / 2 - a, height - d, width / 2 + a, height - d);
    }

    // Needs the full card font still set on the painter; the label font is applied after it, and
    // the saved font returns for the captions.
    const CardLines card = cardLines(painter, retransfer);
    const QFont font = painter.font();
    painter.setFont(card.labelFont);
    for (const CardLine& line : card.lines) {
        painter.drawText(textX, line.baseline, line.label);
    }
    painter.setFont(font);
    painter.setPen(kArrowColour);
    painter.drawText(floorOf(width - 4.25 * unit), floorOf(8.75 * unit), QStringLiteral("Y"));
    painter.drawText(floorOf(width - 3.4 * unit), floorOf(8.75 * unit), QStringLiteral("Nw"));

    // On the small card the horizontal arrows run from 802 to 898. The start, 4.45 units from the
    // right edge, is the x that cardLines keeps the texts away from, so moving the arrows means
    // changing the limit there.
    const int xr = floorOf(width - 2.45 * unit);
    drawArrow(painter, xr - 2 * unit, xr, floorOf(5.5 * unit), floorOf(5.5 * unit), false, retransfer);
    drawArrow(painter, xr - 2 * unit, xr, floorOf(6.8 * unit), floorOf(6.8 * unit), true, retransfer);
    const int x1 = floorOf(width - 4.45 * unit);
    // Equal x values and different y values make drawArrow choose the vertical form, here from 432
    // to 516, inside the second box.
    drawArrow(painter, x1, x1, 9 * unit, floorOf(10.75 * unit), false, retransfer);
    const int x2 = floorOf(width - 3.2 * unit);
    drawArrow(painter, x2, x2, 9 * unit, floorOf(10.75 * unit), true, retransfer);
    // The painter has to finish with the image before it is returned.
    painter.end();
    return image;
}

QImage OffsetSettingsWidget::annotatedCard(const QImage& base, bool retransfer, int x, int y, int nl, int nw)
{
    // A deep copy, so the base stays without values. It keeps the base's resolution, and with it
    // the pixel size of the font.
    QImage image = base.copy();
    QPainter painter(&image);
    useCardFont(painter, retransfer);
    const CardLines card = cardLines(painter, retransfer);
    // Follows the order of CardLines::lines, which differs from the order of the parameters.
    const int values[4] = {x, nl, y, nw};
    for (int i = 0; i < 4; ++i) {
        painter.drawText(card.lines[i].valueX, card.lines[i].baseline, QString::number(values[i]));
    }
    painter.end();
    return image;
}
