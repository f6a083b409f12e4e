#include "ExitWizardDialogWidget.h"

#include <QBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

constexpr const char* kContext = "ExitWizardDialogWidget";

} // namespace

ExitWizardDialogWidget::ExitWizardDialogWidget(QWidget* parent) : NuvQWidget(parent)
{
    setupWidget();
    translateUi();
}

void ExitWizardDialogWidget::setupWidget()
{
    QVBoxLayout* main = addMainVLayout();
    main->setContentsMargins(16, 1, 16, 6);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(0);
    _iconLabel = new QLabel(this);
    _iconLabel->setObjectName("iconTypeLabel");
    _iconLabel->setAttribute(Qt::WA_TranslucentBackground);
    _iconLabel->setPixmap(QPixmap::fromImage(
        QImage(":/icons/redError.png").scaled(40, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    header->addWidget(_iconLabel, 0, Qt::AlignTop);
    header->addSpacing(8);
    _titleLabel = new QLabel(this);
    _titleLabel->setObjectName("titleDialogLabel");
    _titleLabel->setWordWrap(true);
    header->addWidget(_titleLabel, 1);
    main->addLayout(header);

    main->addSpacing(16);
    _textLabel = new QLabel(this);
    _textLabel->setObjectName("textDialogLabel");
    _textLabel->setWordWrap(true);
    main->addWidget(_textLabel);

    main->addSpacing(16);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 20, 0, 0);
    buttons->addStretch();
    _exitButton = new QPushButton(this);
    _exitButton->setObjectName("exitButton");
    _exitButton->setProperty("highlight", false);
    buttons->addWidget(_exitButton);
    buttons->addSpacing(16);
    _continueButton = new QPushButton(this);
    _continueButton->setObjectName("retryButton");
    _continueButton->setProperty("highlight", true);
    buttons->addWidget(_continueButton);
    main->addLayout(buttons);

    connect(_exitButton, &QPushButton::clicked, this, &ExitWizardDialogWidget::exitWizard);
    connect(_continueButton, &QPushButton::clicked, this, &ExitWizardDialogWidget::stayOnWizard);
}

void ExitWizardDialogWidget::translateUi()
{
    _titleLabel->setText(findTrad("Do you really want to leave the wizard?", kContext));
    _textLabel->setText(
        findTrad("Please note that if you exit the wizard, you may have to start all the steps "
                 "from the beginning. It is recommended that you complete the wizard before "
                 "exiting.",
                 kContext));
    _exitButton->setText(findTrad("Exit", kContext));
    _continueButton->setText(findTrad("Continue the wizard", kContext));
}
