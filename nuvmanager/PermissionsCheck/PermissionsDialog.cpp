/*
 * Draws the window from its own copy of the check: a slot moves the check's state on, then
 * _showState() sets the icon, texts and buttons again from that state. A click on the add button
 * leads through _startAdding() to a child process. Its outcome comes back through finished, or
 * through errorOccurred when it never started, and both paths end in addFinished(). The state
 * Adding also locks the window, since reject() and closeEvent() look at it before letting go.
 */
#include "PermissionsDialog.h"

#include <nuvcommon/BrandIdentity.h>

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int kIconSize = 48;
constexpr int kTextWidth = 420;

QLabel* textLabel(const char* objectName, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    label->setWordWrap(true);
    label->setMinimumWidth(kTextWidth);
    // The texts contain the user's name, which automatic format detection could take for markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

PermissionsDialog::PermissionsDialog(const PermissionsCheck& check, QWidget* parent)
    : QDialog(parent), _check(check)
{
    setObjectName(QStringLiteral("permissionsDialog"));
    setWindowTitle(QLatin1String(BrandIdentity::kSuiteName));

    _icon = new QLabel(this);
    _icon->setObjectName(QStringLiteral("iconTypeLabel"));
    _icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    _heading = textLabel("titleDialogLabel", this);
    _message = textLabel("textDialogLabel", this);
    _nextStep = textLabel("textDialogLabel", this);
    _commandHelp = textLabel("textDialogLabel", this);
    // The command can be copied into a terminal.
    _commandHelp->setTextInteractionFlags(Qt::TextSelectableByMouse);

    _add = new QPushButton(this);
    _add->setObjectName(QStringLiteral("retryButton"));
    _add->setProperty("highlight", true);
    _close = new QPushButton(this);
    _close->setObjectName(QStringLiteral("exitButton"));
    _close->setProperty("highlight", false);
    connect(_add, &QPushButton::clicked, this, &PermissionsDialog::_startAdding);
    // Through reject(), so that the button, like the Escape key, meets the guard for a running
    // command.
    connect(_close, &QPushButton::clicked, this, &PermissionsDialog::reject);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(12);
    texts->addWidget(_heading);
    texts->addWidget(_message);
    texts->addWidget(_nextStep);
    texts->addWidget(_commandHelp);
    texts->addStretch();

    auto* content = new QHBoxLayout;
    content->setSpacing(16);
    content->addWidget(_icon, 0, Qt::AlignTop);
    content->addLayout(texts, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(_close);
    buttons->addWidget(_add);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(20);
    layout->addLayout(content);
    layout->addLayout(buttons);

    // Comes last because it touches every label and button created above.
    _showState();
}

PermissionsDialog::~PermissionsDialog()
{
    // The window only goes while nothing runs (closeEvent); a command still
    // running here (the program's end) is left to end on its own.
    if (_adding != nullptr && _adding->state() != QProcess::NotRunning) {
        // A QProcess kills its running command when destroyed, and this window would destroy it as
        // a child. Without the connections, no late signal reaches the window either.
        _adding->disconnect(this);
        _adding->setParent(nullptr);
    }
}

void PermissionsDialog::reject()
{
    if (_check.state() == PermissionsCheck::State::Adding) {
        return;
    }
    QDialog::reject();
}

void PermissionsDialog::closeEvent(QCloseEvent* event)
{
    if (_check.state() == PermissionsCheck::State::Adding) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void PermissionsDialog::changeEvent(QEvent* event)
{
    // The check translates its texts when asked, so fetching them again is enough after a
    // translator changes.
    if (event->type() == QEvent::LanguageChange) {
        _showState();
    }
    QDialog::changeEvent(event);
}

void PermissionsDialog::_startAdding()
{
    if (!_check.canAdd()) {
        return;
    }
    const QStringList command = _check.addCommand();
    // The state is Adding before the process starts: a second click then fails canAdd(), and any
    // outcome finds the state it follows from.
    _check.addStarted();
    _showState();
    // Left from an earlier refused or failed attempt, null on the first. Its own signal handlers
    // could not delete it safely while it was still emitting.
    delete _adding;
    _adding = new QProcess(this);
    _adding->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(_adding, &QProcess::finished, this, &PermissionsDialog::_onAddEnded);
    connect(_adding, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Other errors are passed over: after a crash finished follows too, and the outcome would
        // be reported twice.
        if (error == QProcess::FailedToStart) {
            _check.addNotStarted();
            _showState();
            emit addFinished();
        }
    });
    // For alice the program is the pkexec path and the arguments are /usr/sbin/adduser, alice and
    // _nuvara.
    _adding->start(command.first(), command.mid(1));
}

void PermissionsDialog::_onAddEnded()
{
    // The exit code counts only after a normal exit: 126 then gives Refused, while an end by
    // signal gives AddFailed whatever the code.
    _check.addEnded(_adding->exitCode(), _adding->exitStatus() != QProcess::NormalExit);
    _showState();
    emit addFinished();
}

void PermissionsDialog::_showState()
{
    // Added, or in the group already: only the next login is missing.
    const bool loginMissing = _check.state() == PermissionsCheck::State::Added ||
                              _check.state() == PermissionsCheck::State::NextLogin;
    _icon->setPixmap(
        style()
            ->standardIcon(loginMissing ? QStyle::SP_MessageBoxInformation : QStyle::SP_MessageBoxWarning)
            .pixmap(kIconSize, kIconSize));
    _heading->setText(_check.heading());
    _message->setText(_check.message());
    _nextStep->setText(_check.nextStep());
    _nextStep->setVisible(!_check.nextStep().isEmpty());
    _commandHelp->setText(_check.commandHelp());
    _commandHelp->setVisible(!_check.commandHelp().isEmpty());

    const bool adding = _check.state() == PermissionsCheck::State::Adding;
    _add->setText(PermissionsCheck::addButtonText());
    // While adding, canAdd() is false, but the button stays in place, disabled.
    _add->setVisible(_check.canAdd() || adding);
    _add->setEnabled(!adding);
    _add->setDefault(_check.canAdd());
    _close->setText(PermissionsCheck::closeButtonText());
    _close->setEnabled(!adding);
    // Enter adds where adding is possible and closes otherwise; while adding, neither button is
    // the default.
    _close->setDefault(!_check.canAdd() && !adding);
    adjustSize();
}
