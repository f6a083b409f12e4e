/*
 * Relays clicks on three rows of buttons as Set signals and shows the printer's answers on the
 * same rows. The allowed values are read once, when the rows are built; after that the Get slots
 * only check, enable or disable existing buttons, with the row's signals blocked while one is
 * checked. What is visible depends on the ribbon configuration and on _rewriteMode, which
 * ribbonConfigChanded refreshes before it updates the display. The Lisquel state is not stored:
 * AskLisquel is emitted whenever it may matter again, and GetLisquel applies the answer.
 */
#include "ResolutionPrintSpeed.h"

#include "DeviceHandler.h"
#include "NuvHelpWidgets.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"
#include "SettingInfos.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QSignalBlocker>

#include <InfosClasses.h>

using G = GenericInfos;

namespace {

constexpr int kHelpWidth = 480;
constexpr int kDpi600Of300 = 2;    // DPI600300
constexpr int kDpi1200 = 4;        // DPI1200300
constexpr int kAdvancedSmooth = 1; // ADVSMOOTH

// The caller must pair the Infos class with its own type, as nothing checks that they match. An
// unsupported setting gives an empty list, so its row is built from no values and its help keeps
// only the basic lines.
template <typename Infos>
QList<int> allowedOf(const DeviceHandler& handler, G::InfosType type)
{
    if (!handler.isSettingSupported(type)) {
        return {};
    }
    return Infos().getListAllowedValues(&handler);
}

// The returned layout has no parent yet: the caller must add it to another layout, which then owns
// it and places its widgets. A null help leaves out both the icon and the gap of 8 before it.
QHBoxLayout* titleRow(NuvQLabel* label, NuvHelpWidget* help)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(label, 0, Qt::AlignBottom);
    if (help != nullptr) {
        row->addSpacing(8);
        row->addWidget(help, 0, Qt::AlignTop);
    }
    row->addStretch();
    return row;
}

} // namespace

const QMap<G::InfosType, int> ResolutionPrintSpeed::_requestedSettings = {
    {G::IT_StatusInfos, 1},
    {G::IT_LisquelSettingInfos, 1},
    {G::IT_ResolutionSettingInfos, 7},
    {G::IT_IPostSmoothingSettingInfos, 7},
    {G::IT_GSmoothingSettingInfos, 7},
};

// Values 2 and 3 carry the same text, so the label alone does not tell them apart; code must
// compare the number.
const QMap<int, const char*> ResolutionPrintSpeed::trad_resolutions = {
    {0, "260 dpi"}, {1, "300 dpi"}, {2, "600 dpi"}, {3, "600 dpi"}, {4, "1200 dpi"},
};
// The numbers do not follow the strength of the processing: 2 means none, 0 once and 1 twice.
const QMap<int, const char*> ResolutionPrintSpeed::trad_preSmoothing = {
    {0, "Standard"},
    {1, "Advanced"},
    {2, "None"},
};
const QMap<int, const char*> ResolutionPrintSpeed::trad_smoothing = {
    {0, "Standard"},
    {1, "Advanced"},
    {2, "None"},
};

// The lists hold bare pointers, which stay valid because each one points to a string literal. For
// the allowed values {1, 2} only the general line comes out; {1, 4} adds the 1200 dpi note.
QList<const char*> ResolutionPrintSpeed::resolutionHelpLines(const QList<int>& allowed)
{
    QList<const char*> lines{"Defines the required printing resolution.\nA high resolution provides superior "
                             "printing quality but can slow down printing speed."};
    if (allowed.contains(kDpi1200)) {
        lines << "Note: 1200 dpi is only available for monochrome printing.";
    }
    return lines;
}

QList<const char*> ResolutionPrintSpeed::preSmoothingHelpLines(const QList<int>& allowed)
{
    QList<const char*> lines{
        "Applies pre-processing to the image (before extracting black dots) to improve image sharpness:",
        "- Standard: Pre-processing applied once.", "- None: No pre-processing applied."};
    // The allowed values {0, 2} give three lines; {0, 1, 2} give a fourth, placed after the one
    // for "None".
    if (allowed.contains(kAdvancedSmooth)) {
        lines << "- Advanced: Pre-processing applied twice to optimise visual results.";
    }
    return lines;
}

QList<const char*> ResolutionPrintSpeed::smoothingHelpLines(const QList<int>& allowed)
{
    QList<const char*> lines{
        "Applies processing to the image (after extracting black dots) to improve image sharpness:",
        "- Standard: Processing applied once.", "- None: No processing applied."};
    if (allowed.contains(kAdvancedSmooth)) {
        lines << "- Advanced: Processing applied twice to optimise visual rendering.";
    }
    return lines;
}

ResolutionPrintSpeed::ResolutionPrintSpeed(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "ResolutionPrintSpeed", "Image resolution and optimization", parent),
      _handler(handler), _ribbonHandler(handler.getRibbonHandler())
{
    _advancedOnly = 0;
    // The rows must exist before the connections below, and before any answer from the printer
    // reaches a Get slot, since those slots use the buttons without a null check.
    ResolutionPrintSpeed::setupWidget();
    translateUi();
    setConnections(_requestedSettings);
    connect(_resolutionButtons, &NuvMultiButtonWidget::buttonClicked, this,
            [this](int id) { emit SetResolution(NuvVariant(id)); });
    connect(_preSmoothingButtons, &NuvMultiButtonWidget::buttonClicked, this,
            [this](int id) { emit SetIPostSmoothing(NuvVariant(id)); });
    connect(_smoothingButtons, &NuvMultiButtonWidget::buttonClicked, this,
            [this](int id) { emit SetGSmoothing(NuvVariant(id)); });
    // Without a ribbon handler no configuration is ever known, so the 1200 dpi button is not shown
    // by a ribbon change and _printsColour stays false.
    if (_ribbonHandler != nullptr) {
        connect(_ribbonHandler, &RibbonHandler::onConfigChanged, this,
                &ResolutionPrintSpeed::ribbonConfigChanded);
    }
}

QList<int> ResolutionPrintSpeed::_allowedResolutions() const
{
    return allowedOf<ResolutionSettingInfos>(_handler, G::IT_ResolutionSettingInfos);
}

void ResolutionPrintSpeed::setupWidget()
{
    const QList<int> resolutions = _allowedResolutions();
    _resolutionButtons = NuvMultiButtonWidget::createFromAllowedValues(resolutions, trad_resolutions, this);
    _resolutionButtons->setObjectName(QStringLiteral("printingResolutionMultiButton"));
    _resolutionLabel = new NuvQLabel(this, "Printing resolution", "");
    // No ribbon has been looked at yet at this point; diplayAccordingToPrintingMode is what brings
    // the button back.
    if (resolutions.contains(kDpi1200)) {
        _resolutionButtons->setButtonVisible(kDpi1200, false);
    }
    // A single resolution leaves nothing to choose, so the help stays null and titleRow has to
    // cope with that. Users of resolutionHelp() must expect null too.
    if (resolutions.size() > 1) {
        _resolutionHelp = new NuvHelpWidget(resolutionHelpLines(resolutions), this, nullptr, kHelpWidth);
        _resolutionHelp->setToolTipName(QStringLiteral("printResolutionHelp"));
    }

    // Builds one smoothing row and hands the label, buttons and help back through the three
    // reference parameters, which are the class's members. The widget returned encloses the title,
    // the buttons and the spacing of 12 above them, so hiding it leaves no gap in the column,
    // whose own spacing is 0.
    const auto smoothingRow = [this](const QList<int>& allowed, const QMap<int, const char*>& texts,
                                     const QList<const char*>& lines, const char* key,
                                     const char* buttonsName, const char* helpName, NuvQLabel*& label,
                                     NuvMultiButtonWidget*& buttons, NuvHelpWidget*& help) {
        label = new NuvQLabel(this, key, "");
        buttons = NuvMultiButtonWidget::createFromAllowedValues(allowed, texts, this);
        buttons->setObjectName(QString::fromLatin1(buttonsName));
        help = new NuvHelpWidget(lines, this, nullptr, kHelpWidth);
        help->setToolTipName(QString::fromLatin1(helpName));
        auto* row = new QWidget(this);
        auto* layout = new QVBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addSpacing(12);
        layout->addLayout(titleRow(label, help));
        layout->addSpacing(6);
        layout->addWidget(buttons);
        return row;
    };
    const QList<int> preSmoothing =
        allowedOf<IPostSmoothingSettingInfos>(_handler, G::IT_IPostSmoothingSettingInfos);
    _preSmoothingRow = smoothingRow(preSmoothing, trad_preSmoothing, preSmoothingHelpLines(preSmoothing),
                                    "Pre-smoothing", "preSmoothingMultiButton", "preSmoothingHelp",
                                    _preSmoothingLabel, _preSmoothingButtons, _preSmoothingHelp);
    const QList<int> smoothing = allowedOf<GSmoothingSettingInfos>(_handler, G::IT_GSmoothingSettingInfos);
    _smoothingRow = smoothingRow(smoothing, trad_smoothing, smoothingHelpLines(smoothing), "Smoothing",
                                 "smoothingMultiButton", "smoothingHelp", _smoothingLabel, _smoothingButtons,
                                 _smoothingHelp);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(titleRow(_resolutionLabel, _resolutionHelp));
    column->addSpacing(6);
    column->addWidget(_resolutionButtons);
    column->addWidget(_preSmoothingRow);
    column->addWidget(_smoothingRow);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(column);
    row->addStretch();
    mainLayout()->addLayout(row);
}

const RibbonConfig* ResolutionPrintSpeed::_knownConfig() const
{
    // _ribbonHandler is a QPointer, which turns null when the handler is destroyed, so this test
    // also covers a handler that goes away later.
    const RibbonConfig* config =
        _ribbonHandler != nullptr ? _ribbonHandler->getCurrentRibbonConfig() : nullptr;
    // The configuration of the unknown ribbon tells nothing yet.
    return config != nullptr && config->getRibbonType() != nuvara::Ribbon::UNKNOWN ? config : nullptr;
}

bool ResolutionPrintSpeed::_printsColour() const
{
    const RibbonConfig* config = _knownConfig();
    return config != nullptr && (config->isRectoColor() || config->isVersoColor());
}

void ResolutionPrintSpeed::diplayAccordingToPrintingMode()
{
    // The test keeps the 1200 dpi button from being addressed on models whose row was built
    // without it.
    if (_allowedResolutions().contains(kDpi1200)) {
        // Hiding the checked button checks another one: a change of the
        // ribbon is no operator choice and sends nothing.
        const QSignalBlocker blocker(_resolutionButtons);
        _resolutionButtons->setButtonVisible(kDpi1200, !_rewriteMode);
    }
    const bool shown = _printsColour() && !_rewriteMode;
    _preSmoothingRow->setVisible(shown);
    _smoothingRow->setVisible(shown);
    // The answer comes to GetLisquel, which decides again whether the 600 dpi button of value 2
    // and the 1200 dpi button are enabled.
    emit AskLisquel();
}

void ResolutionPrintSpeed::ribbonConfigChanded()
{
    // The mode must be refreshed first, because the display method reads only the stored flag.
    _rewriteMode = _ribbonHandler != nullptr && _ribbonHandler->isRWMode();
    diplayAccordingToPrintingMode();
}

void ResolutionPrintSpeed::uiAdvancedDisplay(bool advanced)
{
    FunctionalWidget::uiAdvancedDisplay(advanced);
    // With no known ribbon there is nothing to judge colour by, so both rows keep the visibility
    // they have.
    if (_knownConfig() == nullptr) {
        return;
    }
    const bool shown = advanced && !_rewriteMode && _printsColour();
    _preSmoothingRow->setVisible(shown);
    _smoothingRow->setVisible(shown);
}

void ResolutionPrintSpeed::_check(NuvMultiButtonWidget* row, const GenericInfos& infos)
{
    const auto* setting = dynamic_cast<const EnumSettingInfos*>(&infos);
    // A value the printer did not give, or a name without a number, changes
    // nothing.
    if (setting == nullptr || !setting->_valueKnown || setting->_enumValue < 0) {
        return;
    }
    // Blocks the signals of the row itself, so that showing the printer's value cannot come back
    // as a buttonClicked and be sent to the printer again.
    const QSignalBlocker blocker(row);
    // button() gives null for a number that is not in the row, for example 1 where only 0 and 2
    // are allowed; the earlier choice then stays checked.
    if (QAbstractButton* button = row->buttonGroup()->button(setting->_enumValue)) {
        button->setChecked(true);
    }
}

void ResolutionPrintSpeed::GetResolution(const GenericInfos& infos)
{
    const auto* setting = dynamic_cast<const EnumSettingInfos*>(&infos);
    // The same conditions as in _check, tested here as well so that an answer without a usable
    // value does not trigger a Lisquel request.
    if (setting == nullptr || !setting->_valueKnown || setting->_enumValue < 0) {
        return;
    }
    if (_lisquelOption) {
        emit AskLisquel();
    }
    _check(_resolutionButtons, infos);
}

void ResolutionPrintSpeed::GetLisquel(const GenericInfos& infos)
{
    const auto* setting = dynamic_cast<const BoolSettingInfos*>(&infos);
    if (setting == nullptr || !setting->_valueKnown) {
        return;
    }
    // Only values 2 and 4 follow the masking. The button of value 3, also labelled 600 dpi, is
    // left as it is.
    _resolutionButtons->setButtonEnabled(kDpi600Of300, !setting->_value);
    _resolutionButtons->setButtonEnabled(kDpi1200, !setting->_value);
}

void ResolutionPrintSpeed::GetStatusInfos(const GenericInfos& infos)
{
    const auto* status = dynamic_cast<const StatusInfos*>(&infos);
    if (status == nullptr) {
        return;
    }
    const bool lisquel = status->hasLisquel();
    // Only a change is worth a request, so repeated statuses with the same option ask nothing. As
    // the flag starts false, the first status that reports the option does ask.
    if (lisquel != _lisquelOption) {
        emit AskLisquel();
    }
    _lisquelOption = lisquel;
}

void ResolutionPrintSpeed::GetIPostSmoothing(const GenericInfos& infos)
{
    _check(_preSmoothingButtons, infos);
}

void ResolutionPrintSpeed::GetGSmoothing(const GenericInfos& infos)
{
    _check(_smoothingButtons, infos);
}
