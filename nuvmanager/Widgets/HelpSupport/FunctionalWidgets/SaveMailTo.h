#pragma once

#include "FunctionalWidget.h"
#include "InfosClasses.h"

#include <QJsonObject>
#include <QMap>
#include <QString>

class DeviceHandler;
class NuvProgressWidget;
class NuvQPushButton;
class WindowedDialog;

// The support report block of the help page and the printer details: "Save
// as ..." and "Send by email". Either button refreshes four sets of advanced
// printer data while a modal progress dialog waits, then builds the report
// object from what the block holds and saves it as aligned text or hands it
// to the mail program as a mailto: URL. The block never asks the printer's
// other data: it keeps copies of what the infos handlers send it. A command
// whose printer has no command handler ends at once without data, so a
// collection always ends. GUI thread.
class SaveMailTo : public FunctionalWidget
{
    Q_OBJECT

public:
    SaveMailTo(DeviceHandler& handler, QWidget* parent);
    ~SaveMailTo() override;

    void setupWidget() override;

    // The report object from the copies as they stand: section objects under
    // keys "<4-digit position>#<text>", rows of strings and numbers.
    QJsonObject buildInfosJson();

    // "Not available" when the text carries one of the printer's error
    // replies ("ERROR CDE", "ERROR PARAMETRES"), else the text.
    static QString validOrNone(const QString& text);
    // The report key of a position of the key list (0 to 92): "%1#%2" with
    // the position on four digits.
    static const QString& reportKey(int position);
    static int reportKeyCount();

    // The text routines of the save and mail steps; pure, any input.
    static QString extractJsonKeyTxt(const QString& key);
    static int getMaxLength(const QJsonObject& object, int start);
    static QString jsonToTxt(const QJsonObject& object, int width, int indent);
    static QString buildInfosTxt(const QJsonObject& report, bool aligned);
    static QString urlEncode(const QString& text);

    NuvQPushButton* saveButton() const { return _saveButton; }
    NuvQPushButton* mailButton() const { return _mailButton; }
    WindowedDialog* progressDialog() const { return _progressDialog; }

signals:
    void sendCommandAdvDevInfos(SendCmdAdvancedDeviceInfos* infos);
    void sendCommandAdvCleanInfos(SendCmdAdvancedCleaningInfos* infos);
    void sendCommandAdvIpInfos(SendCmdAdvancedIpInfos* infos);
    void sendCommandAdvSupportInfos(SendCmdAdvancedSupportInfos* infos);

public slots:
    void SaveAsStart();
    void MailToStart();
    void GetStatusInfos(const GenericInfos& infos) override;
    void GetDeviceInfos(const GenericInfos& infos) override;
    void GetRibbonInfos(const GenericInfos& infos) override;
    void GetLaminationInfos(const GenericInfos& infos) override;
    void GetDeviceOfflineInfos(const GenericInfos& infos) override;
    void GetFilmInfos(const GenericInfos& infos) override;
    void commandAdvDevInfosResult(SendCmdAdvancedDeviceInfos* infos);
    void commandAdvCleanInfosResult(SendCmdAdvancedCleaningInfos* infos);
    void commandAdvIpInfosResult(SendCmdAdvancedIpInfos* infos);
    void commandAdvSupportInfosResult(SendCmdAdvancedSupportInfos* infos);

private:
    enum Advanced
    {
        AdvDevice,
        AdvCleaning,
        AdvIp,
        AdvSupport,
        AdvancedCount
    };
    // A copied command result: usable when valid, done and succeeded.
    struct AdvancedFlags
    {
        bool done = false;
        bool succeeded = false;
    };

    void setInternalConnections(DeviceHandler& handler);
    void askAdvancedInfos();
    void displayProgressDialog();
    void closeProgressDialog();
    void finishIfPossible();
    void finish();
    void SaveAsFinish();
    void MailToFinish();
    // Copies a result (none: the copy becomes invalid) and marks it received.
    void takeResult(Advanced which, GenericSendCmdInfos* received, GenericSendCmdInfos& copy);
    bool usable(Advanced which, const GenericSendCmdInfos& copy) const;

    void buildSoftwareInfosJson(QJsonObject& report);
    void buildPrinterInfosJson(QJsonObject& report);
    void buildOptionsInfosJson(QJsonObject& report);
    void buildIpInfosJson(QJsonObject& report);
    void buildRibbonInfosJson(QJsonObject& report);
    void buildCleanInfosJson(QJsonObject& report);
    void buildLaminationInfosJson(QJsonObject& report);
    void buildFilmInfosJson(QJsonObject& report);
    void buildSupportInfosJson(QJsonObject& report);

    DeviceHandler& _handler;
    NuvQPushButton* _saveButton = nullptr;
    NuvQPushButton* _mailButton = nullptr;
    bool _mailMode = false;
    bool _printerOff = true;
    WindowedDialog* _progressDialog = nullptr;
    NuvProgressWidget* _progressWidget = nullptr;

    DeviceInfos _deviceInfos;
    RibbonInfos _ribbonInfos;
    LaminationInfos _laminationInfos;
    DeviceOfflineInfos _offlineInfos;
    FilmInfos _filmInfos;

    SendCmdAdvancedDeviceInfos _advDevice;
    SendCmdAdvancedCleaningInfos _advCleaning;
    SendCmdAdvancedIpInfos _advIp;
    SendCmdAdvancedSupportInfos _advSupport;
    AdvancedFlags _advFlags[AdvancedCount];
    bool _received[AdvancedCount] = {};
    // Whether the printer has a command handler for each command.
    bool _connected[AdvancedCount] = {};

    QMap<int, QString> _ribbonNames;
};
