#include "EncodingMag.h"

#include "DeviceHandler.h"
#include "InfosClasses.h"
#include "InfosHandler.h"
#include "NuvTranslatedControls.h"

#include <nuvara/c/nuvara_rc.h>

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

constexpr const char* kContext = "EncodingMag";
constexpr int kIconSize = 24;

// Per track: its label key and the text its line accepts (blank to
// underscore and small letters, 76 at most, on track 1; "0" to "?" on
// tracks 2 and 3, 37 and 104 at most).
const struct
{
    const char* label;
    const char* pattern;
} kTracks[EncodingMag::kTrackCount] = {
    {QT_TRANSLATE_NOOP("EncodingMag", "Track 1"), "[ -_a-z]{0,76}"},
    {QT_TRANSLATE_NOOP("EncodingMag", "Track 2"), "[0-?]{0,37}"},
    {QT_TRANSLATE_NOOP("EncodingMag", "Track 3"), "[0-?]{0,104}"},
};

constexpr const char* kEmptyTrack = QT_TRANSLATE_NOOP("EncodingMag", "Empty track");
constexpr const char* kMagneticError = QT_TRANSLATE_NOOP("EncodingMag", "Magnetic error");
constexpr const char* kDataError = QT_TRANSLATE_NOOP("EncodingMag", "MAG data error");

QPixmap pictureOf(const char* path)
{
    return QPixmap::fromImage(
        QImage(QString::fromLatin1(path))
            .scaled(kIconSize, kIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

NotCachedInfosHandler* commandsOf(DeviceHandler& handler, GenericInfos::InfosType type)
{
    return qobject_cast<NotCachedInfosHandler*>(handler.getInfosHandlerContainer().getInfosHandler(type));
}

} // namespace

EncodingMag::EncodingMag(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "Magnetic Encoding", parent)
{
    _magnetic = false;
    _jisHead = false;
    EncodingMag::setupWidget();
    setInternalConnections(handler);
    EncodingMag::translateUi();
    enableTracksEncodingButton(QString());
}

QPixmap EncodingMag::neutralPicture()
{
    return pictureOf(":/icons/contrastLow.png");
}

QPixmap EncodingMag::successPicture()
{
    return pictureOf(":/icons/greenTick.png");
}

QPixmap EncodingMag::failurePicture()
{
    return pictureOf(":/icons/redCross.png");
}

void EncodingMag::setupWidget()
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(2, 1);
    const QPixmap neutral = neutralPicture();
    for (int n = 0; n < kTrackCount; ++n) {
        Track& track = _tracks[n];
        track.label = new NuvQLabel(this, kTracks[n].label, kContext);
        track.box = new QCheckBox(this);
        track.line = new QLineEdit(this);
        track.line->setObjectName(QStringLiteral("stretchableLineEdit"));
        track.line->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QString::fromLatin1(kTracks[n].pattern)), track.line));
        track.line->setEnabled(false);
        track.icon = new QLabel(this);
        track.icon->setPixmap(neutral);
        track.icon->setEnabled(false);
        track.result = new NuvQLabel(this, "", kContext);
        grid->addWidget(track.label, n, 0);
        grid->addWidget(track.box, n, 1);
        grid->addWidget(track.line, n, 2);
        grid->addWidget(track.icon, n, 3);
        grid->addWidget(track.result, n, 4);
    }
    auto* tracksRow = new QHBoxLayout;
    tracksRow->addLayout(grid, 3);
    tracksRow->addStretch(1);

    _encode = new NuvQPushButton(this, kContext, QT_TRANSLATE_NOOP("EncodingMag", "Encode track(s)"));
    _clear = new NuvQPushButton(this, kContext, QT_TRANSLATE_NOOP("EncodingMag", "Clear track(s)"));
    _read = new NuvQPushButton(this, kContext, QT_TRANSLATE_NOOP("EncodingMag", "Read track(s)"));
    _eject = new NuvQPushButton(this, kContext, QT_TRANSLATE_NOOP("EncodingMag", "Eject card"));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(15);
    for (NuvQPushButton* button : {_encode, _clear, _read, _eject}) {
        button->setObjectName(QStringLiteral("settingButton"));
        buttons->addWidget(button);
    }
    buttons->addStretch(1);

    mainLayout()->addLayout(tracksRow);
    mainLayout()->addSpacing(8);
    mainLayout()->addLayout(buttons);
}

void EncodingMag::setInternalConnections(DeviceHandler& handler)
{
    connect(_encode, &QPushButton::clicked, this, &EncodingMag::encodeTracksClicked);
    connect(_clear, &QPushButton::clicked, this, &EncodingMag::clearTracksClicked);
    connect(_read, &QPushButton::clicked, this, &EncodingMag::readTracksClicked);
    connect(_eject, &QPushButton::clicked, this, &EncodingMag::ejectCardClicked);
    for (const Track& track : _tracks) {
        connect(track.box, &QCheckBox::toggled, this, &EncodingMag::enableMagTrack);
        connect(track.line, &QLineEdit::textChanged, this, &EncodingMag::enableTracksEncodingButton);
    }
    if (NotCachedInfosHandler* eject = commandsOf(handler, GenericInfos::IT_SendCmdEject)) {
        connect(this, &EncodingMag::sendEject, eject, &InfosHandler::sendCommand);
    }
    if (NotCachedInfosHandler* read = commandsOf(handler, GenericInfos::IT_SendCmdReadTracks)) {
        connect(this, &EncodingMag::sendReadTracks, read, &InfosHandler::sendCommand);
    }
    if (NotCachedInfosHandler* write = commandsOf(handler, GenericInfos::IT_SendCmdWriteTracks)) {
        connect(this, &EncodingMag::sendWriteTracks, write, &InfosHandler::sendCommand);
    }
    connectSetting(handler, GenericInfos::IT_StatusInfos, 1, false);
    connectSetting(handler, GenericInfos::IT_DeviceInfos, 1, false);
}

void EncodingMag::translateUi()
{
    // The labels and buttons translate themselves.
    if (_tracks[0].line == nullptr) {
        return;
    }
    for (const Track& track : _tracks) {
        track.line->setPlaceholderText(QCoreApplication::translate(kContext, kEmptyTrack));
    }
}

void EncodingMag::showEvent(QShowEvent* event)
{
    FunctionalWidget::showEvent(event);
    clearMagStatus();
}

void EncodingMag::enableTracksEncodingButton(const QString& text)
{
    (void)text;
    for (const Track& track : _tracks) {
        const QString upper = track.line->text().toUpper();
        if (upper != track.line->text()) {
            const int cursor = track.line->cursorPosition();
            track.line->setText(upper);
            track.line->setCursorPosition(cursor);
        }
    }
    const bool selected = atLeastOneTrackChecked();
    _read->setEnabled(selected);
    _clear->setEnabled(selected);
    _encode->setEnabled(selected);
}

void EncodingMag::enableMagTrack(bool checked)
{
    for (const Track& track : _tracks) {
        if (sender() == track.box) {
            track.line->setEnabled(checked);
            track.icon->setEnabled(checked);
            track.result->setEnabled(checked);
        }
    }
    enableTracksEncodingButton(QString());
}

bool EncodingMag::atLeastOneTrackChecked() const
{
    for (const Track& track : _tracks) {
        if (track.box->isChecked()) {
            return true;
        }
    }
    return false;
}

void EncodingMag::GetDeviceInfos(const GenericInfos& gi)
{
    _magnetic = static_cast<const DeviceInfos&>(gi).hasMagEnc();
    enableMagEncControls(_magnetic);
}

void EncodingMag::enableMagEncControls(bool enabled) const
{
    for (int n = 0; n < kTrackCount; ++n) {
        const Track& track = _tracks[n];
        // Tracks 2 and 3 take part only without a JIS head; the boxes
        // themselves stay enabled.
        const bool selected = enabled && (n == 0 || !_jisHead);
        track.label->setEnabled(enabled);
        track.box->setChecked(selected);
        track.line->setEnabled(selected);
        track.icon->setEnabled(selected);
        track.result->setEnabled(selected);
    }
    const bool any = enabled && atLeastOneTrackChecked();
    _encode->setEnabled(any);
    _clear->setEnabled(any);
    _read->setEnabled(any);
    _eject->setEnabled(enabled);
}

void EncodingMag::GetStatusInfos(const GenericInfos& gi)
{
    const auto& status = static_cast<const StatusInfos&>(gi);
    const bool off = status.isPrinterOFF();
    setEnabled(!off);
    _eject->setEnabled(status.canEjectCard());
    _jisHead = status.hasJISMag();
    if (_jisHead && !off) {
        _tracks[0].box->setChecked(true);
        _tracks[1].box->setChecked(false);
        _tracks[2].box->setChecked(false);
    }
    if (off) {
        clearMagStatus();
    }
}

void EncodingMag::clearMagStatus()
{
    const QPixmap neutral = neutralPicture();
    for (const Track& track : _tracks) {
        track.icon->setPixmap(neutral);
        track.result->setTextTR("");
    }
}

void EncodingMag::writeTracks()
{
    auto* command = new SendCmdWriteTracks;
    for (int n = 0; n < kTrackCount; ++n) {
        const bool checked = _tracks[n].box->isChecked();
        command->_tracksSelected[n] = checked;
        if (checked) {
            command->_tracksData[n] = _tracks[n].line->text();
            clearMagStatus();
        }
    }
    connect(command, &SendCmdWriteTracks::commandResultDone, this, &EncodingMag::writeTracksResult);
    emit sendWriteTracks(command);
}

void EncodingMag::encodeTracksClicked(bool checked)
{
    (void)checked;
    writeTracks();
}

void EncodingMag::clearTracksClicked(bool checked)
{
    (void)checked;
    // Clearing is writing empty tracks.
    for (const Track& track : _tracks) {
        if (track.box->isChecked()) {
            track.line->clear();
        }
    }
    writeTracks();
}

void EncodingMag::readTracksClicked(bool checked)
{
    (void)checked;
    auto* command = new SendCmdReadTracks;
    for (int n = 0; n < kTrackCount; ++n) {
        const bool selected = _tracks[n].box->isChecked();
        command->_tracksSelected[n] = selected;
        if (selected) {
            _tracks[n].line->clear();
            clearMagStatus();
        }
    }
    connect(command, &SendCmdReadTracks::commandResultDone, this, &EncodingMag::readTracksResult);
    emit sendReadTracks(command);
}

void EncodingMag::ejectCardClicked(bool checked)
{
    (void)checked;
    auto* command = new SendCmdEject;
    connect(command, &SendCmdEject::commandResultDone, this, &EncodingMag::ejectResult);
    emit sendEject(command);
}

void EncodingMag::showSuccess(int n)
{
    _tracks[n].icon->setPixmap(successPicture());
    _tracks[n].result->setTextTR("");
}

void EncodingMag::showFailure(int n, int code)
{
    _tracks[n].icon->setPixmap(failurePicture());
    _tracks[n].result->setTextTR(code == NUVARA_RC_MAG_ERROR ? kMagneticError : kDataError);
}

// The track requests report that they ran to their end through the success
// flag (the printer's per-track outcome is in the result codes).
void EncodingMag::writeTracksResult(GenericInfos* infos)
{
    auto* command = qobject_cast<SendCmdWriteTracks*>(infos);
    if (command == nullptr) {
        return;
    }
    if (command->_commandSucceeded) {
        for (int n = 0; n < kTrackCount; ++n) {
            if (!_tracks[n].box->isChecked()) {
                continue;
            }
            const int code = command->_tracksResult.value(n, NUVARA_RC_EUNDEFINED);
            if (code == 0) {
                showSuccess(n);
            } else {
                showFailure(n, code);
            }
        }
    }
    command->deleteLater();
}

void EncodingMag::readTracksResult(GenericInfos* infos)
{
    auto* command = qobject_cast<SendCmdReadTracks*>(infos);
    if (command == nullptr) {
        return;
    }
    if (command->_commandSucceeded) {
        for (int n = 0; n < kTrackCount; ++n) {
            if (!_tracks[n].box->isChecked()) {
                continue;
            }
            const int code = command->_tracksResult.value(n, NUVARA_RC_EUNDEFINED);
            if (code == NUVARA_RC_MAG_EBLANK) {
                showSuccess(n);
                _tracks[n].line->clear();
            } else if (code == 0) {
                showSuccess(n);
                _tracks[n].line->setText(command->_tracksData.value(n));
            } else {
                showFailure(n, code);
                _tracks[n].line->clear();
            }
        }
    }
    command->deleteLater();
}

void EncodingMag::ejectResult(GenericInfos* infos)
{
    if (infos != nullptr) {
        infos->deleteLater();
    }
}
