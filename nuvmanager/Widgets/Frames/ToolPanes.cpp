#include "ToolPanes.h"

#include "DeviceHandler.h"
#include "NuvTranslatedControls.h"

#include <QBoxLayout>
#include <QPushButton>

namespace {

constexpr int kPaneWidth = 380;
// The wizard types of the tools (the wizard area's numbering).
constexpr int kRewritableErase = 12;
constexpr int kLaminateOnly = 6;
constexpr int kScanOnly = 13;
constexpr int kHolographicPrinting = 15;

} // namespace

GenericToolPane::GenericToolPane(DeviceHandler& handler, int wizardType, const char* title,
                                 const char* description, QWidget* parent)
    : ConnectedQWidget(handler, parent), _wizardType(wizardType)
{
    setObjectName(QStringLiteral("toolPane"));
    setFixedWidth(kPaneWidth);
    QVBoxLayout* main = addMainVLayout();
    main->setContentsMargins(16, 16, 16, 16);
    main->setSpacing(8);
    auto* titleLabel = new NuvQLabel(this, title, "GenericToolPane");
    titleLabel->setObjectName(QStringLiteral("toolPaneTitle"));
    auto* text = new NuvQLabel(this, description, "GenericToolPane");
    text->setObjectName(QStringLiteral("toolPaneText"));
    text->setWordWrap(true);
    _start = new NuvQPushButton(this, "GenericToolPane", "Start", true);
    _start->setObjectName(QStringLiteral("wizardFinishButton"));
    _start->setProperty("highlight", true);
    main->addWidget(titleLabel);
    main->addWidget(text, 1);
    main->addWidget(_start, 0, Qt::AlignRight);
    connect(_start, &QPushButton::clicked, this, [this] {
        WizardManager::staticActivateWizard(static_cast<WizardManager::WizardType>(_wizardType));
        emit clicked();
    });
}

ReadWriteToolPanel::ReadWriteToolPanel(DeviceHandler& handler, QWidget* parent)
    : GenericToolPane(handler, kRewritableErase, "Rewritable card erase", "Erase rewritable cards.", parent)
{
    startButton()->setEnabled(false);
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
}

void ReadWriteToolPanel::GetStatusInfos(const GenericInfos& infos)
{
    startButton()->setEnabled(static_cast<const StatusInfos&>(infos).isConfigRewrite());
}

LaminationToolPanel::LaminationToolPanel(DeviceHandler& handler, QWidget* parent)
    : GenericToolPane(handler, kLaminateOnly, "Laminate only", "Laminate cards without printing them.",
                      parent)
{
}

ScanOnlyToolPanel::ScanOnlyToolPanel(DeviceHandler& handler, QWidget* parent)
    : GenericToolPane(handler, kScanOnly, "Scan only", "Scan cards without printing them.", parent)
{
}

HoloToolPanel::HoloToolPanel(DeviceHandler& handler, QWidget* parent)
    : GenericToolPane(handler, kHolographicPrinting, "Holographic printing",
                      "Print the holographic patterns of a holographic ribbon.", parent)
{
}
