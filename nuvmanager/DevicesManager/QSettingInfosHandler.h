#pragma once

#include "InfosHandler.h"

#include <nuvcommon/NuvManagerSettings.h>

#include <QString>

// A manager-side value kept in the preferences file, with the face of a
// printer setting: the same ask, set and get signals and the same newInfos.
// Keys 1 to 7 are manager-wide (fixed group, one handler for all printers,
// made without a device handler); keys 24 to 65 are per printer, kept in the
// group named after the printer. Never asks the printer, never re-asked by a
// timer; every read and write goes to the file at once. Main thread only.
class QSettingInfosHandler : public InfosHandler
{
    Q_OBJECT

public:
    QSettingInfosHandler(NuvManagerSettings::SettingsKey key, DeviceLink* deviceHandler,
                         const GenericInfos::InfosType& type, int interval);
    ~QSettingInfosHandler() override;

    void resetToDefault() override;
    InfosHandlerType getHandlerType() const override { return QSETTING_HANDLER; }

public slots:
    // Reads the preference into the cache; called with no request.
    void handleInfosRequest(NuvRequest* request = nullptr);
    void handleFailedRequest(NuvRequest* request);

protected:
    void internalUpdateInfos(QObject* sender) override;
    void internalChangeInfos(const NuvVariant& value) override;
    virtual void internalResetToDefaultInfos();

private:
    NuvManagerSettings::SettingsKey _settingsKey;
    QString _printerName;
};
