#pragma once

#include "GenericInfos.h"

#include <QFrame>
#include <QList>
#include <QSet>

class ConnectedQWidget;
class DeviceLink;
class NuvQLabel;

// The warning strip of a settings block that writes printer-kept values:
// when the printer did not take a value the block wrote (its handler tells
// failToSetInfos for one of the watched types), the strip says so and the
// block asks the type again, so that it shows the printer's value instead of
// the refused one. The block's next write of a watched type hides the strip.
// Hidden at construction; the block places it in its layout. GUI thread.
class RefusedWriteNotice : public QFrame
{
    Q_OBJECT

public:
    static constexpr const char* kContext = "RefusedWriteNotice";
    static constexpr const char* kText =
        QT_TRANSLATE_NOOP("RefusedWriteNotice", "The printer did not accept the new value: the value the "
                                                "printer works with is shown again.");

    RefusedWriteNotice(ConnectedQWidget& block, DeviceLink& handler,
                       const QList<GenericInfos::InfosType>& types);

    NuvQLabel* textLabel() const { return _text; }

private:
    void _written(GenericInfos::InfosType type);
    void _refused(GenericInfos::InfosType type);

    ConnectedQWidget& _block;
    NuvQLabel* _text = nullptr;
    // The watched types the block wrote since their last refusal: a write
    // of the same setting by another block is not this block's to report.
    QSet<GenericInfos::InfosType> _pending;
};
