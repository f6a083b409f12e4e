#pragma once

#include <nuvcommon/UpdateTypes.h>

#include <QByteArray>
#include <QList>
#include <QString>

// One component of the update description "check.json".
struct UpdateComponent
{
    int updateOrder = 0; // the stage; 0 for a missing or non-numeric value
    QString type;
    QString device;
    QString version;
    QString changeLog;
    QString file;
    QString sha1;
};

// The update description the notifier fetches from the update server: a
// JSON object whose "components" member is an array of components.
class UpdateDescription
{
public:
    // Bound on the size of a description; a larger one is refused.
    static constexpr qsizetype kMaxDescriptionBytes = 1024 * 1024;
    // Bound on the number of components read.
    static constexpr qsizetype kMaxComponents = 1000;
    // The maker's update server when the preferences name none.
    static constexpr const char* kDefaultServer = "https://update.nuvara.com/";

    // The components, in array order; empty for a body over the bound, no
    // JSON, no object, no "components" or "components" not an array. A
    // member of another JSON type reads as "" ("updateOrder" as 0).
    static QList<UpdateComponent> parse(const char* data, qsizetype size);
    static QList<UpdateComponent> parse(const QByteArray& body)
    {
        return parse(body.constData(), body.size());
    }

    // The first component of the stage, in array order; null when none.
    static const UpdateComponent* componentOfStage(const QList<UpdateComponent>& components, int stage);

    // The suite code of a brand type: 3 "JVRS2", 2 "HLMS2", else "KVD2".
    static QString suiteCode(int brandType);
    // The default description address: server, suite code, "/check.json".
    static QString defaultCheckLink(int brandType);

    // The update type a component type selects ("printerFirmware" 1, ...);
    // UPDATE_NONE for a type the check ignores. "laminatorFirmware" gives
    // UPDATE_LAMINATOR_1 (its check goes on with UPDATE_LAMINATOR_2).
    static UpdateType updateTypeOf(const QString& componentType);
    // The skip-list kind of an update type 1 to 7 ("printerFirmware"); "".
    static QString skipKindOf(int updateType);
};
