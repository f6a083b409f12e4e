#include "SystemUpToDateDialogWidget.h"

#include <nuvcommon/UpdateDialogParts.h>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SystemUpToDateDialogWidget::SystemUpToDateDialogWidget(QWidget* parent) : NuvQWidget(parent)
{
    QHBoxLayout* header = UpdateDialogParts::headerRow(this, _iconLabel, _titleLabel);
    QHBoxLayout* message = UpdateDialogParts::row(12, 15, 0, 0);
    _messageLabel = new QLabel(this);
    message->addWidget(_messageLabel);
    message->addStretch(0);
    message->addSpacing(128);
    QHBoxLayout* buttons = UpdateDialogParts::row(0, 0, 0, 0);
    _button = UpdateDialogParts::button(this, true);
    buttons->addStretch();
    buttons->addWidget(_button);
    QVBoxLayout* main = addMainVLayout();
    setContentsMargins(15, 5, 15, 5);
    main->addLayout(header);
    main->addLayout(message);
    main->addSpacing(24);
    main->addLayout(buttons);
    translateUi();
    setObjectName("autoUpdateDialog");
    connect(_button, &QPushButton::clicked, this, &SystemUpToDateDialogWidget::okClicked);
}

void SystemUpToDateDialogWidget::translateUi()
{
    _titleLabel->setText(tr("Software updates"));
    _messageLabel->setText(tr("Your system is up-to-date."));
    _button->setText(QCoreApplication::translate("CommonTranslate", "GEN_Ok"));
}
