/*
 * Lets the operator name a set of lamination values and stores the set under that name. Typing
 * runs the name rule, which switches the OK button and the error label. OK or the Enter key leads
 * to accept, which checks again, saves through LaminationConfig and passes the name on by signal.
 * The public value fields must be filled before that, because accept reads them as they stand.
 */
#include "LaminationEdit.h"

#include "LaminationConfig.h"
#include "NuvTranslatedControls.h"

#include <QBoxLayout>
#include <QColor>
#include <QCoreApplication>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kShadowBlur = 18;

} // namespace

// The first three steps depend on their order: translateUi and setConnections use the field and
// buttons that setupWidget creates. Closing deletes the dialog, so it has to be created with new.
LaminationEdit::LaminationEdit(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    setupWidget();
    translateUi();
    setConnections();
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("messageDialog"));
}

bool LaminationEdit::isValidName(const QString& name)
{
    // The comparison is exact: "Custom" is refused while "custom" and "Custom 2" pass; "A,B" fails
    // on the comma.
    return !name.isEmpty() && !name.contains(QLatin1Char(',')) && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\')) && name != QLatin1String("Custom");
}

void LaminationEdit::setupWidget()
{
    auto* outer = new QVBoxLayout(this);
    // The dialog itself is transparent; the style sheet's dialog rule paints
    // the frame inside its shadow.
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("messageDialog"));
    frame->setAttribute(Qt::WA_StyledBackground);
    auto* shadow = new QGraphicsDropShadowEffect(frame);
    shadow->setBlurRadius(kShadowBlur);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0, 48, 87, 61));
    frame->setGraphicsEffect(shadow);
    outer->addWidget(frame);

    auto* content = new QVBoxLayout(frame);
    _cardTypeLabel = new NuvQLabel(frame, "Card type", "LaminationEdit");
    _nameField = new QLineEdit(frame);
    _nameField->setObjectName(QStringLiteral("laminationConfigName"));
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(_cardTypeLabel, 1);
    nameRow->addWidget(_nameField, 1);
    content->addLayout(nameRow);

    _errorLabel = new QLabel(QStringLiteral("Invalid name"), frame);
    _errorLabel->setObjectName(QStringLiteral("laminationConfigNameError"));
    _errorLabel->hide();
    auto* errorRow = new QHBoxLayout;
    errorRow->addWidget(_errorLabel, 0, Qt::AlignHCenter);
    content->addLayout(errorRow);
    content->addLayout(new QGridLayout);

    _cancelButton = new QPushButton(frame);
    _cancelButton->setObjectName(QStringLiteral("exitButton"));
    _cancelButton->setProperty("highlight", false);
    _okButton = new QPushButton(frame);
    _okButton->setObjectName(QStringLiteral("retryButton"));
    _okButton->setProperty("highlight", true);
    // The field starts empty, which is not a valid name; the error stays hidden until something
    // has been typed.
    _okButton->setEnabled(false);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(_cancelButton);
    buttonRow->addStretch();
    buttonRow->addWidget(_okButton);
    content->addLayout(buttonRow);
}

void LaminationEdit::translateUi()
{
    _okButton->setText(QCoreApplication::translate("CommonTranslate", "GEN_Ok"));
    _cancelButton->setText(QStringLiteral("Cancel"));
}

void LaminationEdit::setConnections()
{
    // textEdited reports typing only, so a setText from code would leave the button and the error
    // label as they are.
    connect(_nameField, &QLineEdit::textEdited, this, &LaminationEdit::_checkName);
    connect(_okButton, &QPushButton::clicked, this, &LaminationEdit::accept);
    connect(_cancelButton, &QPushButton::clicked, this, &LaminationEdit::reject);
}

void LaminationEdit::_checkName(const QString& name)
{
    const bool valid = isValidName(name);
    _okButton->setEnabled(valid);
    _errorLabel->setVisible(!valid);
}

void LaminationEdit::accept()
{
    setResult(QDialog::Accepted);
    QString name = _nameField->text();
    // accept is public and can be called without the button, so the name is checked once more.
    if (!isValidName(name)) {
        _checkName(name);
        return;
    }
    if (!LaminationConfig::saveCustomConfig(static_cast<LaminationModeSettingInfos::ALL_VALUES>(_mode), name,
                                            _frontSpeed, _frontTemp, _backSpeed, _backTemp)) {
        // A failed save shows the same label as a bad name and keeps the dialog open for another
        // try.
        _errorLabel->show();
        return;
    }
    // Emitted before the base accept closes the dialog. The argument refers to a local variable,
    // so it is valid only during a direct call.
    emit savedText(name);
    QDialog::accept();
}

void LaminationEdit::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter end here even while OK is disabled; other keys, such as Escape, keep their
    // usual dialog behaviour.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (_okButton->isEnabled()) {
            accept();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}
