/*
 * Builds the panes that start the tool wizards. The base class lays out the picture, the
 * description and the start button and turns the button's click into its own clicked signal; each
 * subclass passes its pane type, supplies its texts and connects clicked to the launch of one
 * wizard. Texts go through setTexts, which also sizes the label and the button to fit, so a change
 * of language has to pass through translateUi again. Only the rewrite pane follows the printer's
 * status; the others leave it to their owner to show or hide them.
 */
#include "ToolPanes.h"

#include "DeviceHandler.h"
#include "PrinterModelCode.h"
#include "WizardManager.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <InfosClasses.h>

#include <algorithm>

namespace {

constexpr int kPaneWidth = 380;
constexpr int kPaneMargin = 3;
constexpr int kTextMargin = 10;

// The pictures of the pane types, by type.
constexpr const char* kPictures[] = {
    ":/images/printers/%1_rw_standalone.png", ":/images/printers/%1_lamonly.png",
    ":/images/printers/%1_perso_LCD.png",     ":/images/printers/%1_scan.png",
    ":/images/printers/%1_holo_batch.png",
};

constexpr const char* kReadWriteText =
    "This wizard allows to erase rewritable cards (Rewrite) in order for example to perform tests or erase a "
    "batch of rewritable cards. The settings used by the wizard are those defined in the Rewrite settings "
    "menu.";
constexpr const char* kReadWriteButton = "Start the Rewrite erasing wizard";
constexpr const char* kLaminationText =
    "This wizard allows to laminate cards without printing them (in order for example to perform tests or "
    "print a batch of pre-printed cards). The settings used by the wizard are those defined in the "
    "lamination settings menu.";
constexpr const char* kLaminationButton = "Start the lamination-only wizard";
constexpr const char* kScanText =
    "This wizard allows you to scan pre-printed cards, for example to scan and save images from a batch of "
    "pre-printed cards. By default, the settings used by the wizard are those defined in the scanner "
    "settings menu";
constexpr const char* kScanButton = "Start the scanning wizard";
// These two are keys, not English sentences: the wording shown comes from the loaded translation,
// because QCoreApplication::translate returns its source text when it finds none.
constexpr const char* kHoloText = "QVL2_Manager_Tools_WizardHoloLaunch_Text";
constexpr const char* kHoloButton = "QVL2_Manager_Tools_WizardHoloLaunch_Button";

} // namespace

// The texts are left to the subclass constructors, since a virtual translateUi called from here
// would not reach the subclass. internalSetupWidget has to come first because it creates _start.
GenericToolPane::GenericToolPane(DeviceHandler& handler, ToolPaneType type, QWidget* parent)
    : ConnectedQWidget(handler, parent), _handler(handler)
{
    internalSetupWidget(type);
    connect(_start, &QPushButton::clicked, this, &GenericToolPane::clicked);
}

QString GenericToolPane::picturePath(int type, const QString& modelCode)
{
    // The type is the index into kPictures, so the order of the table must follow ToolPaneType.
    // Types -1 and 5 give an empty path. Type 3 with the code "X" gives
    // ":/images/printers/X_scan.png"; an empty code still gives a path,
    // ":/images/printers/_scan.png".
    if (type < 0 || type >= static_cast<int>(std::size(kPictures))) {
        return {};
    }
    return QString::fromLatin1(kPictures[type]).arg(modelCode);
}

void GenericToolPane::internalSetupWidget(ToolPaneType type)
{
    setFixedWidth(kPaneWidth);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(kPaneMargin, kPaneMargin, kPaneMargin, kPaneMargin);

    auto* pictureArea = new QWidget(this);
    pictureArea->setObjectName(QStringLiteral("DeviceItemWidgetTr"));
    auto* pictureRow = new QHBoxLayout(pictureArea);
    _picture = new QLabel(pictureArea);
    pictureRow->addWidget(_picture, 0, Qt::AlignHCenter);
    // The stretch factor of 1 gives the pane's spare height to the picture area, while the text
    // and the button keep to what they need.
    main->addWidget(pictureArea, 1);

    auto* textRow = new QHBoxLayout;
    textRow->setContentsMargins(kTextMargin, 0, kTextMargin, 0);
    textRow->setSpacing(0);
    _description = new QLabel(this);
    _description->setObjectName(QStringLiteral("wizardDeviceItemWidgetName"));
    // Maximum makes the size hint the label's upper limit, so it can end up narrower than the
    // pane; setTexts takes this into account when it computes the height.
    _description->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    _description->setAlignment(Qt::AlignCenter);
    _description->setWordWrap(true);
    textRow->addWidget(_description, 1, Qt::AlignCenter);
    main->addLayout(textRow);
    // Needs _picture, created above.
    setImageByPaneType(type);

    auto* buttonRow = new QHBoxLayout;
    _start = new QPushButton(this);
    _start->setObjectName(QStringLiteral("settingButton"));
    buttonRow->addWidget(_start, 1);
    main->addLayout(buttonRow);
}

void GenericToolPane::setImageByPaneType(ToolPaneType type)
{
    const QString path = picturePath(type, getPrinterModelCode(_handler));
    // A model or type without a picture shows none.
    const QImage image = path.isEmpty() ? QImage() : QImage(path);
    // A null image sets an empty pixmap, which also clears a picture set earlier.
    _picture->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
}

void GenericToolPane::setTexts(const char* context, const char* description, const char* button)
{
    // The text has to be set before the measuring below, as both the size hint and the wrapped
    // height depend on it.
    _description->setText(QCoreApplication::translate(context, description));
    // The whole wrapped description, at the width the label takes on the
    // pane's fixed width.
    const int width =
        std::min(_description->sizeHint().width(), kPaneWidth - 2 * kPaneMargin - 2 * kTextMargin);
    _description->setMinimumHeight(_description->heightForWidth(width));
    _start->setText(QCoreApplication::translate(context, button));
    // Keeps the whole caption readable when a translation is longer than the English text.
    _start->setMinimumSize(_start->sizeHint());
}

// Connects the inherited clicked signal, not the button itself. The pane is disabled before
// connectSetting, so a status arriving during that call would not be overwritten. The qualified
// call to translateUi makes it plain that this class's version runs, as virtual dispatch in a
// constructor goes no deeper than the class being built.
ReadWriteToolPanel::ReadWriteToolPanel(DeviceHandler& handler, QWidget* parent)
    : GenericToolPane(handler, RW_STANDALONE, parent)
{
    connect(this, &GenericToolPane::clicked, this,
            [] { WizardManager::staticActivateWizard(WizardManager::RewritableErase); });
    // Greyed out until the printer reports the rewrite configuration.
    setEnabled(false);
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
    ReadWriteToolPanel::translateUi();
}

void ReadWriteToolPanel::translateUi()
{
    setTexts("ReadWriteToolPanel", kReadWriteText, kReadWriteButton);
}

void ReadWriteToolPanel::GetStatusInfos(const GenericInfos& infos)
{
    // An object of another type leaves the pane as it was, enabled or disabled.
    const auto* status = dynamic_cast<const StatusInfos*>(&infos);
    if (status == nullptr) {
        return;
    }
    // Works in both directions: a later status without the rewrite configuration greys the pane
    // out again.
    setEnabled(status->isConfigRewrite());
}

// The pane does not check for a laminator itself; the tools page shows it only when the printer
// reports at least one.
LaminationToolPanel::LaminationToolPanel(DeviceHandler& handler, QWidget* parent)
    : GenericToolPane(handler, LAMINATION_ONLY, parent)
{
    connect(this, &GenericToolPane::clicked, this, &LaminationToolPanel::launchLaminationOnlyWzd);
    LaminationToolPanel::translateUi();
}

void LaminationToolPanel::translateUi()
{
    setTexts("LaminationToolPanel", kLaminationText, kLaminationButton);
}

void LaminationToolPanel::launchLaminationOnlyWzd()
{
    // The wizard kind is the only argument, so nothing specific to this pane's printer is handed
    // over here.
    WizardManager::staticActivateWizard(WizardManager::LaminateOnly);
}

// As with lamination, the capability check lies with the tools page, which shows this pane when
// the device information reports a scanner.
ScanOnlyToolPanel::ScanOnlyToolPanel(DeviceHandler& handler, QWidget* parent)
    : GenericToolPane(handler, SCAN_ONLY, parent)
{
    connect(this, &GenericToolPane::clicked, this, &ScanOnlyToolPanel::launchScanOnlyWizard);
    ScanOnlyToolPanel::translateUi();
}

void ScanOnlyToolPanel::translateUi()
{
    setTexts("ScanOnlyToolPanel", kScanText, kScanButton);
}

void ScanOnlyToolPanel::launchScanOnlyWizard()
{
    WizardManager::staticActivateWizard(WizardManager::ScanOnly);
}

// The tools page shows this pane according to the type of the ribbon in force.
HoloToolPanel::HoloToolPanel(DeviceHandler& handler, QWidget* parent)
    : GenericToolPane(handler, HOLO_BATCH, parent)
{
    connect(this, &GenericToolPane::clicked, this, &HoloToolPanel::launchHoloWizard);
    HoloToolPanel::translateUi();
}

void HoloToolPanel::translateUi()
{
    setTexts("HoloToolPanel", kHoloText, kHoloButton);
}

void HoloToolPanel::launchHoloWizard()
{
    // HoloPrinting is the wizard kind that belongs to the HOLO_BATCH pane type; the two enums are
    // separate, and this pairing exists only in this class.
    WizardManager::staticActivateWizard(WizardManager::HoloPrinting);
}
