#pragma once

#include <nuvcommon/NuvQWidget.h>
#include <nuvcommon/UpdateTypes.h>

class NuvRadialProgress;
class QLabel;

// The progress window of an installation: which file is downloaded or
// installed, under an endless ring. No buttons; its owner closes it. GUI
// thread.
class FileDownloadInstallDialogWidget : public NuvQWidget
{
    Q_OBJECT

public:
    explicit FileDownloadInstallDialogWidget(QWidget* parent = nullptr);
    void translateUi() override;
    // "Printer", "LCD", "LCD resources", "Laminator 1", "Laminator 2",
    // "Scanner"; "Printer" for any other type.
    static QString getModuleName(UpdateType type);
    QString statusText() const;

public slots:
    void updateCurrentDownload(int type, const QString& printerName, const QString& version);
    void updateCurrentInstall(int type, const QString& printerName, const QString& version);

private:
    // The module's name as the firmware lines show it: translated, for the
    // download and the installation alike.
    static QString moduleText(int type);

    QLabel* _iconLabel = nullptr;
    QLabel* _titleLabel = nullptr;
    QLabel* _warningIconLabel = nullptr;
    QLabel* _warningLabel = nullptr;
    QLabel* _statusLabel = nullptr;
    NuvRadialProgress* _progress = nullptr;
};
