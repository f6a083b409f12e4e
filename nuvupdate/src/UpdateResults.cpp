#include "UpdateResults.h"

#include <QRegularExpression>

std::optional<PrinterResults> readPrinterResults(const QString& argument)
{
    // Unanchored: one well-formed result anywhere lets the argument in.
    static const QRegularExpression wellFormed("[1-6]{1}:[0-9A-Z\\.]{1,}:(OK|KO)");
    if (!wellFormed.match(argument).hasMatch()) {
        return std::nullopt;
    }
    PrinterResults printer;
    const QStringList sides = argument.split('=');
    printer.printerName = sides.at(0);
    const QString list = sides.size() > 1 ? sides.at(1) : QString();
    for (const QString& part : list.split(',')) {
        const QStringList fields = part.split(':');
        if (fields.size() < 3) {
            continue;
        }
        UpdateResult result;
        bool number = false;
        result.type = fields.at(0).toInt(&number);
        if (!number) {
            result.type = 0;
        }
        result.version = fields.at(1);
        result.succeeded = fields.at(2) == QLatin1String("OK");
        printer.results.append(result);
    }
    return printer;
}
