#pragma once

#include <nuvara/settings/SettingEnums.h>

#include <QImage>
#include <QString>

// Prints test cards through CUPS's lp, and holds the switch that lets the
// pages show their shared printing dialog. Static members only; main thread.
class NuvPrintTool
{
public:
    // Prints `copies` copies of a card picture on the CUPS queue
    // `printerName`, fitted to the card, in landscape and on one side: the
    // picture `image` when it is not null, else the resource
    // ":/images/card/<cardName>.bmp". The picture goes to lp as a PNG file of
    // its own in a private temporary folder, which is removed before the call
    // returns. Blocks until lp ends, at most 30000 ms (a longer lp is killed).
    // True when lp took the job; a picture that cannot be saved (a name
    // without a resource), an lp that fails or does not end in time are
    // logged as warnings and answer false. Any thread.
    static bool printCard(const QString& printerName, QString cardName, int copies, QImage* image,
                          nuvara::PaperSize paperSize);

    // Whether the pages may show their shared printing dialog; true at start.
    static bool hasPrintingDialog();
    static void printingDialogEnabled(bool enabled);
};
