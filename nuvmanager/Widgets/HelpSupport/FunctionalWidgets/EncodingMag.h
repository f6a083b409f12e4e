#pragma once

#include "FunctionalWidget.h"

#include <QPixmap>
#include <QString>

class DeviceHandler;
class GenericInfos;
class NuvQLabel;
class NuvQPushButton;
class QCheckBox;
class QLabel;
class QLineEdit;

// The block "Magnetic Encoding" of the encoding tests page: writes, reads and
// clears tracks 1 to 3 of the magnetic stripe of the card in the printer,
// shows a result per track and ejects the card. Each button builds its own
// command object and hands it to the printer's command handler; the result
// comes back on the object, which the block then frees. Displayable exactly
// when the last DeviceInfos reported a magnetic encoder (not before the
// first). GUI thread.
class EncodingMag : public FunctionalWidget
{
    Q_OBJECT

public:
    static constexpr int kTrackCount = 3;

    EncodingMag(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;
    void translateUi() override;
    bool isDisplayable() const override { return _magnetic; }

    // The neutral, success and failure pictures, 24 x 24.
    static QPixmap neutralPicture();
    static QPixmap successPicture();
    static QPixmap failurePicture();

    // Track n, 0 to 2.
    QCheckBox* trackBox(int n) const { return _tracks[n].box; }
    QLineEdit* trackLine(int n) const { return _tracks[n].line; }
    QLabel* trackIcon(int n) const { return _tracks[n].icon; }
    NuvQLabel* trackResult(int n) const { return _tracks[n].result; }
    NuvQLabel* trackLabel(int n) const { return _tracks[n].label; }
    NuvQPushButton* encodeButton() const { return _encode; }
    NuvQPushButton* clearButton() const { return _clear; }
    NuvQPushButton* readButton() const { return _read; }
    NuvQPushButton* ejectButton() const { return _eject; }

signals:
    void sendWriteTracks(GenericInfos* command);
    void sendReadTracks(GenericInfos* command);
    void sendEject(GenericInfos* command);

public slots:
    void encodeTracksClicked(bool checked);
    void clearTracksClicked(bool checked);
    void readTracksClicked(bool checked);
    void ejectCardClicked(bool checked);
    void enableMagTrack(bool checked);
    void enableTracksEncodingButton(const QString& text);
    void writeTracksResult(GenericInfos* infos);
    void readTracksResult(GenericInfos* infos);
    void ejectResult(GenericInfos* infos);
    void GetStatusInfos(const GenericInfos& gi) override;
    void GetDeviceInfos(const GenericInfos& gi) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Track
    {
        NuvQLabel* label = nullptr;
        QCheckBox* box = nullptr;
        QLineEdit* line = nullptr;
        QLabel* icon = nullptr;
        NuvQLabel* result = nullptr;
    };

    void setInternalConnections(DeviceHandler& handler);
    void writeTracks();
    void clearMagStatus();
    void enableMagEncControls(bool enabled) const;
    bool atLeastOneTrackChecked() const;
    // The failure picture and its text for a non-zero code.
    void showFailure(int n, int code);
    void showSuccess(int n);

    Track _tracks[kTrackCount];
    NuvQPushButton* _encode = nullptr;
    NuvQPushButton* _clear = nullptr;
    NuvQPushButton* _read = nullptr;
    NuvQPushButton* _eject = nullptr;
    bool _magnetic = false;
    bool _jisHead = false;
};
