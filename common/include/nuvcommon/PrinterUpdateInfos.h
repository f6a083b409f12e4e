#pragma once

#include <nuvcommon/NuvQWidget.h>
#include <nuvcommon/UpdateTypes.h>

#include <QHash>
#include <QString>

// The updates found for one printer: per update type the file URL, the
// version (empty when the printer has none of that type), the details, the
// expected SHA-1 and the installation result; and whether the operator
// selected the printer. Never shown. GUI thread.
class PrinterUpdateInfos : public NuvQWidget
{
    Q_OBJECT

public:
    explicit PrinterUpdateInfos(const QString& printerName, QWidget* parent = nullptr);

    QString getPrinterName() const { return _printerName; }
    // Replaces the type's earlier values.
    void addInfosFW(UpdateType type, const QString& filePath, const QString& version, const QString& details,
                    const QString& sha1);
    QString getFilePathFW(UpdateType type) const { return _filePaths.value(type); }
    QString getVersionFW(UpdateType type) const { return _versions.value(type); }
    QString getDetailsFW(UpdateType type) const { return _details.value(type); }
    QString getSha1FW(UpdateType type) const { return _sha1s.value(type); }
    void setStatusFW(UpdateType type, bool installed) { _results.insert(type, installed); }
    // False for a type never set.
    bool getStatusFW(UpdateType type) const { return _results.value(type, false); }
    bool isSelected() const { return _selected; }

public slots:
    void selectPrinter(bool select) { _selected = select; }

private:
    QString _printerName;
    bool _selected = false;
    QHash<UpdateType, QString> _filePaths;
    QHash<UpdateType, QString> _versions;
    QHash<UpdateType, QString> _details;
    QHash<UpdateType, QString> _sha1s;
    QHash<UpdateType, bool> _results;
};
