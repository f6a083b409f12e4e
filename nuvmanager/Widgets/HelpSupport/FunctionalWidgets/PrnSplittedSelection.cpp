/*
 * Keeps one radio row per panel type in step with two pieces of state, the current type and the
 * list of offered types. Both setters and a row click write that state first and then run
 * refreshButtons, which corrects the current type if needed and pushes checked and enabled to the
 * rows. Only the click path emits imageTypeChanged; a correction made during a refresh is just
 * logged.
 */
#include "PrnSplittedSelection.h"

#include "NuvTranslatedControls.h"
#include "PrnFaceViewerWidget.h"

#include <nuvcore/Log.h>

#include <QBoxLayout>
#include <QGridLayout>
#include <QRadioButton>

#include <string>

namespace {

// Covers the six types of _rowTypes; a type added to that list needs its own case here, or its row
// gets the default key.
const char* rowKey(PrnSplittedSelection::ImgType type)
{
    switch (type) {
    case PrnSplittedSelection::Color:
        return "QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ColorYMCLbl";
    case PrnSplittedSelection::Black:
        return "QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_BlackLbl";
    case PrnSplittedSelection::Overlay:
        return "QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_Overlay1stPanelLbl";
    case PrnSplittedSelection::OverlaySecond:
        return "QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_Overlay2ndPanelLbl";
    case PrnSplittedSelection::Uv:
        return "QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_UVLbl";
    case PrnSplittedSelection::NoTransfer:
        return "QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_NoTransferAreasLbl";
    default:
        return "";
    }
}

} // namespace

PrnSplittedSelection::PrnSplittedSelection(QWidget* parent) : NuvQWidget(parent)
{
    addMainVLayout();
    _grid = new QGridLayout;
    _grid->setContentsMargins(0, 0, 0, 0);
    mainLayout()->addLayout(_grid);
    int row = 0;
    for (const ImgType type : _rowTypes) {
        auto* button = new PrnRadioButton(this, type, rowKey(type));
        _grid->addWidget(button, row++, 0);
        _rows.insert(type, button);
        // A row only reports its click; the checked state comes back to it through refreshButtons.
        connect(button, &PrnRadioButton::btnClicked, this, &PrnSplittedSelection::getButtonClicked);
    }
}

void PrnSplittedSelection::setAvailableTypes(const QList<ImgType>& types)
{
    _availableTypes = types;
    refreshButtons();
}

void PrnSplittedSelection::setCurrentType(ImgType type)
{
    _currentType = type;
    refreshButtons();
}

void PrnSplittedSelection::getButtonClicked(PrnSplittedSelection::ImgType type)
{
    _currentType = type;
    // The buttons are not exclusive, so a click on the row already checked unchecks it; this
    // refresh checks it again.
    refreshButtons();
    emit imageTypeChanged();
}

void PrnSplittedSelection::refreshButtons()
{
    // An empty offer leaves the current type alone, and so does a current type without a row, such
    // as All. With Uv current and Color, Black offered, Color becomes current: the caller's order
    // decides.
    if (_rowTypes.contains(_currentType) && !_availableTypes.contains(_currentType) &&
        !_availableTypes.isEmpty()) {
        _currentType = _availableTypes.first();
        NUV_LOG("NuvManager", Poco::Message::PRIO_WARNING)
            << "[PrnSplittedSelection::refreshButtons] Currently seletected panel is not part of the decoded "
               "PRN ! "
               "Resetting to '"
            << PrnFaceViewerWidget::toString(_currentType) << "' panel view.";
    }
    for (const ImgType type : _rowTypes) {
        PrnRadioButton* row = _rows.value(type);
        const bool enabled = _availableTypes.contains(type);
        // The two signals are linked to one row just for its two emits. Without the disconnect
        // below, the values meant for later rows would reach this one too.
        connect(this, &PrnSplittedSelection::sendChecked, row, &PrnRadioButton::setChecked);
        connect(this, &PrnSplittedSelection::sendEnabled, row, &PrnRadioButton::setEnabled);
        emit sendChecked(enabled && type == _currentType);
        emit sendEnabled(enabled);
        disconnect(this, &PrnSplittedSelection::sendChecked, row, &PrnRadioButton::setChecked);
        disconnect(this, &PrnSplittedSelection::sendEnabled, row, &PrnRadioButton::setEnabled);
    }
}

PrnRadioButton::PrnRadioButton(QWidget* parent, PrnSplittedSelection::ImgType type, const char* labelKey)
    : NuvQWidget(parent), _type(type)
{
    addMainHLayout();
    _radio = new QRadioButton(this);
    // Each row decides alone: the selection checks exactly one of them.
    _radio->setAutoExclusive(false);
    _label = new NuvQLabel(this, labelKey, "PrnRadioButton");
    mainLayout()->addWidget(_radio);
    mainLayout()->addSpacing(4);
    mainLayout()->addWidget(_label);
    mainLayout()->addStretch(1);
    _radio->setChecked(false);
    setEnabled(false);
    // QRadioButton::clicked does not fire on setChecked, so a refresh cannot loop back into
    // getButtonClicked.
    connect(_radio, &QRadioButton::clicked, this, [this] { emit btnClicked(_type); });
}

void PrnRadioButton::setChecked(bool checked)
{
    _radio->setChecked(checked);
}

// Hides the non-virtual QWidget::setEnabled: a call through a QWidget pointer would act on the
// whole row instead of its two children.
void PrnRadioButton::setEnabled(bool enabled)
{
    _radio->setEnabled(enabled);
    _label->setEnabled(enabled);
}
