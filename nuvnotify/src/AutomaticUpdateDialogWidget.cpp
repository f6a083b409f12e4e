#include "AutomaticUpdateDialogWidget.h"

#include <nuvcommon/BrandIdentity.h>
#include <nuvcommon/PrinterUpdateDetails.h>
#include <nuvcommon/PrinterUpdateInfos.h>
#include <nuvcommon/UpdateDialogParts.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AutomaticUpdateDialogWidget::AutomaticUpdateDialogWidget(bool kvdOffered, const QString& kvdVersion,
                                                         const QString& kvdDetails,
                                                         QList<PrinterUpdateInfos*> printers, QWidget* parent)
    : NuvQWidget(parent), _kvdOffered(kvdOffered), _kvdVersion(kvdVersion), _kvdDetails(kvdDetails),
      _printers(std::move(printers))
{
    QVBoxLayout* main = UpdateDialogParts::headerAndMessage(this, _iconLabel, _titleLabel, _messageLabel);

    if (_kvdOffered) {
        QHBoxLayout* suite = UpdateDialogParts::row(14, 15, 0, 0);
        _kvdCheckBox = new QCheckBox(this);
        _kvdModuleLabel = new QLabel(this);
        _kvdVersionLabel = new QLabel(_kvdVersion, this);
        _kvdDetailsLabel = UpdateDialogParts::linkLabel(this);
        suite->addWidget(_kvdCheckBox);
        suite->addSpacing(8);
        suite->addWidget(_kvdModuleLabel);
        suite->addSpacing(4);
        suite->addWidget(_kvdVersionLabel);
        suite->addStretch();
        suite->addSpacing(64);
        suite->addWidget(_kvdDetailsLabel);
        connect(_kvdCheckBox, &QCheckBox::toggled, this, &AutomaticUpdateDialogWidget::selectionToggled);
        _kvdCheckBox->setChecked(true);
        main->addLayout(suite);
    }
    for (PrinterUpdateInfos* infos : std::as_const(_printers)) {
        auto* block = new PrinterUpdateDetails(*infos, CHOOSING);
        main->addWidget(block);
        connect(block, &PrinterUpdateDetails::selectPrinter, infos, &PrinterUpdateInfos::selectPrinter);
        connect(block, &PrinterUpdateDetails::selectPrinter, this,
                &AutomaticUpdateDialogWidget::checkInstallButtonState);
        block->forcePrinterSelection();
        _blocks.append(block);
    }

    QHBoxLayout* buttons = UpdateDialogParts::row(0, 0, 0, 0);
    _installButton = UpdateDialogParts::button(this, true);
    _cancelButton = UpdateDialogParts::button(this, false);
    buttons->addStretch();
    buttons->addWidget(_installButton);
    buttons->addSpacing(16);
    buttons->addWidget(_cancelButton);
    main->addSpacing(24);
    main->addLayout(buttons);

    translateUi();
    setObjectName("autoUpdateDialog");
    connect(_installButton, &QPushButton::clicked, this, &AutomaticUpdateDialogWidget::installClicked);
    connect(_cancelButton, &QPushButton::clicked, this, &AutomaticUpdateDialogWidget::cancelClicked);
}

void AutomaticUpdateDialogWidget::translateUi()
{
    _titleLabel->setText(tr("Software updates"));
    _messageLabel->setText(tr("Available update(s) for following component(s):"));
    if (_kvdModuleLabel != nullptr) {
        _kvdModuleLabel->setText(QString(BrandIdentity::kSuiteNameFull) + ": ");
        _kvdDetailsLabel->setText(UpdateDialogParts::detailsLink(_kvdDetails, tr("Details")));
    }
    _installButton->setText(tr("Install"));
    _cancelButton->setText(tr("Cancel"));
}

void AutomaticUpdateDialogWidget::selectionToggled(bool on)
{
    for (QLabel* label : {_kvdModuleLabel, _kvdVersionLabel, _kvdDetailsLabel}) {
        label->setEnabled(on);
    }
    checkInstallButtonState();
    emit selectUpdateKVD(on);
}

void AutomaticUpdateDialogWidget::checkInstallButtonState(bool /*unused*/)
{
    if (_installButton == nullptr) {
        return;
    }
    bool any = _kvdCheckBox != nullptr && _kvdCheckBox->isChecked();
    for (const PrinterUpdateInfos* infos : std::as_const(_printers)) {
        any = any || infos->isSelected();
    }
    _installButton->setEnabled(any);
}
