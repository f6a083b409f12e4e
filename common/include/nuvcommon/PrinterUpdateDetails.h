#pragma once

#include <nuvcommon/NuvQWidget.h>
#include <nuvcommon/UpdateTypes.h>

#include <QList>
#include <QMap>

class PrinterUpdateInfos;
class QCheckBox;
class QLabel;

// How a printer's block is shown: for choosing (a check box and a details
// link per update) or for reporting (a tick or cross per update).
enum PrinterDetails : int
{
    CHOOSING = 0,
    REPORTING = 1,
};

// One printer's updates as a block of rows, built from its infos as they
// are at construction. GUI thread.
class PrinterUpdateDetails : public NuvQWidget
{
    Q_OBJECT

public:
    PrinterUpdateDetails(const PrinterUpdateInfos& infos, PrinterDetails mode, QWidget* parent = nullptr);

    void translateUi() override;
    // Checks the check box (choosing mode only), as the operator would.
    void forcePrinterSelection();
    QCheckBox* checkBox() const { return _checkBox; }
    // The module label of a type; null when the type has no row.
    QLabel* moduleLabel(UpdateType type) const { return _moduleLabels.value(type); }
    QLabel* resultLabel(UpdateType type) const { return _resultLabels.value(type); }

signals:
    void selectPrinter(bool selected);

public slots:
    void deviceSelected(bool on);

private:
    QString _printerName;
    QMap<UpdateType, QString> _detailsLinks;
    QCheckBox* _checkBox = nullptr;
    QLabel* _nameLabel = nullptr;
    QMap<UpdateType, QLabel*> _resultLabels;
    QMap<UpdateType, QLabel*> _moduleLabels;
    QMap<UpdateType, QLabel*> _detailsLabels;
    PrinterDetails _mode;
};
