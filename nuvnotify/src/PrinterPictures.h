#pragma once

#include <QStringList>

// The printer pictures the notifier's windows load from ":/images/printers/":
// the picture of every minor state for every model of the model tables
// (Globals::ueImageName), and the tutorial invitation's picture of every
// model code. Any thread.
class PrinterPictures
{
public:
    static constexpr const char* kFolder = ":/images/printers/";

    // The file names, sorted, each once.
    static QStringList names();
    // The invitation's picture of a model: "<code>_LCD-side-1.png" for a
    // retransfer printer, else "<code>_LED-side-1.png", under kFolder.
    static QString invitationPicture(const QString& model);
};
