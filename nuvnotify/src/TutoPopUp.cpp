#include "TutoPopUp.h"

#include <nuvcommon/BrandIdentity.h>

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TutoPopUp::TutoPopUp(QWidget* parent) : SlidingPopUp(parent, kClosingWaitMs), _ui(new Ui::TutoPopUp)
{
    setObjectName("TutoPopUp");
    buildInvitationPopUp(this, *_ui, 6);
    _setMainWidget(_ui->mainWidget);
    const auto button = [this](const char* name, bool highlight) {
        auto* b = new QPushButton(_ui->bottomFrame);
        b->setObjectName(name);
        b->setProperty("highlight", highlight);
        _ui->buttonLayout->addWidget(b);
        return b;
    };
    _ui->laterButton = button("laterButton", false);
    _ui->ignoreButton = button("ignoreButton", false);
    _ui->discoverButton = button("discoverButton", true);
    _ui->buttonLayout->setSpacing(12);
    _translateUi();

    connect(_ui->discoverButton, &QPushButton::clicked, this, &TutoPopUp::_onDiscoverButtonClicked);
    connect(_ui->laterButton, &QPushButton::clicked, this, &TutoPopUp::_onLaterButtonClicked);
    connect(_ui->ignoreButton, &QPushButton::clicked, this, &TutoPopUp::_onIgnoreButtonClicked);
}

TutoPopUp::~TutoPopUp()
{
    delete _ui;
}

void TutoPopUp::_translateUi()
{
    _ui->printerName->setText(tr("QVL2_Notifier_Tutorial_DiscoverTitle"));
    _ui->popUpTitle->setText(tr("QVL2_Notifier_Tutorial_DiscoverSubtitle"));
    _ui->popUpDescription->setText(tr("QVL2_Notifier_Tutorial_DiscoverLbl%1").arg(BrandIdentity::kName));
    _ui->discoverButton->setText(QCoreApplication::translate("CommonTranslate", "GEN_Discover"));
    _ui->laterButton->setText(QCoreApplication::translate("CommonTranslate", "GEN_Postpone"));
    _ui->ignoreButton->setText(QCoreApplication::translate("CommonTranslate", "GEN_Ignore"));
}

void TutoPopUp::hideButtons()
{
    _ui->ignoreButton->hide();
    _ui->laterButton->hide();
}

void TutoPopUp::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        _translateUi();
    }
    QWidget::changeEvent(event);
}
