/*
 * Fills the inherited modal frame with a title row and one sentence naming a preset, then reports
 * the operator's answer. The name has to be set before the dialog is shown. Both answers hide it,
 * but only the action emits a signal.
 */
#include "DeleteCustomPresetModal.h"

#include "NuvTranslatedControls.h"
#include "TranslationTuple.h"

#include <QBoxLayout>

DeleteCustomPresetModal::DeleteCustomPresetModal(WindowedDialog* container, QWidget* parent,
                                                 Qt::WindowFlags flags)
    : EmptyModalWithBtns(true, container, parent, flags)
{
    DeleteCustomPresetModal::setupWidget();
}

void DeleteCustomPresetModal::setupWidget()
{
    addTitleRow(":/icons/redError.png",
                "QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_DeleteModal_Title");
    auto* row = new QHBoxLayout();
    _textLabel = new NuvQLabel(
        this, QList<TranslationTuple*>{
                  new TranslationTuple(
                      "QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_DeleteModal_Text%1", true),
                  new StringTranslationTuple(&_currentPresetName)});
    // The name is the operator's: never read as markup.
    _textLabel->setTextFormat(Qt::PlainText);
    row->addWidget(_textLabel, 0, Qt::AlignCenter);
    _contentLayout->addLayout(row);
}

void DeleteCustomPresetModal::setCurrentPresetName(QString currentPresetName)
{
    // The label's tuple holds the address of this member, so the new name appears only after
    // translateUi has built the text again.
    _currentPresetName = QLatin1Char('"') + currentPresetName + QLatin1Char('"');
    _textLabel->translateUi();
}

void DeleteCustomPresetModal::actionClicked()
{
    // Hidden first, so that directly connected receivers of the signal run with the dialog already
    // closed.
    hidePopup();
    emit confirmDeletion();
}

void DeleteCustomPresetModal::cancelClicked()
{
    hidePopup();
}
