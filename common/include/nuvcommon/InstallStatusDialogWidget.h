#pragma once

#include <nuvcommon/NuvQWidget.h>

#include <QList>

class PrinterUpdateInfos;
class QLabel;
class QPushButton;

// The result of an installation: the suite package (when it was part of
// it) and each selected printer's updates, with ticks and crosses and the
// error message when anything failed. Deleting it empties the update folder
// (emptyDownloadFolder). The infos are not owned. GUI thread.
class InstallStatusDialogWidget : public NuvQWidget
{
    Q_OBJECT

public:
    // `kvdResult` below 0 is a failed suite package; `kvdText` is not shown.
    InstallStatusDialogWidget(bool kvdIncluded, int kvdResult, const QString& kvdVersion,
                              const QString& kvdText, QList<PrinterUpdateInfos*> printers,
                              QWidget* parent = nullptr);
    ~InstallStatusDialogWidget() override;

    void translateUi() override;
    // The texts again, the suite's line in the new direction.
    void changeUIDirection(Qt::LayoutDirection direction) override;
    bool hasError() const { return _error; }
    QString message() const;
    QPushButton* button() const { return _button; }

    // Removes everything in the update download folder: files, links (never
    // followed) and folders with their content. The folder itself stays: the
    // package makes it, in a folder the desktop programs cannot write.
    static void emptyDownloadFolder();

signals:
    void done();

public slots:
    void closeDialog() { emit done(); }

private:
    QLabel* _iconLabel = nullptr;
    QLabel* _titleLabel = nullptr;
    QLabel* _messageLabel = nullptr;
    QLabel* _kvdResultLabel = nullptr;
    QLabel* _kvdModuleLabel = nullptr;
    QLabel* _kvdVersionLabel = nullptr;
    QLabel* _kvdDetailsLabel = nullptr;
    QPushButton* _button = nullptr;
    bool _error = false;
    bool _kvdIncluded;
    QString _kvdVersion;
    int _kvdResult;
    QList<PrinterUpdateInfos*> _printers;
};
