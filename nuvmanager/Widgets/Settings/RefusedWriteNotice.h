#pragma once

#include "GenericInfos.h"

#include <QFrame>
#include <QSet>

class ConnectedQWidget;
class DeviceLink;
class NuvQLabel;

// The warning strip of a settings block: when the store of a value the block
// wrote did not take it (the setting's handler tells failToSetInfos for a
// watched type), the strip says so, naming that store, and the block asks the
// type again, so that it shows the stored value instead of the refused one.
// The store is the printer for the settings that the printer's own commands
// write; the print queue or the printer's settings files for those that the
// settings library keeps there (storeOf). The block's next write of a watched
// type hides the strip. Every settings block has one, watching each type
// whose writes it binds (FunctionalWidget). Hidden at construction; the block
// places it in its layout. GUI thread.
class RefusedWriteNotice : public QFrame
{
    Q_OBJECT

public:
    static constexpr const char* kContext = "RefusedWriteNotice";
    static constexpr const char* kText =
        QT_TRANSLATE_NOOP("RefusedWriteNotice", "The printer did not accept the new value: the value the "
                                                "printer works with is shown again.");
    static constexpr const char* kQueueText =
        QT_TRANSLATE_NOOP("RefusedWriteNotice", "The print queue did not accept the new value: the value "
                                                "the queue keeps is shown again.");
    static constexpr const char* kFilesText =
        QT_TRANSLATE_NOOP("RefusedWriteNotice", "The printer's settings files did not take the new value: "
                                                "the value they keep is shown again.");

    // Where a write of the type goes.
    enum class Store
    {
        Printer,
        Queue,
        Files,
    };
    // The printer for the device-side settings; for a setting of the settings
    // library, the first of its stores that the manager writes (the CUPS
    // queue, then the configuration files); the printer for any other type.
    static Store storeOf(GenericInfos::InfosType type);
    // The notice's key for a refusal by the store.
    static const char* textOf(Store store);

    explicit RefusedWriteNotice(ConnectedQWidget& block);

    // Watches the block's writes of the type and their refusals by
    // `handler`'s setting handler of it; watching a type again changes
    // nothing.
    void watch(DeviceLink& handler, GenericInfos::InfosType type);
    bool watches(GenericInfos::InfosType type) const { return _watched.contains(type); }

    NuvQLabel* textLabel() const { return _text; }

signals:
    // A store refused the block's write of the type; told before the block
    // is handed the stored value back, so that a block whose other settings
    // follow that value can put them in line with it.
    void refused(GenericInfos::InfosType type);

private:
    void _written(GenericInfos::InfosType type);
    void _refused(GenericInfos::InfosType type);

    ConnectedQWidget& _block;
    NuvQLabel* _text = nullptr;
    QSet<GenericInfos::InfosType> _watched;
    // The watched types the block wrote since their last refusal: a write
    // of the same setting by another block is not this block's to report.
    QSet<GenericInfos::InfosType> _pending;
    // The block is being handed the stored value of a refused type.
    bool _handingBack = false;
};
