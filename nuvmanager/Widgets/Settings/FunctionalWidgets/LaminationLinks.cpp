/*
 * Shows three text links in a row and starts a lamination wizard when one is activated. Each label
 * is built by _link as a rich-text anchor, and QLabel's linkActivated signal leads to the matching
 * launch slot. The slots take no account of the module number, so both modules start the same
 * wizards.
 */
#include "LaminationLinks.h"

#include "DeviceHandler.h"
#include "NuvTranslatedControls.h"
#include "WizardManager.h"

#include <nuvcommon/NuvQt.h>
#include <nuvcommon/NuvaraHTMLGenerator.h>

#include <QBoxLayout>

namespace {

constexpr const char* kContext = "LaminationLinks";
constexpr int kLinkSpacing = 14;

} // namespace

// setupWidget must run before the connections, since the label pointers are null until then.
LaminationLinks::LaminationLinks(DeviceHandler& handler, int module, QWidget* parent)
    : FunctionalWidget(handler, kContext, "Links to other lamination module features", parent),
      _module(module)
{
    LaminationLinks::setupWidget();
    connect(_cleaningLink, &QLabel::linkActivated, this, &LaminationLinks::launchLamCleaning);
    connect(_laminateOnlyLink, &QLabel::linkActivated, this, &LaminationLinks::launchLamOnly);
    connect(_firmwareUpdateLink, &QLabel::linkActivated, this, &LaminationLinks::launchLamFirmwareUpdate);
}

// Joins the anchor's opening markup, its target and the translated caption into one label. Only
// the caption is a translation key; the first two parts are plain text and stay the same in every
// language.
NuvQLabel* LaminationLinks::_link(const char* key, const char* objectName)
{
    auto* label = new NuvQLabel(this,
                                {{TranslationTuple::PlainText, NuvaraHTMLGenerator::getAStylizedBalise()},
                                 {TranslationTuple::PlainText, QString::fromLatin1(kLinkTarget)},
                                 {TranslationTuple::TranslatedKey, QString::fromLatin1(key)}},
                                kContext);
    label->setTextFormat(Qt::RichText);
    // With external links off, QLabel emits linkActivated instead of opening the target, and the
    // launch slots depend on that signal.
    label->setOpenExternalLinks(false);
    label->setObjectName(QString::fromLatin1(objectName));
    return label;
}

void LaminationLinks::setupWidget()
{
    _cleaningLink = _link("Cleaning wizard", "laminationCleaningLink");
    _laminateOnlyLink = _link("Laminating wizard only", "laminateOnlyLink");
    _firmwareUpdateLink = _link("Firmware update wizard", "laminatorFirmwareLink");

    auto* row = new QHBoxLayout;
    row->setSpacing(kLinkSpacing);
    NuvQt::addSpacing(row, 0);
    row->addWidget(_cleaningLink);
    NuvQt::addSpacing(row, kLinkSpacing);
    row->addWidget(_laminateOnlyLink);
    NuvQt::addSpacing(row, kLinkSpacing);
    row->addWidget(_firmwareUpdateLink);
    row->addStretch(0);
    mainLayout()->addLayout(row);
}

// Ignores the link text that linkActivated passes; Qt lets a slot take fewer arguments than the
// signal has.
void LaminationLinks::launchLamOnly()
{
    WizardManager::staticActivateWizard(WizardManager::LaminateOnly);
}

void LaminationLinks::launchLamCleaning()
{
    WizardManager::staticActivateWizard(WizardManager::LaminationCleaning);
}

void LaminationLinks::launchLamFirmwareUpdate()
{
    WizardManager::staticActivateWizard(WizardManager::LaminatorFirmwareUpdate);
}
