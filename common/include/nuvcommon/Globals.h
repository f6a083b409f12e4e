#pragma once

#include <nuvcommon/DeviceStateTables.h>

#include <QString>
#include <QStringList>

// What a window shows for one minor printer state: its major state, status
// text, description, picture, help prefix and help button. Texts are
// translated at each call in the context "Globals". GUI thread (the
// translation lookup); no state of its own.
class Globals
{
public:
    // The major state of the minor state; 0 for a number without a row.
    static int getMajorState(nuvcore::type::DeviceMinorStateEnum minor);
    // The translated status text; a null string when the state has none.
    // State 5's text holds "%1" for the caller to fill.
    static QString minorStateMessage(nuvcore::type::DeviceMinorStateEnum minor);
    // The translated description of an unexpected event; a null string when
    // the state has none. A text that links to a help page holds "%1" where
    // the caller puts the link's opening tag.
    static QString ueDescriptionMessage(nuvcore::type::DeviceMinorStateEnum minor);
    // "RT" for a retransfer printer, else "D2T2".
    static QString printerType(bool retransfer);
    // The picture's file name under ":/images/printers/": the model code or
    // printer type and "_" before the state's picture, by its picture kind.
    static QString ueImageName(nuvcore::type::DeviceMinorStateEnum minor, QString model);
    // "LAM" for the lamination module states, else the model's code ("" for
    // a model without a row).
    static QString urlPrefix(nuvcore::type::DeviceMinorStateEnum minor, QString model);
    // Whether a help answer goes with the state, for this build's brand.
    static bool getHelpButtonDisplay(nuvcore::type::DeviceMinorStateEnum minor);
    // The same for a given brand type.
    static bool getHelpButtonDisplay(nuvcore::type::DeviceMinorStateEnum minor, int brandType);
    // The description for a given brand type.
    static QString ueDescriptionMessage(nuvcore::type::DeviceMinorStateEnum minor, int brandType);
    // Every untranslated text these functions may look up, each once, in
    // table order: the source texts of the "Globals" catalogues.
    static QStringList translationSources();
};
