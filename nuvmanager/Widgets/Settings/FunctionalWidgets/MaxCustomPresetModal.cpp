/*
 * Builds a warning with a title row and one message, and closes it in the same way from both
 * button slots, so neither choice has any other effect.
 */
#include "MaxCustomPresetModal.h"

#include "NuvTranslatedControls.h"

#include <QBoxLayout>

MaxCustomPresetModal::MaxCustomPresetModal(WindowedDialog* container, QWidget* parent, Qt::WindowFlags flags)
    : EmptyModalWithBtns(false, container, parent, flags)
{
    MaxCustomPresetModal::setupWidget();
}

void MaxCustomPresetModal::setupWidget()
{
    // The base constructor has already run, so the button exists and only needs hiding.
    _actionButton->hide();
    addTitleRow(":/icons/statusWarning.png",
                "QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModalMax_Title");
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    auto* message = new NuvQLabel(
        this, "QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModalMax_Msg", "ColorPresets");
    message->setWordWrap(true);
    row->addWidget(message);
    _contentLayout->addLayout(row);
}

void MaxCustomPresetModal::actionClicked()
{
    hidePopup();
}

void MaxCustomPresetModal::cancelClicked()
{
    hidePopup();
}
