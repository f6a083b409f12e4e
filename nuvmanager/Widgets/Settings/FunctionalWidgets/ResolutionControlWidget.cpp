/*
 * Lays out a fixed question in one column and turns its two buttons into signals. The constructor
 * runs setupWidget, which creates the children, and then links each button's click to a signal of
 * the widget. Nothing here changes the resolution or closes a dialog: that is left to whoever
 * receives continueClicked or cancelClicked.
 */
#include "ResolutionControlWidget.h"

#include "NuvTranslatedControls.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPixmap>

namespace {

constexpr int kMargin = 17;
constexpr int kSpacing = 15;
constexpr int kIconSize = 40;

} // namespace

ResolutionControlWidget::ResolutionControlWidget(QWidget* parent) : NuvQWidget(parent)
{
    // The qualified name makes plain that this class's version runs, as a virtual call in a
    // constructor reaches no derived override. It must come before the connections, which use the
    // buttons it creates.
    ResolutionControlWidget::setupWidget();
    connect(_continueButton, &QPushButton::clicked, this, &ResolutionControlWidget::continueClicked);
    connect(_cancelButton, &QPushButton::clicked, this, &ResolutionControlWidget::cancelClicked);
}

void ResolutionControlWidget::setupWidget()
{
    QVBoxLayout* layout = addMainVLayout();
    setObjectName(QStringLiteral("ribbonCheckDialog"));
    setContentsMargins(kMargin, kMargin, kMargin, kMargin);

    _iconLabel = new QLabel(this);
    _iconLabel->setObjectName(QStringLiteral("iconTypeLabel"));
    // The picture is forced to 40 by 40 pixels; a source that is not square is stretched, since
    // the aspect ratio is ignored.
    _iconLabel->setPixmap(QPixmap(QStringLiteral(":/icons/statusWarning.png"))
                              .scaled(kIconSize, kIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    _iconLabel->setAttribute(Qt::WA_TranslucentBackground);
    layout->addWidget(_iconLabel, 0, Qt::AlignTop | Qt::AlignLeft);
    layout->addSpacing(kSpacing);

    _titleLabel =
        new NuvQLabel(this, "Current resolution not compatible with Lisquel", "ResolutionControlWidget");
    _titleLabel->setObjectName(QStringLiteral("titleDialogLabel"));
    _titleLabel->setWordWrap(true);
    layout->addWidget(_titleLabel);
    layout->addSpacing(kSpacing);

    _textLabel =
        new NuvQLabel(this,
                      "Please note that the Lisquel feature is only compatible for 300 dpi resolution.\n"
                      "Activating the feature will switch the system to 300 dpi resolution.\n"
                      "Would you like to continue ? ",
                      "ResolutionControlWidget");
    _textLabel->setObjectName(QStringLiteral("textDialogLabel"));
    layout->addWidget(_textLabel);
    layout->addSpacing(kSpacing);

    // The buttons take the translation context before the text, whereas the labels above take the
    // text first.
    _cancelButton = new NuvQPushButton(this, "ResolutionControlWidget", "Cancel");
    _cancelButton->setObjectName(QStringLiteral("settingButton"));
    _continueButton = new NuvQPushButton(this, "CommonTranslate", "GEN_Continue");
    _continueButton->setObjectName(QStringLiteral("settingButton"));
    _continueButton->setProperty("highlight", true);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(_cancelButton);
    buttons->addStretch();
    buttons->addWidget(_continueButton);
    layout->addLayout(buttons);
}
