#include "PrinterProductInfoWidget.h"

#include "WizardManager.h"

#include "DeviceHandler.h"
#include "InfosClasses.h"
#include "NuvHelpWidgets.h"
#include "NuvQLabelNoTr.h"
#include "NuvTranslatedControls.h"

#include <nuvcommon/HelpTables.h>
#include <nuvcommon/NuvaraUIKnowledge.h>

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

namespace {

constexpr int kPictureSize = 128;
constexpr int kIconSize = 24;

QPixmap printerPicture(const QString& path)
{
    return QPixmap(path).scaled(kPictureSize, kPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

PrinterProductInfoWidget::PrinterProductInfoWidget(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "Printer ID card", parent), _handler(handler)
{
    setObjectName(QStringLiteral("printerTabPage"));
    setLineVisible(false);
    connectSetting(handler, GenericInfos::IT_DeviceInfos, false);
    connectSetting(handler, GenericInfos::IT_DeviceOfflineInfos, false);
    connectSetting(handler, GenericInfos::IT_StatusInfos, false);
}

QImage PrinterProductInfoWidget::checkImage()
{
    static NuvSvgImage check(QStringLiteral(":/icons/check_circle.svg"), QSize(kIconSize, kIconSize));
    return check.getImage("#00D88C").image();
}

QImage PrinterProductInfoWidget::crossImage()
{
    static NuvSvgImage cross(QStringLiteral(":/icons/cancel_circle.svg"), QSize(kIconSize, kIconSize));
    return cross.getImage("#7691A6").image();
}

void PrinterProductInfoWidget::setupWidget()
{
    auto* grid = new QGridLayout;
    mainLayout()->addLayout(grid);
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(16);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 0);
    grid->setColumnStretch(2, 1);

    const std::pair<const char*, QLabel**> identity[] = {
        {"Printer name", &_name},
        {"Printer model", &_model},
        {"Printer zone", &_zone},
        {"Printer Serial Number (S/N)", &_serialNumber},
    };
    const char* names[] = {"printerNameLabel", "printerModelLabel", "printerZoneLabel",
                           "printerSerialNumberLabel"};
    for (int row = 0; row < 4; ++row) {
        grid->addWidget(new NuvQLabel(this, identity[row].first, ""), row, 0, Qt::AlignLeft);
        *identity[row].second = new NuvQLabelNoTr(this);
        (*identity[row].second)->setObjectName(QString::fromLatin1(names[row]));
        grid->addWidget(*identity[row].second, row, 1, Qt::AlignLeft);
    }
    _picture = new QLabel(this);
    _picture->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    _iconPath = QStringLiteral(":/images/printers/%1_LED-side-1.png").arg(modelCode(_handler.getModelName()));
    _picture->setPixmap(printerPicture(_iconPath));
    grid->addWidget(_picture, 0, 2, 4, 1, Qt::AlignLeft | Qt::AlignVCenter);

    int row = 3;
    const struct
    {
        bool available;
        QLabel** icon;
        NuvQPushButton** button;
        const char* text;
        const char* iconName;
        const char* buttonName;
    } options[] = {
        {_handler.isFlipAvailable(), &_flipIcon, nullptr, "Dual side activation module (flip)", "flipIcon",
         nullptr},
        {_handler.isLcdAvailable(), &_lcdIcon, &_lcdButton, "LCD", "lcdIcon", "lcdStartWizard"},
        {_handler.isMagAvailable(), &_magIcon, &_magButton, "Magnetic encoding station",
         "magEncodingStationIcon", "magStartWizard"},
        {_handler.isContactAvailable(), &_contactIcon, nullptr, "Contact encoding station",
         "contactEncodingStationIcon", nullptr},
        {_handler.isContactlessAvailable(), &_contactlessIcon, nullptr, "Contactless encoding station",
         "contactLessEncodingStationIcon", nullptr},
        {_handler.isWifiAvailable(), &_wifiIcon, nullptr, "Wi-Fi", "wifiIcon", nullptr},
        {_handler.isLockAvailable(), &_lockIcon, nullptr, "Mechanical / Electro mechanical lock",
         "mechanicalElectroLockIcon", nullptr},
        {_handler.isLisquelAvailable(), &_lisquelIcon, nullptr, "Lisquel", "lisquelIcon", nullptr},
        {_handler.isScannerAvailable(), &_scannerIcon, nullptr, "Scanner", "scannerIcon", nullptr},
    };
    for (const auto& option : options) {
        if (!option.available) {
            continue;
        }
        if (!_titleAdded) {
            addInstalledOptionTitle(grid, row);
        }
        addOption(grid, option.icon, option.button, option.text, option.buttonName, row);
        (*option.icon)->setObjectName(QString::fromLatin1(option.iconName));
    }
    if (_lcdButton != nullptr) {
        _lcdButton->hide();
    }
}

void PrinterProductInfoWidget::addInstalledOptionTitle(QGridLayout* layout, int& row)
{
    layout->addWidget(NuvQWidget::createLine(), ++row, 0, 1, 3);
    auto* title = new NuvQLabel(this, "QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptionsTitle", "");
    title->setObjectName(QStringLiteral("titleSectionLabel"));
    layout->addWidget(title, ++row, 0, 1, 3, Qt::AlignLeft);
    _titleAdded = true;
}

void PrinterProductInfoWidget::addOption(QGridLayout* layout, QLabel** icon, NuvQPushButton** button,
                                         const char* text, const char* buttonName, int& row)
{
    ++row;
    layout->addWidget(new NuvQLabel(this, text, ""), row, 0, Qt::AlignLeft);
    *icon = new QLabel(this);
    (*icon)->setPixmap(QPixmap::fromImage(crossImage()));
    layout->addWidget(*icon, row, 1, Qt::AlignCenter);
    if (button != nullptr) {
        // The text comes with translateUi.
        *button = new NuvQPushButton(this, "");
        (*button)->setObjectName(QString::fromLatin1(buttonName));
        layout->addWidget(*button, row, 2, Qt::AlignLeft);
    }
}

void PrinterProductInfoWidget::translateUi()
{
    if (_titleSection != nullptr) {
        _titleSection->translateUi();
    }
    if (_lcdButton != nullptr) {
        _lcdButton->setTradID("QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptions_LCDWizardBtn",
                              true);
        _lcdButton->setNuvResize(true);
    }
    if (_magButton != nullptr) {
        _magButton->setTradID("QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptions_MagWizardBtn",
                              true);
        _magButton->setNuvResize(true);
    }
}

void PrinterProductInfoWidget::setConnetions()
{
    if (_lcdButton != nullptr) {
        connect(_lcdButton, &QPushButton::clicked, this,
                &PrinterProductInfoWidget::launchLcdCalibrationWizard);
    }
    if (_magButton != nullptr) {
        connect(_magButton, &QPushButton::clicked, this, &PrinterProductInfoWidget::launchMagInstallWizard);
    }
}

void PrinterProductInfoWidget::launchLcdCalibrationWizard()
{
    WizardManager::staticActivateWizard(WizardManager::LcdCalibration);
}

void PrinterProductInfoWidget::launchMagInstallWizard()
{
    WizardManager::staticActivateWizard(WizardManager::MagneticEncoderInstallation);
}

void PrinterProductInfoWidget::GetStatusInfos(const GenericInfos& gi)
{
    const auto& status = static_cast<const StatusInfos&>(gi);
    if (_built && !status.optionsChanged()) {
        return;
    }
    _hasFlip = status.hasFlip();
    _hasWifi = status.hasWIFI();
    _hasLcd = status.hasLCD();
    _hasMag = status.hasMag();
    _hasSmart = status.hasSmart();
    _hasContactless = status.hasContactLess();
    _hasLock = status.hasLock();
    _hasLisquel = status.hasLisquel();
    _hasLam = status.hasLam();
    _hasScanner = status.hasScanner();
    if (!_built) {
        setupWidget();
        translateUi();
        setConnetions();
        _built = true;
        // What the identity records said before the block existed.
        showIdentity();
    }
    const QPixmap check = QPixmap::fromImage(checkImage());
    const QPixmap cross = QPixmap::fromImage(crossImage());
    const std::pair<QLabel*, bool> rows[] = {
        {_flipIcon, _hasFlip},
        {_lcdIcon, _hasLcd},
        {_magIcon, _hasMag},
        {_contactIcon, _hasSmart},
        {_contactlessIcon, _hasContactless},
        {_wifiIcon, _hasWifi},
        {_lockIcon, _hasLock},
        {_lisquelIcon, _hasLisquel},
        {_scannerIcon, _hasScanner},
    };
    for (const auto& [icon, fitted] : rows) {
        if (icon != nullptr) {
            icon->setPixmap(fitted ? check : cross);
        }
    }
    if (_lcdButton != nullptr) {
        _lcdButton->setVisible(_hasLcd);
    }
    updatePrinterIcon();
}

void PrinterProductInfoWidget::updatePrinterIcon()
{
    if (!_built) {
        return;
    }
    QString path;
    NuvaraUIKnowledge::getPrinterIcon(_modelName, _hasLcd, _hasLam, _handler.isRetransfer(), path);
    // Before the offline record names the model (or for a model without a
    // code) the name has no picture: the one drawn so far stays.
    const QPixmap picture(path);
    if (!picture.isNull()) {
        _iconPath = path;
        _picture->setPixmap(
            picture.scaled(kPictureSize, kPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}

void PrinterProductInfoWidget::showIdentity()
{
    if (!_built) {
        return;
    }
    _name->setText(_shownName);
    _model->setText(_modelName);
    _zone->setText(_shownZone);
    _serialNumber->setText(_shownSerial);
}

void PrinterProductInfoWidget::GetDeviceInfos(const GenericInfos& gi)
{
    const auto& infos = static_cast<const DeviceInfos&>(gi);
    if (!infos._displayName.isEmpty()) {
        _shownName = infos._displayName;
    }
    _shownZone = infos._zone;
    _shownSerial = infos._serialNumber;
    showIdentity();
    updatePrinterIcon();
}

void PrinterProductInfoWidget::GetDeviceOfflineInfos(const GenericInfos& gi)
{
    const auto& offline = static_cast<const DeviceOfflineInfos&>(gi);
    _modelName = offline._modelName;
    _shownName = offline._displayName;
    showIdentity();
    updatePrinterIcon();
}
