/*
 * Lets the user name a new preset and hands the name over by signal. The owner supplies the names
 * in use and the current preset's name, then calls displayPopup; each edit passes through
 * enableSaveButton, which sets the error label and the save button together. The button's state is
 * later the sole test in actionClicked of whether the name is acceptable.
 */
#include "AddCustomPresetModal.h"

#include "NuvTranslatedControls.h"
#include "TranslationTuple.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLineEdit>

AddCustomPresetModal::AddCustomPresetModal(WindowedDialog* container, QWidget* parent, Qt::WindowFlags flags)
    : EmptyModalWithBtns(false, container, parent, flags)
{
    AddCustomPresetModal::setupWidget();
    // textEdited fires for typing but not for clear() or setText(), which is why displayPopup
    // calls the check itself.
    connect(_nameEntry, &QLineEdit::textEdited, this, &AddCustomPresetModal::enableSaveButton);
}

void AddCustomPresetModal::setupWidget()
{
    addTitleRow(":/icons/blueInfo.png",
                "QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_Title");

    auto* form = new QGridLayout();
    form->setVerticalSpacing(5);
    form->setColumnStretch(1, 1);
    form->addWidget(
        new NuvQLabel(this, "QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_CfgName",
                      "ColorPresets"),
        0, 0);
    _nameEntry = new QLineEdit(this);
    _nameEntry->setMaxLength(kMaxNameLength);
    _nameEntry->setObjectName(QStringLiteral("stretchableLineEdit"));
    form->addWidget(_nameEntry, 0, 1);
    _errorLabel = new NuvQLabel(
        this, "QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_CheckName", "ColorPresets");
    _errorLabel->setObjectName(QStringLiteral("formError"));
    _errorLabel->hide();
    form->addWidget(_errorLabel, 1, 1);
    _contentLayout->addLayout(form);

    // The note is rich text: the name goes in escaped, so that a name with
    // markup shows as typed.
    _noteLabel = new NuvQLabel(
        this, QList<TranslationTuple*>{
                  new TranslationTuple(
                      "QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_Note%1", true),
                  new StringTranslationTuple(&_noteName)});
    _noteLabel->setTextFormat(Qt::RichText);
    _noteLabel->setWordWrap(true);
    _contentLayout->addWidget(_noteLabel);
}

void AddCustomPresetModal::displayPopup()
{
    _nameEntry->clear();
    enableSaveButton(QString());
    EmptyModalWithBtns::displayPopup();
}

void AddCustomPresetModal::setPresets(QList<QString> presets)
{
    // The shown entry is not checked again here; a new list takes effect at the next edit or
    // displayPopup.
    _presets = std::move(presets);
}

void AddCustomPresetModal::setCurrentPresetName(QString currentPresetName)
{
    _currentPresetName = QLatin1Char('"') + currentPresetName + QLatin1Char('"');
    // The note label holds the address of _noteName, so the member is updated first and
    // translateUi then builds the note from it.
    _noteName = _currentPresetName.toHtmlEscaped();
    _noteLabel->translateUi();
}

void AddCustomPresetModal::enableSaveButton(QString text)
{
    // With "Blue" in use, "BLUE" is refused but "Blue " with a trailing blank is accepted. An
    // empty text shows no error unless the list holds an empty name; it just keeps the button
    // disabled.
    const bool duplicate = _presets.contains(text, Qt::CaseInsensitive);
    _errorLabel->setVisible(duplicate);
    _actionButton->setEnabled(!text.isEmpty() && !duplicate);
}

void AddCustomPresetModal::actionClicked()
{
    // The signal takes a non-const reference, so the name needs a variable. It lives until this
    // method returns, so a receiver must not keep the reference.
    QString name = _actionButton->isEnabled() ? _nameEntry->text() : QString();
    emit saveCustomPreset(name);
    hidePopup();
}

void AddCustomPresetModal::cancelClicked()
{
    // Closes without emitting saveCustomPreset, unlike the action button.
    hidePopup();
}
