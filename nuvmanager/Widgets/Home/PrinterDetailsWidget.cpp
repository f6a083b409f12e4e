/*
 * Shows a printer's installed options, identity lines and support-report block, filled by four
 * subscriptions. Discovery, identity and counter records write members to which the labels are
 * bound, and refreshText then puts them on screen. The status record decides which options count
 * as installed and whether the printer is on. While it is off, the serial, firmware and total
 * lines are blanked but their members go on being updated, so the lines can be restored from them
 * when the printer returns.
 */
#include "PrinterDetailsWidget.h"

#include "DeviceHandler.h"
#include "NuvTranslatedControls.h"
#include "SaveMailTo.h"
#include "TranslationTuple.h"

#include <nuvcommon/NuvaraInstallInfos.h>
#include <nuvcore/SuiteVersion.h>

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace {

constexpr const char* kContext = "PrinterDetailsWidget";
constexpr int kIconSize = 15;

// Ties an option's identifier to its label text. The table's length is PrinterOption::Count, so a
// new identifier needs an entry here too: a missing one would be zero-filled, giving identifier 0
// (Flip) and a null text.
struct OptionRecord
{
    PrinterOption::OptionID id;
    const char* text;
};

// The rows in identifier order; every row has the tick icon.
constexpr OptionRecord kOptions[PrinterOption::Count] = {
    {PrinterOption::Flip, QT_TRANSLATE_NOOP("PrinterDetailsWidget", "Dual side (flip over module)")},
    {PrinterOption::Lcd, QT_TRANSLATE_NOOP("PrinterDetailsWidget", "LCD")},
    {PrinterOption::Ethernet, QT_TRANSLATE_NOOP("PrinterDetailsWidget", "Ethernet connection mode")},
    {PrinterOption::Wifi, QT_TRANSLATE_NOOP("PrinterDetailsWidget", "WiFi connection mode")},
    {PrinterOption::Lamination, QT_TRANSLATE_NOOP("PrinterDetailsWidget", "Lamination module")},
    {PrinterOption::Magnetic, QT_TRANSLATE_NOOP("PrinterDetailsWidget", "Magnetic encoder")},
    {PrinterOption::Smart, QT_TRANSLATE_NOOP("PrinterDetailsWidget", "Smart encoder")},
    {PrinterOption::Contactless, QT_TRANSLATE_NOOP("PrinterDetailsWidget", "Contactless encoder")},
    {PrinterOption::Scanner, QT_TRANSLATE_NOOP("PrinterDetailsWidget", "Scanner")},
    {PrinterOption::Lisquel, QT_TRANSLATE_NOOP("PrinterDetailsWidget", "Lisquel")},
    {PrinterOption::Lock, QT_TRANSLATE_NOOP("PrinterDetailsWidget", "Mechanical / Electro mechanical lock")},
};
constexpr const char* kOptionIcon = ":/icons/tickIcon.png";

constexpr const char* kSerialKey = "Serial number: %1";
constexpr const char* kInterfaceKey = "Interface: %1";
constexpr const char* kFirmwareKey = "Firmware version: %1";
constexpr const char* kTotalKey = "Total cards printed: %1";
constexpr const char* kSuiteVersion = nuvcore::suite::kVersion;
constexpr const char* kSuiteBuild = nuvcore::suite::kBuild;

// Values compared with the link field of the discovery record; a link that is neither leaves the
// interface text empty.
enum LinkKind : int
{
    UsbLink = 1,
    EthernetLink = 2,
};

QString translated(const char* key)
{
    return QCoreApplication::translate(kContext, key);
}

// A line of `key` filled with the bound variable.
NuvQLabel* boundLine(QWidget* parent, const char* key, TranslationTuple* value)
{
    // The key's %1 is filled from the value tuple. The callers pass tuples built on member
    // addresses, so a line changes only when refreshText is called after the member was written.
    return new NuvQLabel(parent, new ComposeTranslationTuple(
                                     QList<TranslationTuple*>{new TranslationTuple(key, true), value}));
}

} // namespace

PrinterDetailsWidget::PrinterDetailsWidget(DeviceHandler& handler, QWidget* parent)
    : ConnectedQWidget(handler, parent), _handler(handler)
{
    setObjectTranslator(this);
    // The slots use the labels and option rows without null checks, so all of them are built
    // before the subscriptions that follow.
    setupWidget(handler);
    translateUi();
    for (const GenericInfos::InfosType type :
         {GenericInfos::IT_DeviceOfflineInfos, GenericInfos::IT_DeviceInfos, GenericInfos::IT_CleanInfos,
          GenericInfos::IT_StatusInfos}) {
        connectSetting(handler, type, true);
    }
}

void PrinterDetailsWidget::setupWidget(DeviceHandler& handler)
{
    QVBoxLayout* main = addMainVLayout();
    main->setContentsMargins(15, 15, 15, 0);

    auto* block = new NuvQWidget(this);
    _optionsBlock = block;
    QVBoxLayout* blockLayout = block->addMainVLayout();
    blockLayout->setSpacing(5);
    _optionsTitle = new NuvQLabel(block, "Installed options", kContext);
    _optionsTitle->setObjectName(QStringLiteral("optionsInstalledTabTitle"));
    blockLayout->addWidget(_optionsTitle);
    blockLayout->addSpacing(4);
    const QPixmap tick = QPixmap::fromImage(
        QImage(QString::fromLatin1(kOptionIcon))
            .scaled(kIconSize, kIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    for (const OptionRecord& option : kOptions) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        auto* icon = new QLabel;
        icon->setObjectName(QStringLiteral("printerOptionIcon"));
        icon->setPixmap(tick);
        // Icon and text start explicitly hidden, which Qt respects when the parent is shown. A row
        // therefore stays out of sight until a status enables its option.
        icon->hide();
        auto* text = new NuvQLabel(this, option.text, kContext);
        text->setObjectName(QStringLiteral("DeviceOptionDesc_%1").arg(static_cast<int>(option.id)));
        text->hide();
        row->addWidget(icon, 0, Qt::AlignLeft | Qt::AlignVCenter);
        row->addSpacing(4);
        row->addWidget(text, 1, Qt::AlignLeft);
        blockLayout->addLayout(row);
        // Stored by identifier and not by position, so the lookup does not depend on the order of
        // the table.
        _optionRows[option.id] = {icon, text};
    }
    QFrame* line = NuvQWidget::createLine();
    line->setFixedHeight(1);
    blockLayout->addSpacing(15);
    blockLayout->addWidget(line);
    blockLayout->addSpacing(15);
    main->addWidget(block);

    auto* titleRow = new QHBoxLayout;
    _infosTitle = new NuvQLabel(this, "Printer informations", kContext);
    _infosTitle->setObjectName(QStringLiteral("printerInfosTabTitle"));
    titleRow->addWidget(_infosTitle);
    titleRow->addStretch();
    main->addLayout(titleRow);
    main->addSpacing(4);

    auto* infosRow = new QHBoxLayout;
    // Matches the indent of the option texts: the 15 pixel icon plus the 4 pixel gap after it make
    // 19.
    infosRow->addSpacing(19);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 5, 0, 5);
    column->setSpacing(5);
    _serialLine = boundLine(this, kSerialKey, new StringTranslationTuple(&_serialNumber));
    _interfaceLine = boundLine(this, kInterfaceKey, new StringTranslationTuple(&_interface));
    // The installation type is read once, while the widget is built, and selects the text shown in
    // brackets after the version.
    const char* installation = NuvaraInstallInfos::isMinimalInstallationType()
                                   ? "QVL2_Manager_Maintenance_SoftwareVersions_MinimalInstallation_Lbl"
                                   : "QVL2_Manager_Maintenance_SoftwareVersions_StandardInstallation_Lbl";
    // Joins the translated label, a space, the suite version and the installation type in
    // brackets. The flag is true for the keys to translate and false for the punctuation and the
    // version. Only the version appears here; the build number is added by getSoftwareVersion().
    _softwareLine = new NuvQLabel(
        this, new ConcatTranslationTuple(QList<TranslationTuple*>{
                  new TranslationTuple("QVL2_Manager_HomePage_PrinterInfo_SoftwareVersion_Lbl", true),
                  new TranslationTuple(" ", false), new TranslationTuple(kSuiteVersion, false),
                  new TranslationTuple(" (", false), new TranslationTuple(installation, true),
                  new TranslationTuple(")", false)}));
    _firmwareLine = boundLine(this, kFirmwareKey, new StringTranslationTuple(&_firmwareVersion));
    _totalLine = boundLine(this, kTotalKey, new IntTranslationTuple(&_totalCards));
    for (NuvQLabel* label : {_serialLine, _interfaceLine, _softwareLine, _firmwareLine, _totalLine}) {
        column->addWidget(label, 0, Qt::AlignLeft);
    }
    infosRow->addLayout(column);

    // Created without a parent; adding it to the main layout below makes this widget its parent.
    _saveMailTo = new SaveMailTo(handler, nullptr);
    main->addLayout(infosRow);
    main->addStretch();
    main->addWidget(_saveMailTo);
}

std::array<bool, PrinterOption::Count> PrinterDetailsWidget::installedOptions(const StatusInfos& status,
                                                                              const DeviceHandler& handler)
{
    // Starts with every option false. The first three also need the model not to have the
    // equipment as standard: a printer with an LCD that is standard on its model gives true &&
    // !true, so no LCD row. The others depend on the status alone.
    std::array<bool, PrinterOption::Count> installed{};
    installed[PrinterOption::Flip] = status.hasFlip() && !handler.isFlipStandard();
    installed[PrinterOption::Lcd] = status.hasLCD() && !handler.isLcdStandard();
    installed[PrinterOption::Ethernet] = status.hasEthernet() && !handler.isEthernetStandard();
    installed[PrinterOption::Wifi] = status.hasWIFI();
    installed[PrinterOption::Lamination] = status.hasLam();
    installed[PrinterOption::Magnetic] = status.hasMag();
    installed[PrinterOption::Smart] = status.hasSmart();
    installed[PrinterOption::Contactless] = status.hasContactLess();
    installed[PrinterOption::Scanner] = status.hasScanner();
    installed[PrinterOption::Lisquel] = status.hasLisquel();
    installed[PrinterOption::Lock] = status.hasLock();
    return installed;
}

QString PrinterDetailsWidget::getSoftwareVersion()
{
    // Version 3.1 with build 27 would give "3.1.27". Passing both strings to one arg call fills
    // the two places in a single pass, so a percent sign in the first cannot be taken for a place.
    return QStringLiteral("%1.%2").arg(QLatin1String(kSuiteVersion), QLatin1String(kSuiteBuild));
}

void PrinterDetailsWidget::setOptionEnable(PrinterOption::OptionID id, bool enable)
{
    // Only records the flag; the row changes at the next setOptionVisible call.
    _enabled[id] = enable;
}

void PrinterDetailsWidget::setOptionVisible(PrinterOption::OptionID id, bool visible)
{
    // Icon and text change together, and a row shows only when both conditions hold. Asking for a
    // row whose option is not enabled hides it.
    for (QLabel* widget : _optionRows[id]) {
        widget->setVisible(visible && _enabled[id]);
    }
}

void PrinterDetailsWidget::_showLine(NuvQLabel* line, const char* key, const QString& value)
{
    // Sets the text directly and leaves the bound member alone, so an empty value gives "Serial
    // number: " while the stored number survives for a later refreshText.
    line->setText(translated(key).arg(value));
}

void PrinterDetailsWidget::GetDeviceOfflineInfos(const GenericInfos& infos)
{
    const auto& record = static_cast<const DeviceOfflineInfos&>(infos);
    // Cleared first, so that an unknown link does not leave the previous interface name on the
    // line.
    _interface.clear();
    if (record._link == UsbLink) {
        _interface = translated("USB");
    } else if (record._link == EthernetLink) {
        _interface = translated("Ethernet");
    }
    _interfaceLine->refreshText();
}

// While the status says the printer is off, the identity and counters that
// still come (a failed read, the device library's stored answers) are kept
// but not shown; the lines come back with the printer.
void PrinterDetailsWidget::GetDeviceInfos(const GenericInfos& infos)
{
    // An invalid record leaves the stored values and the lines as they were.
    if (!infos.isValidData()) {
        return;
    }
    const auto& identity = static_cast<const DeviceInfos&>(infos);
    _serialNumber = identity._serialNumber;
    _firmwareVersion = identity._firmwareVersion;
    if (!_printerOff) {
        _serialLine->refreshText();
        _firmwareLine->refreshText();
    }
}

void PrinterDetailsWidget::GetCleanInfos(const GenericInfos& infos)
{
    if (!infos.isValidData()) {
        return;
    }
    // Stored even while the printer is off, so the total is current when the line comes back.
    _totalCards = static_cast<const CleanInfos&>(infos)._totalCardCount;
    if (!_printerOff) {
        _totalLine->refreshText();
    }
}

void PrinterDetailsWidget::GetStatusInfos(const GenericInfos& infos)
{
    const auto& status = static_cast<const StatusInfos&>(infos);
    // A block built after the options last changed still takes them from its
    // first snapshot.
    if (status.optionsChanged() || !_optionsKnown) {
        _optionsKnown = true;
        const std::array<bool, PrinterOption::Count> installed = installedOptions(status, _handler);
        // The flags are replaced as a whole, so an option that is gone loses its row. This has to
        // come before the visibility loop below, which reads them.
        for (int id = 0; id < PrinterOption::Count; ++id) {
            setOptionEnable(static_cast<PrinterOption::OptionID>(id), installed[id]);
        }
    }
    const bool on = !status.isPrinterOFF();
    if (!on) {
        // Blanked on each status that says the printer is off; the interface and software lines
        // keep their text.
        _showLine(_serialLine, kSerialKey, QString());
        _showLine(_firmwareLine, kFirmwareKey, QString());
        _showLine(_totalLine, kTotalKey, QString());
    } else if (_printerOff) {
        // Unchanged identity and counters are not delivered again.
        for (NuvQLabel* line : {_serialLine, _firmwareLine, _totalLine}) {
            line->refreshText();
        }
    }
    // Updated only after the branch above has compared it with the new state. Take on, off, on:
    // the off status blanks the lines and sets the flag, and the next on status finds it still
    // true and restores them. Updated earlier, it would hide that change and the lines would stay
    // blank.
    _printerOff = !on;
    // Runs for every status, not just when options change, because the rows also follow the
    // printer going off and on.
    for (int id = 0; id < PrinterOption::Count; ++id) {
        setOptionVisible(static_cast<PrinterOption::OptionID>(id), on);
    }
    // The title and the separator line belong to the block, so they disappear with it when there
    // is no option to list or the printer is off.
    _optionsBlock->setVisible(on && _handler.hasOption(status));
}
