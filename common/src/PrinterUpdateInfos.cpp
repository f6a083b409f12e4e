/*
 * Stores an update's file path, version, details and sha1 text in four containers under the same
 * update type, so one call fills all four.
 */
#include <nuvcommon/PrinterUpdateInfos.h>

PrinterUpdateInfos::PrinterUpdateInfos(const QString& printerName, QWidget* parent)
    : NuvQWidget(parent), _printerName(printerName)
{
}

void PrinterUpdateInfos::addInfosFW(UpdateType type, const QString& filePath, const QString& version,
                                    const QString& details, const QString& sha1)
{
    _filePaths.insert(type, filePath);
    _versions.insert(type, version);
    _details.insert(type, details);
    _sha1s.insert(type, sha1);
}
