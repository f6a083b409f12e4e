/*
 * Builds two rows, each a caption and a link that opens outside the application, and adds them to
 * the base class's main layout. linkLabel makes both links from a link id and the address to show.
 * The constructor runs setupWidget before translateUi, so the labels exist by the time the texts
 * are translated.
 */
#include "NuvaraContactWidget.h"

#include "DeviceHandler.h"
#include "NuvTranslatedControls.h"

#include <nuvcommon/BrandIdentity.h>
#include <nuvcommon/NuvaraHTMLGenerator.h>

#include <QBoxLayout>
#include <QGridLayout>

namespace {

// The brand's code on the help-link service and the addresses the links
// show (host names without a scheme).
constexpr const char* kBrandCode = "NUV";
constexpr const char* kWebsiteText = "www.nuvara.com";
constexpr const char* kSupportText = "support.nuvara.com";

const char* const kTitle = BrandIdentity::kName;

NuvQLabel* linkLabel(QWidget* parent, const char* linkId, const char* text)
{
    using T = TranslationTuple;
    // The four parts go in order: the link markup for the id, the brand code, the language code,
    // then the address the user sees.
    auto* label =
        new NuvQLabel(parent,
                      {{T::PlainText, NuvaraHTMLGenerator::getHTMLABalise(QString::fromLatin1(linkId))},
                       {T::PlainText, QString::fromLatin1(kBrandCode)},
                       {T::LanguageCode, QString()},
                       {T::PlainText, QString::fromLatin1(text)}},
                      "");
    // With the format fixed to rich text, Qt renders the markup as a link without having to detect
    // it.
    label->setTextFormat(Qt::RichText);
    label->setOpenExternalLinks(true);
    return label;
}

} // namespace

NuvaraContactWidget::NuvaraContactWidget(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, kTitle, parent)
{
    // A virtual call from the base constructor would not reach this override, so the call is made
    // here.
    NuvaraContactWidget::setupWidget();
    translateUi();
}

void NuvaraContactWidget::setupWidget()
{
    auto* row = new QHBoxLayout;
    row->addSpacing(0);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 0);
    _website = linkLabel(this, "-100-", kWebsiteText);
    _support = linkLabel(this, "-101-", kSupportText);
    grid->addWidget(new NuvQLabel(this, "Website", ""), 0, 0, Qt::AlignLeft);
    grid->addWidget(_website, 0, 1, Qt::AlignLeft);
    grid->addWidget(new NuvQLabel(this, "Website support", ""), 1, 0, Qt::AlignLeft);
    grid->addWidget(_support, 1, 1, Qt::AlignLeft);
    row->addLayout(grid);
    row->addStretch();
    mainLayout()->addLayout(row);
}
