/*
 * Builds a warning dialog's content and passes its two button clicks on as the widget's own
 * signals, without closing or deciding anything itself. The constructor creates the controls
 * first, then fills in their texts, then connects the buttons, because the later steps use
 * pointers that the first one sets. The requested presence is fixed at construction and affects
 * only the explanatory text.
 */
#include "RibbonCheckWidget.h"

#include "DeviceHandler.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

constexpr int kMargin = 17;
constexpr int kIconSize = 40;
constexpr int kSpacing = 15;

} // namespace

RibbonCheckWidget::RibbonCheckWidget(DeviceHandler& handler, RibbonPresence presence, QWidget* parent)
    : ConnectedQWidget(handler, parent), _presence(presence)
{
    RibbonCheckWidget::setupWidget();
    RibbonCheckWidget::translateUi();
    // Signal to signal: each click is re-emitted unchanged, so whoever listens needs no access to
    // the buttons.
    connect(_ok, &QPushButton::clicked, this, &RibbonCheckWidget::okClicked);
    connect(_cancel, &QPushButton::clicked, this, &RibbonCheckWidget::cancelClicked);
}

void RibbonCheckWidget::setupWidget()
{
    QVBoxLayout* layout = addMainVLayout();
    layout->setObjectName(QStringLiteral("ribbonCheckDialog"));
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);

    _icon = new QLabel(this);
    _icon->setPixmap(QPixmap(QStringLiteral(":/icons/statusWarning.png"))
                         .scaled(kIconSize, kIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    _icon->setAttribute(Qt::WA_TranslucentBackground);
    _icon->setObjectName(QStringLiteral("iconTypeLabel"));
    layout->addWidget(_icon, 0, Qt::AlignLeft | Qt::AlignTop);

    _title = new QLabel(this);
    _title->setWordWrap(true);
    _title->setObjectName(QStringLiteral("titleDialogLabel"));
    layout->addWidget(_title);
    layout->addSpacing(kSpacing);

    _text = new QLabel(this);
    _text->setWordWrap(true);
    _text->setObjectName(QStringLiteral("textDialogLabel"));
    layout->addWidget(_text);
    layout->addSpacing(kSpacing);

    _cancel = new QPushButton(this);
    _cancel->setObjectName(QStringLiteral("settingButton"));
    _ok = new QPushButton(this);
    _ok->setObjectName(QStringLiteral("settingButton"));
    _ok->setProperty("highlight", true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(_cancel);
    buttons->addStretch();
    buttons->addWidget(_ok);
    layout->addLayout(buttons);
}

void RibbonCheckWidget::translateUi()
{
    // The title is created in setupWidget, so a null title means there is nothing to fill in yet.
    if (_title == nullptr) {
        return;
    }
    _title->setText(tr(kTitle));
    // Only RemoveRibbon selects the removal text; every other value falls to the insertion text.
    _text->setText(_presence == RemoveRibbon ? tr(kRemoveText) : tr(kInsertText));
    _cancel->setText(tr("Cancel"));
    _ok->setText(tr("OK"));
}
