/*
 * Derives picture file names from the model and state tables, gathering them in a set because
 * several combinations may share one name.
 */
#include "PrinterPictures.h"

#include <nuvcommon/DeviceStateTables.h>
#include <nuvcommon/Globals.h>
#include <nuvcommon/HelpTables.h>

#include <QSet>

QStringList PrinterPictures::names()
{
    QSet<QString> names;
    const QStringList models = modelNames();
    for (const int state : minorStateNames()) {
        // A state without an image adds no name for any model.
        if (minorStateImage(state).isEmpty()) {
            continue;
        }
        for (const QString& model : models) {
            names.insert(
                Globals::ueImageName(static_cast<nuvcore::type::DeviceMinorStateEnum>(state), model));
        }
    }
    for (const QString& model : models) {
        // Cuts the folder off, so ":/images/printers/X_LED-side-1.png" goes in as
        // "X_LED-side-1.png".
        names.insert(invitationPicture(model).mid(QString(kFolder).size()));
    }
    // A QSet has no dependable order; sorting makes the result repeatable.
    QStringList sorted(names.cbegin(), names.cend());
    sorted.sort();
    return sorted;
}

QString PrinterPictures::invitationPicture(const QString& model)
{
    const QString code = modelCode(model);
    return modelPrinterType(model) == QLatin1String("RT") ? QString("%1%2_LCD-side-1.png").arg(kFolder, code)
                                                          : QString("%1%2_LED-side-1.png").arg(kFolder, code);
}
