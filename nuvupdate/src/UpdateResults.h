#pragma once

#include <QList>
#include <QString>

#include <optional>

// The firmware update results of one printer, as the updater's command line
// carries them: "<printer>=<type>:<version>:<OK|KO>,...".
struct UpdateResult
{
    int type = 0;           // the update type; 0 when the field is no number
    QString version;        // the version that was installed
    bool succeeded = false; // "OK" exactly
};

struct PrinterResults
{
    QString printerName;
    QList<UpdateResult> results; // in argument order; a later type repeats an earlier one
};

// Reads one argument. Nothing when no well-formed result stands anywhere in
// it; a comma-separated part with fewer than three ":" fields is skipped.
std::optional<PrinterResults> readPrinterResults(const QString& argument);
