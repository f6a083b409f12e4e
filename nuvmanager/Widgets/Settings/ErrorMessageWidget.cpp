/*
 * Builds the error box and turns button clicks into the widget's own signals; it neither closes
 * anything nor acts on the answer. The choice given at construction decides which buttons exist,
 * and the pointers of the others stay null, which is what the later null checks rely on. Title and
 * text are held as keys by their labels, while the button texts are set in translateUi.
 */
#include "ErrorMessageWidget.h"

#include "DialogParts.h"
#include "NuvTranslatedControls.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

ErrorMessageWidget::ErrorMessageWidget(const QString& title, const QString& text, const char* context,
                                       ButtonsChoice choice, QWidget* parent)
    : NuvQWidget(parent), _choice(choice), _context(context)
{
    // Has to come first: it creates the labels and buttons used below, reading _choice and
    // _context from the initialiser list.
    setupWidget();
    _textLabel->setTextTR(text);
    _titleLabel->setTextTR(title);
    translateUi();
    if (_retryButton != nullptr) {
        connect(_retryButton, &QPushButton::clicked, this, &ErrorMessageWidget::retry);
    }
    if (_cancelButton != nullptr) {
        connect(_cancelButton, &QPushButton::clicked, this, &ErrorMessageWidget::cancel);
    }
    if (_okButton != nullptr) {
        connect(_okButton, &QPushButton::clicked, this, &ErrorMessageWidget::ok);
    }
}

void ErrorMessageWidget::setupWidget()
{
    QVBoxLayout* main = addMainVLayout();
    setContentsMargins(16, 1, 16, 6);
    _iconLabel = dialogparts::iconLabel(QStringLiteral(":/icons/redError.png"), this);
    _titleLabel = new NuvQLabel(this, "", _context);
    _textLabel = new NuvQLabel(this, "", _context);
    dialogparts::nameTitleAndText(_titleLabel, _textLabel);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 20, 0, 0);
    // The stretch takes the spare width, which pushes the buttons to the right edge.
    buttons->addStretch(1);
    if (_choice == RetryCancel) {
        _cancelButton = dialogparts::button("exitButton", false, this);
        _cancelButton->setText(QStringLiteral("Cancel"));
        buttons->addWidget(_cancelButton);
        buttons->addSpacing(16);
        _retryButton = dialogparts::button("retryButton", true, this);
        buttons->addWidget(_retryButton);
    } else {
        // The OK button shares the object name "retryButton", so style rules for that name apply
        // to both; a lookup by name cannot tell which one it found.
        _okButton = dialogparts::button("retryButton", true, this);
        buttons->addWidget(_okButton);
    }

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addWidget(_iconLabel, 0, Qt::AlignTop);
    top->addSpacing(8);
    top->addWidget(_titleLabel, 1);

    main->addLayout(top);
    main->addSpacing(16);
    main->addWidget(_textLabel);
    main->addSpacing(16);
    main->addLayout(buttons);
}

void ErrorMessageWidget::setInstructions(const QString& key)
{
    _textLabel->setTextTR(key);
}

void ErrorMessageWidget::translateUi()
{
    // Button texts are looked up in the fixed context "ErrorMessageWidget"; _context serves the
    // title and text labels.
    if (_cancelButton != nullptr) {
        _cancelButton->setText(QCoreApplication::translate("ErrorMessageWidget", "Cancel"));
    }
    if (_retryButton != nullptr) {
        _retryButton->setText(QCoreApplication::translate("ErrorMessageWidget", "Retry"));
    }
    if (_okButton != nullptr) {
        _okButton->setText(QCoreApplication::translate("ErrorMessageWidget", "OK"));
    }
}
