#include "PopUp.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 505;
constexpr int kHeight = 282;
constexpr int kMaximumHeight = 287;
constexpr int kFrameWidth = 485;
constexpr int kTimestampMargin = 10;

} // namespace

PopUp::PopUp(QWidget* parent) : SlidingPopUp(parent, kClosingWaitMs), _ui(new Ui::PopUp)
{
    setObjectName("PopUp");
    resize(kWidth, kHeight);
    setMaximumSize(kWidth, kMaximumHeight);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    _ui->mainWidget = new QWidget(this);
    _ui->mainWidget->setObjectName("mainWidget");
    _ui->mainWidget->setMaximumSize(kWidth, kHeight);
    outer->addWidget(_ui->mainWidget);
    _setMainWidget(_ui->mainWidget);

    auto* stack = new QVBoxLayout(_ui->mainWidget);
    stack->setSpacing(0);
    // The side margins keep the 485-pixel frames inside the 505-pixel window
    // with its own 5-pixel margins.
    stack->setContentsMargins(5, 5, 5, 10);

    _ui->topFrame = new QFrame(_ui->mainWidget);
    _ui->topFrame->setObjectName("topFrame");
    _ui->topFrame->setFixedSize(kFrameWidth, 60);
    auto* header = new QHBoxLayout(_ui->topFrame);
    header->setSpacing(10);
    // The right margin keeps the time's last letter off the window's rounded
    // edge.
    header->setContentsMargins(header->contentsMargins().left(), header->contentsMargins().top(),
                               kTimestampMargin, header->contentsMargins().bottom());
    _ui->majorStateIcon = new QLabel(_ui->topFrame);
    _ui->majorStateIcon->setObjectName("majorStateIcon");
    _ui->majorStateIcon->setMinimumSize(40, 40);
    _ui->majorStateIcon->setAlignment(Qt::AlignCenter);
    header->addWidget(_ui->majorStateIcon);
    auto* names = new QGridLayout;
    _ui->printerName = new QLabel(_ui->topFrame);
    _ui->printerName->setObjectName("printerName");
    _ui->printerName->setFixedWidth(210);
    _ui->printerName->setMaximumHeight(20);
    _ui->timestamp = new QLabel(_ui->topFrame);
    _ui->timestamp->setObjectName("timestamp");
    _ui->timestamp->setLayoutDirection(Qt::RightToLeft);
    _ui->timestamp->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The rest of the row beside the name, as long as "Now" or "5 minutes
    // ago" is in the language shown.
    _ui->timestamp->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    _ui->timestamp->setMaximumHeight(20);
    names->addWidget(_ui->printerName, 0, 0);
    names->addWidget(_ui->timestamp, 0, 1);
    header->addLayout(names);
    stack->addWidget(_ui->topFrame);

    _ui->centerFrame = new QFrame(_ui->mainWidget);
    _ui->centerFrame->setObjectName("centerFrame");
    _ui->centerFrame->setFixedSize(kFrameWidth, 150);
    auto* centre = new QHBoxLayout(_ui->centerFrame);
    centre->setContentsMargins(0, centre->contentsMargins().top(), 0, 7);
    _ui->popUpImage = new QLabel(_ui->centerFrame);
    _ui->popUpImage->setObjectName("popUpImage");
    _ui->popUpImage->setFixedWidth(120);
    _ui->popUpImage->setMinimumHeight(120);
    _ui->popUpImage->setMaximumHeight(150);
    _ui->popUpImage->setAlignment(Qt::AlignCenter);
    centre->addWidget(_ui->popUpImage);
    centre->addSpacerItem(new QSpacerItem(10, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->setContentsMargins(0, 4, 0, 0);
    _ui->minorStateTitle = new QLabel(_ui->centerFrame);
    _ui->minorStateTitle->setObjectName("minorStateTitle");
    _ui->minorStateTitle->setMaximumSize(350, 60);
    _ui->minorStateTitle->setWordWrap(true);
    _ui->minorStateTitle->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    _ui->popUpDescription = new QLabel(_ui->centerFrame);
    _ui->popUpDescription->setObjectName("popUpDescription");
    _ui->popUpDescription->setFixedWidth(350);
    _ui->popUpDescription->setMinimumHeight(20);
    _ui->popUpDescription->setMaximumHeight(120);
    _ui->popUpDescription->setWordWrap(true);
    _ui->popUpDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    texts->addWidget(_ui->minorStateTitle);
    texts->addWidget(_ui->popUpDescription);
    texts->addStretch();
    centre->addLayout(texts);
    stack->addWidget(_ui->centerFrame);

    _ui->bottomFrame = new QFrame(_ui->mainWidget);
    _ui->bottomFrame->setObjectName("bottomFrame");
    _ui->bottomFrame->setFixedSize(kFrameWidth, 50);
    _ui->buttonLayout = new QHBoxLayout(_ui->bottomFrame);
    _ui->buttonLayout->setContentsMargins(2, _ui->buttonLayout->contentsMargins().top(), 0,
                                          _ui->buttonLayout->contentsMargins().bottom());
    _ui->buttonLayout->addStretch();
    const auto button = [this](const char* name) {
        auto* b = new QPushButton(_ui->bottomFrame);
        b->setObjectName(name);
        _ui->buttonLayout->addWidget(b);
        return b;
    };
    _ui->retryButton = button("retryButton");
    _ui->okButton = button("okButton");
    _ui->cancelButton = button("cancelButton");
    _ui->helpButton = button("helpButton");
    stack->addWidget(_ui->bottomFrame);
    _translateUi();

    _ui->topFrame->setProperty("popUpType", 0);
    _ui->minorStateTitle->setProperty("popUpType", 0);
    for (QPushButton* b : {_ui->retryButton, _ui->okButton, _ui->cancelButton, _ui->helpButton}) {
        b->setProperty("highlight", false);
    }

    _ui->popUpDescription->setTextFormat(Qt::RichText);
    _ui->popUpDescription->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                                   Qt::LinksAccessibleByKeyboard);
    _ui->popUpDescription->setOpenExternalLinks(true);
    _ui->buttonLayout->setSpacing(24);

    connect(_ui->retryButton, &QPushButton::clicked, this, &PopUp::_onRetryButtonClicked);
    connect(_ui->okButton, &QPushButton::clicked, this, &PopUp::_onOkButtonClicked);
    connect(_ui->cancelButton, &QPushButton::clicked, this, &PopUp::_onCancelButtonClicked);
    connect(_ui->helpButton, &QPushButton::clicked, this, &PopUp::_onHelpButtonClicked);
}

PopUp::~PopUp()
{
    delete _ui;
}

void PopUp::_translateUi()
{
    _ui->retryButton->setText(tr("Retry"));
    _ui->okButton->setText(tr("Ok"));
    _ui->cancelButton->setText(tr("Cancel"));
    _ui->helpButton->setText(tr("Help"));
}

void PopUp::hideAllButtons()
{
    for (QPushButton* b : {_ui->retryButton, _ui->okButton, _ui->cancelButton, _ui->helpButton}) {
        b->hide();
    }
}

void PopUp::setPopUpType(int type)
{
    const char* icon = ":/icons/blueInfo.png";
    if (type == 1) {
        icon = ":/icons/statusWarning.png";
    } else if (type == 2) {
        icon = ":/icons/redError.png";
    }
    _ui->topFrame->setProperty("popUpType", type);
    _ui->minorStateTitle->setProperty("popUpType", type);
    _ui->majorStateIcon->setPixmap(QPixmap(icon));
    _repolish(_ui->topFrame);
    _repolish(_ui->minorStateTitle);
}

void PopUp::setButtonHighlight()
{
    const QList<QPushButton*> buttons{_ui->retryButton, _ui->okButton, _ui->cancelButton, _ui->helpButton};
    QPushButton* first = nullptr;
    for (QPushButton* b : buttons) {
        if (!b->isHidden()) {
            first = b;
            break;
        }
    }
    if (first != nullptr) {
        for (QPushButton* b : buttons) {
            b->setProperty("highlight", b == first);
        }
    }
    for (QPushButton* b : buttons) {
        _repolish(b);
    }
}

void PopUp::_elideNameOnShow()
{
    _elideName(_ui->printerName);
}

void PopUp::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        _translateUi();
    }
    QWidget::changeEvent(event);
}
