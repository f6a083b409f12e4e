/*
 * Builds the laminator cleaning block and feeds it from two subscriptions: the device identity
 * decides whether the block is visible, and the lamination record supplies the counters. Each
 * lamination record is copied into per-module counters, one module is chosen, and its values go
 * into the members that the labels read. The labels and the bar are then refreshed from those
 * members. The button asks for the cleaning wizard and then signals the holder.
 */
#include "LaminatorCleaning.h"

#include "CleaningLevels.h"
#include "CleaningLinks.h"
#include "DeviceHandler.h"
#include "NuvHelpWidgets.h"
#include "NuvTranslatedControls.h"
#include "WizardManager.h"

#include <nuvcommon/NuvaraHTMLGenerator.h>

#include <QBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QStyle>

namespace {

constexpr int kPictureSize = 28;
constexpr int kBubbleWidth = 480;
constexpr int kTwoModules = 2;

// A row of the block's column: margins 0, 0, 15, 0.
QHBoxLayout* row()
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 15, 0);
    return layout;
}

} // namespace

LaminatorCleaning::LaminatorCleaning(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "Laminator cleaning", parent)
{
    // The labels and the bar must exist before the subscriptions below, because GetLaminationInfos
    // uses them without a null check.
    setupWidget();
    translateUi();
    connectSetting(handler, GenericInfos::IT_DeviceInfos, true);
    connectSetting(handler, GenericInfos::IT_LaminationInfos, true);
    // The wizard is asked for before the holder hears of the click.
    connect(_button, &QPushButton::clicked, this,
            [] { WizardManager::staticActivateWizard(WizardManager::LaminationModuleCleaning); });
    connect(_button, &QPushButton::clicked, this, &LaminatorCleaning::aButtonWizardClicked);
}

void LaminatorCleaning::setupWidget()
{
    auto* video = new NuvQLabel(this, cleaninglinks::laminatorVideo("-902-"), cleaninglinks::kContext);
    cleaninglinks::makeLinkLabel(video);
    _help =
        new NuvHelpWidget({"The lamination module must be cleaned at every advanced cleaning of the printer "
                           "(approximately every 5000 cards)."},
                          this, video, kBubbleWidth);
    // The help sits beside the title, so it is placed only when the block has a title section.
    if (_titleSection != nullptr) {
        QHBoxLayout* title = _titleSection->titleHBoxLayout();
        title->addSpacing(6);
        title->addWidget(_help, 0, Qt::AlignTop);
        title->addStretch();
    }

    // The label is given the address of _cleanings, not its value. A new count shows only after
    // the member is written and refreshText is called, in that order.
    _cleaningsLabel = new NuvQLabel(this, new ComposeTranslationTuple(QList<TranslationTuple*>{
                                              new TranslationTuple("Number of cleanings performed: %1", true),
                                              new IntTranslationTuple(&_cleanings)}));
    _infoPicture = new QLabel(this);
    _infoPicture->setPixmap(QPixmap::fromImage(
        QImage(QStringLiteral(":/icons/blueInfo.png"))
            .scaled(kPictureSize, kPictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    _nextLabel = new NuvQLabel(this, "Next cleaning in", "");
    // The count is composed first and then wrapped in a styled span: 1200 cards left reads as
    // "1200 cards" between the opening and closing tags. The flag is true for the text to
    // translate and false for the markup.
    _remainingLabel = new NuvQLabel(
        this, new ConcatTranslationTuple(
                  {new TranslationTuple(NuvaraHTMLGenerator::getSpanOpenStylizedBalise(), false),
                   new ComposeTranslationTuple(
                       {new TranslationTuple("%1 cards", true), new IntTranslationTuple(&_remaining)}),
                   new TranslationTuple("</span>", false)}));
    // The text carries HTML, so the format is fixed rather than left to Qt's detection.
    _remainingLabel->setTextFormat(Qt::RichText);
    _button = new NuvQPushButton(this, "Start cleaning");
    _button->setObjectName(QStringLiteral("cleaningButton"));
    _bar = new QProgressBar(this);
    _bar->setObjectName(QStringLiteral("remainingCapacity"));
    _bar->setOrientation(Qt::Horizontal);
    _bar->setValue(0);
    _bar->setTextVisible(false);

    mainLayout()->addSpacing(4);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(7);
    QHBoxLayout* counts = row();
    counts->addWidget(_cleaningsLabel);
    counts->addStretch();
    QHBoxLayout* next = row();
    next->addWidget(_infoPicture);
    next->addWidget(_nextLabel);
    next->addWidget(_remainingLabel);
    next->addStretch();
    QHBoxLayout* bar = row();
    bar->addWidget(_bar, 1);
    QHBoxLayout* button = row();
    button->addWidget(_button, 1);
    // The rows have no parent when row() returns them; adding them to the column hands them over
    // and sets their order from top to bottom.
    for (QHBoxLayout* layout : {counts, next, bar, button}) {
        column->addLayout(layout);
    }
    mainLayout()->addLayout(column);
}

void LaminatorCleaning::updateButtonWidth(int width)
{
    // A fixed width overrides the stretch of the button's row, so the button no longer follows the
    // width of the block.
    _button->setFixedWidth(width);
}

void LaminatorCleaning::GetDeviceInfos(const GenericInfos& infos)
{
    // Stored as well as applied, since isDisplayable() answers from this member.
    _displayable = static_cast<const DeviceInfos&>(infos)._hasLaminator;
    setVisible(_displayable);
}

void LaminatorCleaning::GetLaminationInfos(const GenericInfos& infos)
{
    const auto& lamination = static_cast<const LaminationInfos&>(infos);
    // Both modules are copied even when the printer has one. The count test below keeps the second
    // set out of the choice, so a remainder of 0 there cannot win on a printer with a single
    // module.
    _modules[0] = {lamination._lam1CleanPeriodicGlobal, lamination._lam1CleanRemAdvised,
                   lamination._lam1CleanAdvised};
    _modules[1] = {lamination._lam2CleanPeriodicGlobal, lamination._lam2CleanRemAdvised,
                   lamination._lam2CleanAdvised};
    // The module nearer its cleaning; a tie goes to module 1.
    const bool second =
        lamination._laminatorCount == kTwoModules && _modules[1].remaining < _modules[0].remaining;
    // With two modules and 1200 and 800 cards left, 800 < 1200 selects index 1 and module 2 is
    // shown; with 800 and 800 the strict comparison keeps index 0.
    const ModuleCounters& shown = _modules[second ? 1 : 0];
    _cleanings = shown.cleanings;
    _remaining = shown.remaining;
    _interval = shown.interval;

    const int value = cleaninglevels::laminatorGaugeValue(_remaining, _interval);
    _bar->setValue(value);
    // The members the labels point to were written above, so the texts built here belong to the
    // module just chosen.
    _cleaningsLabel->refreshText();
    _nextLabel->refreshText();
    _remainingLabel->refreshText();
    // The object name follows the gauge value so that style sheet rules selecting by name can
    // change the bar's look. Qt does not reapply such rules when a name changes, hence the polish
    // call after it.
    _bar->setObjectName(QLatin1String(cleaninglevels::laminatorGaugeName(value)));
    _bar->style()->polish(_bar);
}
