#pragma once

#include "FunctionalWidget.h"

#include <QList>
#include <QMap>
#include <QMetaObject>

#include <functional>
#include <span>

class DeviceHandler;
class NuvMultiButtonWidget;
class NuvQLabel;

// The face a rewrite block edits: the front, the back, or the front block
// that also writes the back face's settings (the same settings on both
// faces). The Rewrite page knows it as RewritePage::RewriteFaces.
enum RewriteFaces
{
    RewriteFront = 0,
    RewriteBack = 1,
    RewriteBothFaces = 2,
};

namespace rewriteblocks {

enum class Reading
{
    Nothing,
    Default,
    Current,
};

// Which value of a delivery a rewrite block shows: the default on the first
// delivery after binding (the entry of `initialized` is then set), the
// current value afterwards. A back-face delivery is not shown by a front
// block, nor its first one by a front block writing both faces.
Reading readingOf(QMap<GenericInfos::InfosType, bool>& initialized, GenericInfos::InfosType type,
                  RewriteFaces faces, bool backSetting);

// The enum value of the delivery under that rule; nothing when the part
// read has not arrived.
bool enumValueOf(QMap<GenericInfos::InfosType, bool>& initialized, const GenericInfos& infos,
                 RewriteFaces faces, bool backSetting, int& value);

// A front block's switch between its own face (`frontOnly`) and both faces:
// the back settings are unbound and the back face's connections dropped,
// or bound and made by `connectBack`. True when the block has just begun
// writing both faces.
bool followBothFaces(ConnectedQWidget& block, DeviceHandler& handler, RewriteFaces& faces,
                     std::span<const GenericInfos::InfosType> backSettings,
                     QList<QMetaObject::Connection>& backConnections, bool frontOnly,
                     const std::function<QList<QMetaObject::Connection>()>& connectBack);

} // namespace rewriteblocks

// Whether the printer erases a face of a rewritable card before writing it
// ("Erase/Write") or only writes ("Write only"), through the face's rewrite
// management setting. Erasing in customised areas only (chosen in the
// rewritable areas block) is shown as "Erase/Write". Values from the printer
// never write. Advanced display only; GUI thread.
class RewritePrintingMode : public FunctionalWidget
{
    Q_OBJECT

public:
    RewritePrintingMode(DeviceHandler& handler, RewriteFaces faces, QWidget* parent);

    void setupWidget() override;
    void translateUi() override;

    static const QMap<int, const char*> trad_rewriteModes;

    NuvQLabel* label() const { return _label; }
    NuvMultiButtonWidget* buttons() const { return _buttons; }
    RewriteFaces faces() const { return _faces; }

public slots:
    // The per-side box: checked keeps the front block to the front face,
    // unchecked makes it write the back face too (a "Write only" choice
    // is copied to the back at once).
    void connectToVerso(bool checked);
    void GetFRwManagement(const GenericInfos& infos) override;
    void GetBRwManagement(const GenericInfos& infos) override;

protected:
    void showManagement(int value);

    DeviceHandler& _handler;
    RewriteFaces _faces;
    NuvQLabel* _label = nullptr;
    NuvMultiButtonWidget* _buttons = nullptr;
    QMetaObject::Connection _backConnection;
};

class RewritePrintingModeFront : public RewritePrintingMode
{
    Q_OBJECT

public:
    RewritePrintingModeFront(DeviceHandler& handler, QWidget* parent);

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};

class RewritePrintingModeBack : public RewritePrintingMode
{
    Q_OBJECT

public:
    RewritePrintingModeBack(DeviceHandler& handler, QWidget* parent);

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};
