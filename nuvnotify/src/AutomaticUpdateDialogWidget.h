#pragma once

#include <nuvcommon/NuvQWidget.h>

#include <QList>

class PrinterUpdateDetails;
class PrinterUpdateInfos;
class QCheckBox;
class QLabel;
class QPushButton;

// The choice of the updates to install: the suite package (when offered)
// and each printer's updates, every one selected at first; Install is
// enabled while anything is selected. The infos are not owned. GUI thread.
class AutomaticUpdateDialogWidget : public NuvQWidget
{
    Q_OBJECT

public:
    AutomaticUpdateDialogWidget(bool kvdOffered, const QString& kvdVersion, const QString& kvdDetails,
                                QList<PrinterUpdateInfos*> printers, QWidget* parent = nullptr);

    void translateUi() override;
    QPushButton* installButton() const { return _installButton; }
    QPushButton* cancelButton() const { return _cancelButton; }
    QCheckBox* suiteCheckBox() const { return _kvdCheckBox; }
    QList<PrinterUpdateDetails*> printerBlocks() const { return _blocks; }

signals:
    void installUpdates();
    void closeAutoUpdateDialog();
    void selectUpdateKVD(bool selected);

public slots:
    void installClicked() { emit installUpdates(); }
    void cancelClicked() { emit closeAutoUpdateDialog(); }
    void selectionToggled(bool on);
    void checkInstallButtonState(bool unused = false);

private:
    QLabel* _iconLabel = nullptr;
    QLabel* _titleLabel = nullptr;
    QLabel* _messageLabel = nullptr;
    QLabel* _kvdModuleLabel = nullptr;
    QLabel* _kvdVersionLabel = nullptr;
    QLabel* _kvdDetailsLabel = nullptr;
    QCheckBox* _kvdCheckBox = nullptr;
    QPushButton* _installButton = nullptr;
    QPushButton* _cancelButton = nullptr;
    bool _kvdOffered;
    QString _kvdVersion;
    QString _kvdDetails;
    QList<PrinterUpdateInfos*> _printers;
    QList<PrinterUpdateDetails*> _blocks;
};
