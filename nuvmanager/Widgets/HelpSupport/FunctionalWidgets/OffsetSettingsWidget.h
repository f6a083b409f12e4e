#pragma once

#include "FunctionalWidget.h"

#include <QImage>
#include <QMap>
#include <QString>

#include <memory>

class DeviceHandler;
class GenericSendCmdInfos;
class NuvProgressWidget;
class NuvQPushButton;
class OffsetSpinBox;
class QLabel;
class QPainter;
class SendCmdPrintStartPosition;
class SendCmdPrintedLines;
class WindowedDialog;

// The print offsets block (advanced display mode only): the print start
// position X and Y and, on the printers that have them, the printed line
// counts NL and NW, around a drawing of a card that explains them. Writes
// new values, the values the last successful write replaced or the factory
// values, reads them back, and prints the drawing with the values as a test
// card through the print queue. Controls are disabled while the printer is
// off, prints or a write waits for its read-back; a modal progress dialog
// is shown meanwhile. GUI thread; the commands run on the printer's threads.
class OffsetSettingsWidget : public FunctionalWidget
{
    Q_OBJECT

public:
    OffsetSettingsWidget(DeviceHandler& handler, QWidget* parent);
    ~OffsetSettingsWidget() override;

    void setupWidget() override;

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;

    // The card without values (1016 x 648, 2032 x 1296 on a retransfer
    // printer) for the printer's name and serial number.
    static QImage drawCard(const QString& printerName, const QString& serialNumber, bool retransfer);
    // A copy of `base` with the four values written in, each after its
    // label (the labels of the language shown, as drawCard draws them).
    static QImage annotatedCard(const QImage& base, bool retransfer, int x, int y, int nl, int nw);

    OffsetSpinBox* offsetBox(int type) const { return _boxes[type]; }
    QLabel* cardLabel() const { return _cardLabel; }
    NuvQPushButton* newValuesButton() const { return _newValues; }
    NuvQPushButton* testCardButton() const { return _testCard; }
    NuvQPushButton* previousValuesButton() const { return _previousValues; }
    NuvQPushButton* factoryValuesButton() const { return _factoryValues; }
    WindowedDialog* progressDialog() const { return _progressDialog; }
    // Null until the first read result.
    const QImage* valuePicture() const { return _valuePicture.get(); }
    const QImage* basePicture() const { return _basePicture.get(); }

    // X, Y, NL, NW.
    struct Values
    {
        int x = -1;
        int y = -1;
        int nl = -1;
        int nw = -1;
        bool operator==(const Values&) const = default;
    };
    Values currentValues() const { return _current; }
    Values previousValues() const { return _previous; }

signals:
    void sendPrintStartPosition(GenericSendCmdInfos* command);
    void sendPrintedLines(GenericSendCmdInfos* command);

public slots:
    void GetDeviceInfos(const GenericInfos& infos) override;
    void GetStatusInfos(const GenericInfos& infos) override;

    void setNewValues();
    void setPreviousValues();
    void setDefaultValues();
    void printTestCard();
    void getPrintStartPositionResult(SendCmdPrintStartPosition* command);
    void getPrintedLinesResult(SendCmdPrintedLines* command);

private:
    void updateButtonsState();
    void sendCmdPrintStartPosition(bool write);
    void sendCmdPrintedLines(bool write);
    void updateCard();
    void createAndDisplayProgress(QWidget* parent);
    void closeAndDeleteProgressDialog();
    int spinValue(int type) const;
    void setSpinValue(int type, int value);

    DeviceHandler* _handler;
    QLabel* _cardLabel = nullptr;
    OffsetSpinBox* _boxes[4] = {nullptr, nullptr, nullptr, nullptr};
    NuvQPushButton* _newValues = nullptr;
    NuvQPushButton* _testCard = nullptr;
    NuvQPushButton* _previousValues = nullptr;
    NuvQPushButton* _factoryValues = nullptr;
    std::unique_ptr<QImage> _basePicture;
    std::unique_ptr<QImage> _valuePicture;
    int _unit = 48;
    QString _serialNumber;
    Values _current;
    Values _previous;
    bool _printerOff = true;
    bool _positionWritePending = false;
    bool _linesWritePending = false;
    WindowedDialog* _progressDialog = nullptr;
    NuvProgressWidget* _progressWidget = nullptr;
};
