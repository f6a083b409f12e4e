/*
 * Turns a given container into a hidden modal dialog and lays out a content area above a cancel
 * and an action button. Subclasses fill the content area and override the two click slots, which
 * do nothing here. Showing and hiding go through the container, not through this widget.
 */
#include "EmptyModalWithBtns.h"

#include "NuvTranslatedControls.h"

#include <nuvcommon/WindowedDialog.h>

#include <QBoxLayout>
#include <QGridLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

EmptyModalWithBtns::EmptyModalWithBtns(bool deleteAction, WindowedDialog* container, QWidget* parent,
                                       Qt::WindowFlags flags)
    : NuvQWidget(parent, flags), _container(container), _deleteAction(deleteAction)
{
    // The container is used at once and without a null check, so a valid one must be passed in.
    _container->setWindowFlags(_container->windowFlags() | Qt::Dialog);
    _container->setModal(true);
    _container->hide();
    // During base construction a virtual call cannot reach a subclass, so each subclass runs its
    // own setupWidget from its own constructor. By then the content layout and the buttons exist.
    EmptyModalWithBtns::setupWidget();
    // The subclasses' own versions run: both slots are virtual.
    connect(_actionButton, &QPushButton::clicked, this, [this] { actionClicked(); });
    connect(_cancelButton, &QPushButton::clicked, this, [this] { cancelClicked(); });
    setObjectName(QStringLiteral("messageDialog"));
}

void EmptyModalWithBtns::setupWidget()
{
    QVBoxLayout* main = addMainVLayout();
    main->setContentsMargins(16, 1, 16, 6);
    main->setSpacing(16);
    // Left empty for the subclasses; title rows and further rows are appended here in call order.
    _contentLayout = new QVBoxLayout();
    main->addLayout(_contentLayout);
    main->addLayout(new QGridLayout());

    _actionButton = new NuvQPushButton(this, "CommonTranslate", _deleteAction ? "GEN_Delete" : "GEN_Save");
    _actionButton->setObjectName(QStringLiteral("retryButton"));
    _actionButton->setProperty("highlight", true);
    _cancelButton = new NuvQPushButton(this, "CommonTranslate", "GEN_Cancel");
    _cancelButton->setObjectName(QStringLiteral("exitButton"));
    _cancelButton->setProperty("highlight", false);
    // Return and Enter go to keyPressEvent, whichever control has the focus.
    _actionButton->setAutoDefault(false);
    _cancelButton->setAutoDefault(false);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(_cancelButton);
    buttons->addWidget(_actionButton);
    main->addLayout(buttons);
}

void EmptyModalWithBtns::addTitleRow(const char* iconPath, const char* titleKey)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* icon = new QLabel(this);
    // The aspect ratio is ignored, so an icon that is not square is stretched to 40x40.
    icon->setPixmap(QPixmap::fromImage(QImage(QString::fromUtf8(iconPath)))
                        .scaled(40, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    icon->setAttribute(Qt::WA_TranslucentBackground);
    icon->setObjectName(QStringLiteral("iconTypeLabel"));
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addSpacing(8);
    auto* title = new NuvQLabel(this, titleKey, "ColorPresets");
    title->setObjectName(QStringLiteral("titleDialogLabel"));
    row->addWidget(title, 1);
    _contentLayout->addLayout(row);
}

void EmptyModalWithBtns::displayPopup()
{
    _container->display();
}

void EmptyModalWithBtns::hidePopup()
{
    _container->hide();
}

void EmptyModalWithBtns::keyPressEvent(QKeyEvent* event)
{
    // The key is accepted even while the action button is disabled, so it does not travel on to a
    // parent widget. It simply has no effect then. Other keys get the base class's handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        if (_actionButton->isEnabled()) {
            actionClicked();
        }
        return;
    }
    NuvQWidget::keyPressEvent(event);
}
