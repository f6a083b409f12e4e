#pragma once

#include "InfosClasses.h"
#include "NuvRequest.h"

#include <QList>

class NuvVariant;

// A request that reads the current value, reads the default value or writes
// the value of one setting. The typed bases below embed the value holder that
// carries the value to and from the printer; the generic classes of each kind
// run against the settings manager of the DeviceContext, with the request's
// InfosType as the settings key.
class SettingRequest : public NuvRequest
{
    Q_OBJECT

public:
    ~SettingRequest() override;

    // Stores the value a Set request writes; Get and GetDefault requests
    // ignore it. Called on the main thread before the request is queued.
    virtual void setValue(const NuvVariant& value);

    // The settings that the last run of the settings rules changed.
    static QList<GenericInfos::InfosType> CheckChangedoRequest(DeviceContext& context);

    // The printer settings in request-id order.
    static constexpr int _printerSettingCount = 148;
    static const GenericInfos::InfosType _printerSettings[_printerSettingCount];

    GenericInfos::InfosType getSettingType() const { return _infosType; }
    RequestType getRequestType() const { return _requestType; }
    int getValueKind() const { return _valueKind; }
    const QList<GenericInfos::InfosType>& getChangedKeys() const { return _changedKeys; }

protected:
    SettingRequest(GenericInfos::InfosType type, RequestType requestType, int valueKind);

    GenericInfos::InfosType _infosType;
    RequestType _requestType;
    // 0 bool, 1 text, 2 int, 3 blob.
    int _valueKind;
    // The settings whose cached values a run of the request made stale.
    QList<GenericInfos::InfosType> _changedKeys;
};

// The bytes of a blob setting's text in the settings library (standard
// Base64); a null text gives no bytes.
QByteArray blobFromSettingText(const char* text);

class BoolSettingRequest : public SettingRequest
{
    Q_OBJECT

public:
    ~BoolSettingRequest() override;
    GenericInfos* getInfos() override;

    BoolRequestSettingInfos _infos;

protected:
    BoolSettingRequest(GenericInfos::InfosType type, RequestType requestType);
};

class StringSettingRequest : public SettingRequest
{
    Q_OBJECT

public:
    ~StringSettingRequest() override;
    GenericInfos* getInfos() override;

    StringRequestSettingInfos _infos;

protected:
    StringSettingRequest(GenericInfos::InfosType type, RequestType requestType);
};

class IntSettingRequest : public SettingRequest
{
    Q_OBJECT

public:
    ~IntSettingRequest() override;
    GenericInfos* getInfos() override;

    IntRequestSettingInfos _infos;

protected:
    IntSettingRequest(GenericInfos::InfosType type, RequestType requestType);
};

class BlobSettingRequest : public SettingRequest
{
    Q_OBJECT

public:
    ~BlobSettingRequest() override;
    GenericInfos* getInfos() override;

    BlobRequestSettingInfos _infos;

protected:
    BlobSettingRequest(GenericInfos::InfosType type, RequestType requestType);
};

// The generic requests of each kind, one per RequestType.
class BoolSettingGetRequest : public BoolSettingRequest
{
    Q_OBJECT

public:
    ~BoolSettingGetRequest() override;
    bool doRequest(DeviceContext& context) override;

protected:
    explicit BoolSettingGetRequest(GenericInfos::InfosType type);
};

class BoolSettingGetDefaultRequest : public BoolSettingRequest
{
    Q_OBJECT

public:
    ~BoolSettingGetDefaultRequest() override;
    bool doRequest(DeviceContext& context) override;

protected:
    explicit BoolSettingGetDefaultRequest(GenericInfos::InfosType type);
};

class BoolSettingSetRequest : public BoolSettingRequest
{
    Q_OBJECT

public:
    ~BoolSettingSetRequest() override;
    bool doRequest(DeviceContext& context) override;
    void setValue(const NuvVariant& value) override;

protected:
    explicit BoolSettingSetRequest(GenericInfos::InfosType type);
};

class IntSettingGetRequest : public IntSettingRequest
{
    Q_OBJECT

public:
    ~IntSettingGetRequest() override;
    bool doRequest(DeviceContext& context) override;

protected:
    explicit IntSettingGetRequest(GenericInfos::InfosType type);
};

class IntSettingGetDefaultRequest : public IntSettingRequest
{
    Q_OBJECT

public:
    ~IntSettingGetDefaultRequest() override;
    bool doRequest(DeviceContext& context) override;

protected:
    explicit IntSettingGetDefaultRequest(GenericInfos::InfosType type);
};

class IntSettingSetRequest : public IntSettingRequest
{
    Q_OBJECT

public:
    ~IntSettingSetRequest() override;
    bool doRequest(DeviceContext& context) override;
    void setValue(const NuvVariant& value) override;

protected:
    explicit IntSettingSetRequest(GenericInfos::InfosType type);
};

class StringSettingGetRequest : public StringSettingRequest
{
    Q_OBJECT

public:
    ~StringSettingGetRequest() override;
    bool doRequest(DeviceContext& context) override;

protected:
    explicit StringSettingGetRequest(GenericInfos::InfosType type);
};

class StringSettingGetDefaultRequest : public StringSettingRequest
{
    Q_OBJECT

public:
    ~StringSettingGetDefaultRequest() override;
    bool doRequest(DeviceContext& context) override;

protected:
    explicit StringSettingGetDefaultRequest(GenericInfos::InfosType type);
};

class StringSettingSetRequest : public StringSettingRequest
{
    Q_OBJECT

public:
    ~StringSettingSetRequest() override;
    bool doRequest(DeviceContext& context) override;
    void setValue(const NuvVariant& value) override;

protected:
    explicit StringSettingSetRequest(GenericInfos::InfosType type);
};

class BlobSettingGetRequest : public BlobSettingRequest
{
    Q_OBJECT

public:
    ~BlobSettingGetRequest() override;
    bool doRequest(DeviceContext& context) override;

protected:
    explicit BlobSettingGetRequest(GenericInfos::InfosType type);
};

class BlobSettingGetDefaultRequest : public BlobSettingRequest
{
    Q_OBJECT

public:
    ~BlobSettingGetDefaultRequest() override;
    bool doRequest(DeviceContext& context) override;

protected:
    explicit BlobSettingGetDefaultRequest(GenericInfos::InfosType type);
};

class BlobSettingSetRequest : public BlobSettingRequest
{
    Q_OBJECT

public:
    ~BlobSettingSetRequest() override;
    bool doRequest(DeviceContext& context) override;
    void setValue(const NuvVariant& value) override;

protected:
    explicit BlobSettingSetRequest(GenericInfos::InfosType type);
};

// Switches a directly connected printer's error management from the printer
// mode (0) to mode 2 for the life of the object and back afterwards; a
// printer reached through the service, in another mode or whose mode cannot
// be read is left as it is. Made on the stack first in a doRequest that
// sends commands.
class ErrorManagmentRequester : public QObject
{
    Q_OBJECT

public:
    explicit ErrorManagmentRequester(DeviceContext& context);
    ~ErrorManagmentRequester() override;

private:
    int _savedMode = -1;
    DeviceContext& _context;
};
