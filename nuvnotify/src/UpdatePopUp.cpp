#include "UpdatePopUp.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 505;
constexpr int kHeight = 282;
constexpr int kFrameWidth = 485;

} // namespace

void buildInvitationPopUp(QWidget* window, Ui::InvitationPopUp& ui, int centreTopMargin)
{
    window->resize(kWidth, kHeight);
    window->setMaximumSize(kWidth, kHeight);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    ui.mainWidget = new QWidget(window);
    ui.mainWidget->setObjectName("mainWidget");
    ui.mainWidget->setMaximumSize(kWidth, kHeight);
    outer->addWidget(ui.mainWidget);

    auto* stack = new QVBoxLayout(ui.mainWidget);
    stack->setSpacing(0);
    // The side margins keep the 485-pixel frames inside the 505-pixel window
    // with its own 5-pixel margins.
    stack->setContentsMargins(5, 5, 5, 10);

    ui.topFrame = new QFrame(ui.mainWidget);
    ui.topFrame->setObjectName("topFrame");
    ui.topFrame->setFixedSize(kFrameWidth, 55);
    auto* header = new QHBoxLayout(ui.topFrame);
    header->setSpacing(10);
    header->setContentsMargins(header->contentsMargins().left(), header->contentsMargins().top(), 0,
                               header->contentsMargins().bottom());
    ui.infoIcon = new QLabel(ui.topFrame);
    ui.infoIcon->setObjectName("infoIcon");
    ui.infoIcon->setMinimumSize(40, 40);
    ui.infoIcon->setAlignment(Qt::AlignCenter);
    ui.infoIcon->setPixmap(QPixmap(":/icons/blueInfo.png"));
    header->addWidget(ui.infoIcon);
    ui.printerName = new QLabel(ui.topFrame);
    ui.printerName->setObjectName("printerName");
    // The title takes the row beside the icon; it is elided only where the
    // row ends.
    ui.printerName->setMinimumWidth(300);
    ui.printerName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    header->addWidget(ui.printerName, 1);
    stack->addWidget(ui.topFrame);

    ui.centerFrame = new QFrame(ui.mainWidget);
    ui.centerFrame->setObjectName("centerFrame");
    ui.centerFrame->setFixedSize(kFrameWidth, 150);
    auto* centre = new QHBoxLayout(ui.centerFrame);
    centre->setContentsMargins(0, centreTopMargin, 0, 7);
    ui.popUpImage = new QLabel(ui.centerFrame);
    ui.popUpImage->setObjectName("popUpImage");
    ui.popUpImage->setFixedSize(120, 120);
    ui.popUpImage->setAlignment(Qt::AlignCenter);
    centre->addWidget(ui.popUpImage);
    centre->addSpacerItem(new QSpacerItem(10, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->setContentsMargins(0, 4, 0, 0);
    ui.popUpTitle = new QLabel(ui.centerFrame);
    ui.popUpTitle->setObjectName("popUpTitle");
    ui.popUpTitle->setWordWrap(true);
    ui.popUpTitle->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    ui.popUpDescription = new QLabel(ui.centerFrame);
    ui.popUpDescription->setObjectName("popUpDescription");
    ui.popUpDescription->setMinimumWidth(250);
    ui.popUpDescription->setWordWrap(true);
    ui.popUpDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui.popUpDescription->setTextFormat(Qt::RichText);
    ui.popUpDescription->setOpenExternalLinks(true);
    texts->addWidget(ui.popUpTitle);
    texts->addWidget(ui.popUpDescription);
    texts->addStretch();
    centre->addLayout(texts);
    stack->addWidget(ui.centerFrame);

    ui.bottomFrame = new QFrame(ui.mainWidget);
    ui.bottomFrame->setObjectName("bottomFrame");
    ui.bottomFrame->setFixedSize(kFrameWidth, 50);
    ui.buttonLayout = new QHBoxLayout(ui.bottomFrame);
    ui.buttonLayout->setContentsMargins(2, ui.buttonLayout->contentsMargins().top(), 0,
                                        ui.buttonLayout->contentsMargins().bottom());
    ui.buttonLayout->addStretch();
    stack->addWidget(ui.bottomFrame);

    ui.topFrame->setProperty("popUpType", 0);
    ui.popUpTitle->setProperty("popUpType", 0);
}

UpdatePopUp::UpdatePopUp(QWidget* parent) : SlidingPopUp(parent, kClosingWaitMs), _ui(new Ui::UpdatePopUp)
{
    setObjectName("UpdatePopUp");
    buildInvitationPopUp(this, *_ui, 0);
    _setMainWidget(_ui->mainWidget);
    const auto button = [this](const char* name) {
        auto* b = new QPushButton(_ui->bottomFrame);
        b->setObjectName(name);
        b->setProperty("highlight", false);
        _ui->buttonLayout->addWidget(b);
        return b;
    };
    _ui->ignoreButton = button("ignoreButton");
    _ui->laterButton = button("laterButton");
    _ui->updateButton = button("updateButton");
    _translateUi();
    _repolish(_ui->topFrame);
    _repolish(_ui->popUpTitle);
    _ui->popUpImage->setPixmap(QPixmap(":/icons/download.png"));
    _ui->buttonLayout->setSpacing(24);

    connect(_ui->updateButton, &QPushButton::clicked, this, &UpdatePopUp::_onUpdateButtonClicked);
    connect(_ui->laterButton, &QPushButton::clicked, this, &UpdatePopUp::_onLaterButtonClicked);
    connect(_ui->ignoreButton, &QPushButton::clicked, this, &UpdatePopUp::_onIgnoreButtonClicked);
}

UpdatePopUp::~UpdatePopUp()
{
    delete _ui;
}

void UpdatePopUp::_translateUi()
{
    // The texts are the update checker's in the catalogues.
    _ui->printerName->setText(QCoreApplication::translate("UpdateChecker", "Software updates"));
    _ui->popUpTitle->setText(
        QCoreApplication::translate("UpdateChecker", "Available software/firmware new version(s)"));
    _ui->popUpDescription->setText(QCoreApplication::translate(
        "UpdateChecker", "Discover update details and enjoy this full automatic update process by pressing "
                         "\"Update\" button below"));
    _ui->laterButton->setText(tr("Later"));
    _ui->updateButton->setText(tr("Update"));
    _ui->ignoreButton->setText(QCoreApplication::translate("CommonTranslate", "GEN_Ignore"));
}

void UpdatePopUp::setButtonHighlight()
{
    _ui->updateButton->setProperty("highlight", true);
    _ui->laterButton->setProperty("highlight", false);
    _ui->ignoreButton->setProperty("highlight", false);
    for (QWidget* b : {_ui->updateButton, _ui->laterButton, _ui->ignoreButton}) {
        _repolish(b);
    }
}

void UpdatePopUp::_elideNameOnShow()
{
    _elideName(_ui->printerName);
}

void UpdatePopUp::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        _translateUi();
    }
    QWidget::changeEvent(event);
}
