#pragma once

#include <nuvara/c/nuvara.h>
#include <nuvara/c/nuvara_settings.h>

#include <QObject>
#include <QString>

// What a request sees of its printer while it runs: the connection of one
// device thread, the settings manager made with it, and the printer's names
// and model. Used only by the thread that owns it.
class DeviceContext : public QObject
{
    Q_OBJECT

public:
    DeviceContext() = default;
    ~DeviceContext() override = default;

    // True while the connection is open.
    bool isValid() const { return _nuvaraContext != nullptr; }
    void cleanContext() {}

    QString _deviceName;
    QString _modelName;
    nuvara_model_e _model = NUVARA_MODEL_INVALIDMODEL;
    // The device library's context of the open printer; null while closed.
    // Not owned.
    nuvara_ctx* _nuvaraContext = nullptr;
    // The settings manager made for the printer; null when there is none.
    // Not owned.
    nuvsettings_ctx* _settings = nullptr;
    // The open connection goes through the service.
    bool _supervised = false;
};
