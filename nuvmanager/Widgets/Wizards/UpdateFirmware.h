#pragma once

#include "FirmwareFileStep.h"

#include <QString>

class GenericSendCmdInfos;
class ManagerTimer;
class QLabel;
class SendCmdGetInternalVersion;
class SendCmdUpdateFirmware;

// The firmware file step of the firmware update wizard: the download link,
// the file choice, Update and its outcome. The kinds below give the file
// filter, the texts and the source of the current version. Update stays
// disabled on a printer that cannot take the update command. Texts are
// translated in the context "UpdateFirmware". GUI thread.
class UpdateFirmware : public FirmwareFileStep
{
    Q_OBJECT

public:
    // After the update answer the progress stays this long before the
    // outcome is shown (the printer restarts meanwhile).
    static constexpr int kOutcomePauseMs = 1500;

    UpdateFirmware(DeviceHandler& handler, QWidget* parent = nullptr);

    void translateUi() override;
    void GetDeviceInfos(const GenericInfos& infos) override;

    virtual QString getExtension() const { return {}; }
    virtual const char* getBrowseTradKey() const { return ""; }
    virtual const char* getSuccessTradKey() const { return ""; }

    // "Firmware Files " and the kind's extension.
    QString fileFilter() const override;
    int firmwareKind() const { return _kind; }
    QLabel* linkLabel() const { return _linkLabel; }
    // The download link of the model's firmware.
    QString downloadLink() const;

signals:
    void sendCommandUpdateFirmware(GenericSendCmdInfos* command);

public slots:
    void updateFW();
    void commandUpdateFirmwareResult(SendCmdUpdateFirmware* command);

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;
    void onFileChange() override;
    virtual void updateMessageText();
    // The base message: the current version and the rule of newer files.
    QString baseMessage() const;

    int _kind = 0;
    DeviceHandler* _handler;

private:
    QLabel* _linkLabel = nullptr;
    QLabel* _unzipLabel = nullptr;
    ManagerTimer* _outcomePause = nullptr;
    bool _lastSucceeded = false;
};

// Printer firmware (.firm): the file's header must fit the model and must
// not be older than the printer's internal version ("Rifv"). Update stays
// disabled until that version is known; a failed query is asked again when
// a file is chosen.
class PrinterUpdateFirmware : public UpdateFirmware
{
    Q_OBJECT

public:
    PrinterUpdateFirmware(DeviceHandler& handler, QWidget* parent = nullptr);

    void GetDeviceInfos(const GenericInfos& infos) override;
    QString getExtension() const override { return QStringLiteral("(*.firm)"); }
    const char* getBrowseTradKey() const override
    {
        return "Click on 'Browse' and select the firmware file int the target directory (.firm).";
    }
    const char* getSuccessTradKey() const override { return "Printer firmware succefully updated"; }

    const QString& internalVersion() const { return _internalVersion; }
    bool queryFailed() const { return _queryFailed; }
    // One query at a time: asked again while one runs, its answer serves.
    bool versionQueryPending() const { return _versionQueryPending; }

signals:
    void sendCommandGetInternalVersion(GenericSendCmdInfos* command);

public slots:
    void commandGetInternalVersionResult(SendCmdGetInternalVersion* command);

protected:
    void onFileChange() override;
    void updateMessageText() override;

private:
    void askPrinterInternalVersion();
    void checkFirmwareFileCompatibility();

    bool _canAskVersion = false;
    bool _versionQueryPending = false;
    bool _queryFailed = false;
    QString _internalVersion;
    bool _fileChecked = false;
    bool _typeCompatible = false;
    bool _versionCompatible = false;
};

// LCD firmware (.lcdfirm).
class LCDUpdateFirmware : public UpdateFirmware
{
    Q_OBJECT

public:
    LCDUpdateFirmware(DeviceHandler& handler, QWidget* parent = nullptr);

    QString getExtension() const override { return QStringLiteral("(*.lcdfirm)"); }
    const char* getBrowseTradKey() const override
    {
        return "Click on 'Browse' and select the firmware file int the target directory (.lcdfirm).";
    }
    const char* getSuccessTradKey() const override { return "LCD firmware succefully updated"; }
};

// LCD graphical resources (.lcdbmp).
class LcdGrUpdateFirmware : public UpdateFirmware
{
    Q_OBJECT

public:
    LcdGrUpdateFirmware(DeviceHandler& handler, QWidget* parent = nullptr);

    QString getExtension() const override { return QStringLiteral("(*.lcdbmp)"); }
    const char* getBrowseTradKey() const override
    {
        return "Click on 'Browse' and select the firmware file int the target directory (.lcdbmp).";
    }
    const char* getSuccessTradKey() const override { return "LCD firmware succefully updated"; }
};

// Lamination module firmware (.lamfirm); the current versions are the
// modules' own.
class LaminatorUpdateFirmware : public UpdateFirmware
{
    Q_OBJECT

public:
    LaminatorUpdateFirmware(DeviceHandler& handler, QWidget* parent = nullptr);

    void GetDeviceInfos(const GenericInfos& infos) override;
    void GetLaminationInfos(const GenericInfos& infos) override;
    QString getExtension() const override { return QStringLiteral("(*.lamfirm)"); }
    const char* getBrowseTradKey() const override
    {
        return "Click on 'Browse' and select the firmware file int the target directory (.lamfirm).";
    }
    const char* getSuccessTradKey() const override
    {
        return "Lamination module(s) firmware succefully updated";
    }

protected:
    void internalSetAsCurrentPage() override;
};
