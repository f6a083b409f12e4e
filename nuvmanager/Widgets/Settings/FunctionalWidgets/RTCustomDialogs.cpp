#include "RTCustomDialogs.h"

#include "NuvTranslatedControls.h"
#include "RetransfertConfig.h"

#include <nuvcommon/WindowedDialog.h>

#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr const char* kFrameContext = "EmptyOkCancelButton";

} // namespace

EmptyOkCancelButton::EmptyOkCancelButton(bool deleteMode, WindowedDialog* dialog, QWidget* parent,
                                         Qt::WindowFlags flags)
    : NuvQWidget(parent, flags), _dialog(dialog), _deleteMode(deleteMode)
{
    _dialog->setWindowFlags(_dialog->windowFlags() | Qt::Dialog);
    _dialog->setModal(true);
    _dialog->hide();
    EmptyOkCancelButton::setupWidget();
    // The subclasses' own versions run: both slots are virtual.
    connect(_okButton, &QPushButton::clicked, this, [this] { okClicked(); });
    connect(_cancelButton, &QPushButton::clicked, this, [this] { cancelClicked(); });
    setObjectName(QStringLiteral("messageDialog"));
}

void EmptyOkCancelButton::setupWidget()
{
    QVBoxLayout* main = addMainVLayout();
    main->setContentsMargins(20, 20, 20, 20);
    main->setSpacing(20);
    _contentLayout = new QVBoxLayout();
    main->addLayout(_contentLayout);
    main->addLayout(new QGridLayout());

    _cancelButton = new NuvQPushButton(this, kFrameContext, "Cancel", true);
    _cancelButton->setObjectName(QStringLiteral("exitButton"));
    _cancelButton->setProperty("highlight", false);
    _okButton = _deleteMode ? new NuvQPushButton(this, kFrameContext, "Delete", true)
                            : new NuvQPushButton(this, "CommonTranslate", "GEN_Ok", true);
    _okButton->setObjectName(QStringLiteral("retryButton"));
    _okButton->setProperty("highlight", true);
    // Return and Enter go to keyPressEvent, whichever control has the focus.
    _okButton->setAutoDefault(false);
    _cancelButton->setAutoDefault(false);

    auto* buttons = new QHBoxLayout();
    buttons->addWidget(_cancelButton);
    buttons->addStretch(1);
    buttons->addWidget(_okButton);
    main->addLayout(buttons);
}

NuvQLabel* EmptyOkCancelButton::addText(const char* key)
{
    auto* label = new NuvQLabel(this, key, "");
    label->setWordWrap(true);
    _contentLayout->addWidget(label);
    return label;
}

void EmptyOkCancelButton::displayPopup()
{
    _dialog->display();
}

void EmptyOkCancelButton::hidePopup()
{
    _dialog->hide();
}

void EmptyOkCancelButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        if (_okButton->isEnabled()) {
            okClicked();
        }
        return;
    }
    NuvQWidget::keyPressEvent(event);
}

// --- RTCustomNameEdit --------------------------------------------------------

RTCustomNameEdit::RTCustomNameEdit(WindowedDialog* dialog, QWidget* parent, Qt::WindowFlags flags)
    : EmptyOkCancelButton(false, dialog, parent, flags)
{
    RTCustomNameEdit::setupWidget();
    connect(_nameField, &QLineEdit::textEdited, this, &RTCustomNameEdit::checkName);
}

void RTCustomNameEdit::setupWidget()
{
    _caption = new NuvQLabel(this, "Card type", "");
    _nameField = new QLineEdit(this);
    _nameField->setObjectName(QStringLiteral("customNameField"));
    auto* nameRow = new QHBoxLayout();
    nameRow->setContentsMargins(0, 0, 0, 0);
    nameRow->addWidget(_caption, 1);
    nameRow->addWidget(_nameField, 1);
    _contentLayout->addLayout(nameRow);

    _invalidLabel = new NuvQLabel(this, "Invalid Name", "");
    _invalidLabel->setObjectName(QStringLiteral("invalidNameLabel"));
    _invalidLabel->hide();
    auto* noticeRow = new QHBoxLayout();
    noticeRow->setContentsMargins(0, 0, 0, 0);
    noticeRow->addWidget(_invalidLabel, 0, Qt::AlignHCenter);
    _contentLayout->addLayout(noticeRow);
    _okButton->setEnabled(false);
}

bool RTCustomNameEdit::isValidName(const QString& name)
{
    for (const QChar refused : {QLatin1Char(','), QLatin1Char('/'), QLatin1Char('\\')}) {
        if (name.contains(refused)) {
            return false;
        }
    }
    return name != QLatin1String("Custom") && !name.trimmed().isEmpty() &&
           !RetransfertConfig::_retransfertConfigs.contains(name);
}

void RTCustomNameEdit::checkName(const QString& name)
{
    const bool valid = isValidName(name);
    _okButton->setEnabled(valid && !name.isEmpty());
    _invalidLabel->setVisible(!valid && !name.isEmpty());
}

void RTCustomNameEdit::displayPopup()
{
    _nameField->clear();
    checkName(QString());
    EmptyOkCancelButton::displayPopup();
}

void RTCustomNameEdit::okClicked()
{
    QString name = !_nameField->text().isEmpty() && _okButton->isEnabled() ? _nameField->text() : QString();
    emit saveName(name);
}

void RTCustomNameEdit::cancelClicked()
{
    QString name;
    emit saveName(name);
}

// --- ConfirmDeleteCustomRT ----------------------------------------------------

ConfirmDeleteCustomRT::ConfirmDeleteCustomRT(WindowedDialog* dialog, QWidget* parent, Qt::WindowFlags flags)
    : EmptyOkCancelButton(true, dialog, parent, flags)
{
    ConfirmDeleteCustomRT::setupWidget();
}

void ConfirmDeleteCustomRT::setupWidget()
{
    _question = addText("Confirm custom card type deletion?");
}

void ConfirmDeleteCustomRT::okClicked()
{
    hidePopup();
    emit confirmDeletion();
}

void ConfirmDeleteCustomRT::cancelClicked()
{
    hidePopup();
}

// --- RTCustomProfilsMax -------------------------------------------------------

RTCustomProfilsMax::RTCustomProfilsMax(WindowedDialog* dialog, QWidget* parent, Qt::WindowFlags flags)
    : EmptyOkCancelButton(false, dialog, parent, flags)
{
    RTCustomProfilsMax::setupWidget();
}

void RTCustomProfilsMax::setupWidget()
{
    _okButton->hide();
    _notice = addText("The maximum number of custom profiles has been reached. Please delete or modify an "
                      "existing profile.");
}

void RTCustomProfilsMax::okClicked()
{
    hidePopup();
}

void RTCustomProfilsMax::cancelClicked()
{
    hidePopup();
}
