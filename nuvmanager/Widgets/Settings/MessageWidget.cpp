#include "MessageWidget.h"

#include "DialogParts.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <utility>

namespace {

QString iconOf(MessageWidget::DialogType type)
{
    switch (type) {
    case MessageWidget::Warning:
        return QStringLiteral(":/icons/statusWarning.png");
    case MessageWidget::Error:
        return QStringLiteral(":/icons/redError.png");
    case MessageWidget::Information:
        break;
    }
    return QStringLiteral(":/icons/blueInfo.png");
}

} // namespace

MessageWidget::MessageWidget(const QString& title, DialogType type, QString argument, QWidget* parent)
    : NuvQWidget(parent), _type(type), _title(title), _argument(std::move(argument))
{
    setupWidget();
}

void MessageWidget::setupWidget()
{
    QVBoxLayout* main = addMainVLayout();
    setContentsMargins(16, 1, 16, 6);
    setMaximumWidth(560);
    _iconLabel = dialogparts::iconLabel(iconOf(_type), this);
    _titleLabel = new QLabel(this);
    _textLabel = new QLabel(this);
    dialogparts::nameTitleAndText(_titleLabel, _textLabel);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addWidget(_iconLabel, 0, Qt::AlignTop);
    top->addSpacing(8);
    top->addWidget(_titleLabel, 0);
    top->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    switch (_type) {
    case Information:
        _okButton = dialogparts::button("retryButton", true, this);
        buttons->addStretch(1);
        buttons->addWidget(_okButton);
        connect(_okButton, &QPushButton::clicked, this, &MessageWidget::ok);
        break;
    case Warning:
        _backButton = dialogparts::button("exitButton", false, this);
        _continueButton = dialogparts::button("retryButton", true, this);
        buttons->addWidget(_backButton);
        buttons->addStretch(1);
        buttons->addWidget(_continueButton);
        connect(_backButton, &QPushButton::clicked, this, &MessageWidget::back);
        connect(_continueButton, &QPushButton::clicked, this, &MessageWidget::carryOn);
        break;
    case Error:
        // Exit ends the wizard but is drawn as the dialog's main button.
        _exitButton = dialogparts::button("retryButton", false, this);
        buttons->addStretch(1);
        buttons->addWidget(_exitButton);
        connect(_exitButton, &QPushButton::clicked, this, &MessageWidget::exit);
        break;
    }

    main->addLayout(top);
    main->addSpacing(16);
    main->addWidget(_textLabel);
    main->addSpacing(24);
    main->addLayout(buttons);
}

QString MessageWidget::withArgument(const QString& text) const
{
    return _argument.isEmpty() ? text : text.arg(_argument, 0, QLatin1Char(' '));
}

void MessageWidget::setInstructions(const QString& key)
{
    _instructions = key;
    _textLabel->setText(withArgument(key));
}

void MessageWidget::translateUi()
{
    if (_okButton != nullptr) {
        _okButton->setText(QCoreApplication::translate("CommonTranslate", "GEN_Ok"));
    }
    if (_continueButton != nullptr) {
        _continueButton->setText(QCoreApplication::translate("CommonTranslate", "GEN_Continue"));
    }
    if (_backButton != nullptr) {
        _backButton->setText(QCoreApplication::translate("MessageWidget", "Back"));
    }
    if (_exitButton != nullptr) {
        _exitButton->setText(QCoreApplication::translate("MessageWidget", "Exit"));
    }
    const QByteArray instructions = _instructions.toLatin1();
    _textLabel->setText(withArgument(findTrad(instructions.constData())));
    const QByteArray title = _title.toLatin1();
    _titleLabel->setText(findTrad(title.constData()));
}
