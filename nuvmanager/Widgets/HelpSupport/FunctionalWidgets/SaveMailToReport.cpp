// The support report object: one section object per subject under its
// report key, its rows under theirs, from the copies the block holds.
#include "SaveMailTo.h"

#include "DeviceHandler.h"

#include <nuvcommon/BrandIdentity.h>
#include <nuvcore/SuiteVersion.h>

#include <QDateTime>
#include <QHostInfo>
#include <QStringList>
#include <QSysInfo>

namespace {

// Fills one JSON object from copies of printer data already received, asking the printer for
// nothing. buildInfosJson passes the same report object through nine builders, which insert their
// sections independently of each other. Row and section names come from one text list, where a
// text's position becomes a four-digit prefix; QJsonObject iterates in key order, so these
// prefixes, not the order of insertion, decide the order of the report. Many rows start as "Not
// available" and are overwritten once the copy behind them proves valid, while rows and sections
// that do not apply to the printer are left out.
constexpr const char* kNotAvailable = "Not available";
constexpr const char* kInstalled = "Installed";
constexpr const char* kNotInstalled = "Not installed";
constexpr const char* kYes = "Yes";
constexpr const char* kNo = "No";
constexpr const char* kMonochromeRibbon = "Monochrome ribbon";
constexpr const char* kColorRibbon = "Color ribbon";
constexpr const char* kClear = "Clear";
// The leading percent sign is followed by a space, so QString::arg takes it as plain text and
// fills only %1.
constexpr const char* kPrintsFormat = "% (%1 prints)";
constexpr const char* kOffsetsFormat = "%1 - %2 - %3";
constexpr const char* kDateFormat = "yyyy-MM-dd hh:mm:ss";
constexpr const char* kSuiteVersion = nuvcore::suite::kFullVersion;

// The report key list: a key's position is its index prefix.
constexpr const char* kKeyTexts[] = {
    "Software versions",
    "%1",
    "Printer firmware version",
    "LCD firmware version",
    "LCD graphical resources firmware version",
    "Scanner firmware version",
    "Lamination module 1 firmware version",
    "Lamination module 2 firmware version",
    "System",
    "Computer name",
    "Operating system",
    "Printer ID card",
    "Printer name",
    "Port name",
    "Printer model",
    "Printer zone",
    "Printer Serial Number (S/N)",
    "First output print date",
    "Installed options",
    "Dual side module",
    "LCD",
    "Magnetic encoding station",
    "Contact encoding station",
    "Contactless encoding station",
    "Ethernet",
    "Wi-Fi",
    "Mechanical / Electro mechanical lock",
    "Lisquel",
    "Scanner",
    "Cleaning",
    "Print head kit number",
    "X-Y-Smart offsets",
    "Printed lines (length / width)",
    "Inserted cards",
    "Cleaning cycles (head)",
    "Cleaning cycles (global)",
    "Category",
    "Type",
    "Remaining capacity",
    "Designation",
    "Serial number (S/N)",
    "Lot number",
    "Internal code",
    "Ribbon information",
    "Ribbon capacity",
    "Ribbon code",
    "Ribbon zone",
    "Retransfer film information",
    "Film capacity",
    "Film code",
    "Film zone",
    "Lamination module 1",
    "Film code",
    "Description",
    "Film capacity",
    "Remaining capacity",
    "Default front speed",
    "Default back speed",
    "Default temperature",
    "Lamination module 2",
    "Film code",
    "Description",
    "Film capacity",
    "Remaining capacity",
    "Default front speed",
    "Default back speed",
    "Default temperature",
    "Network configuration",
    "IP adress",
    "MAC adress",
    "Multicast adress",
    "DHCP enabled",
    "Subnet mask",
    "Gateway adress",
    "Wi-Fi settings",
    "Advanced support information",
    "Crypto component serial number",
    "Card counter",
    "Printer zone (decimal)",
    "Advanced support information",
    "Printer error management",
    "CPU serial number",
    "Printer type (decimal)",
    "Printer configuration",
    "Project mode",
    "Monochrome only",
    "Printing mode",
    "Feeder type",
    "Raw status",
    "IHM serial number",
    "IHM association status",
    "Ribbon status",
    "Retransfert position",
};
// Positions are written as bare numbers throughout the builders, so a text inserted or removed in
// the middle shifts each later one. The assertion below stops the build when the count changes,
// but two swapped texts would pass it and mislabel their rows.
constexpr int kKeyCount = int(sizeof(kKeyTexts) / sizeof(kKeyTexts[0]));
static_assert(kKeyCount == 93);

// The number is zero-padded to four digits because keys sort as strings: "0009#Computer name"
// comes before "0010#Operating system", whereas unpadded "10" would sort before "9". The text at
// position 1 is itself a place marker and ends up as "0001#%1", to be filled in by
// buildSoftwareInfosJson.
QStringList buildKeys()
{
    QStringList keys;
    int counter = 0;
    for (const char* text : kKeyTexts) {
        keys.append(QStringLiteral("%1#%2").arg(QStringLiteral("%1").arg(counter, 4, 10, QLatin1Char('0')),
                                                QString::fromUtf8(text)));
        ++counter;
    }
    return keys;
}

const QStringList& keys()
{
    // Built on the first call and kept until the program ends, so the references that key() and
    // reportKey() hand out stay valid.
    static const QStringList built = buildKeys();
    return built;
}

// The position must lie between 0 and 92; at() has no fallback value for an index outside the
// list.
const QString& key(int position)
{
    return keys().at(position);
}

QString notAvailable()
{
    return QString::fromLatin1(kNotAvailable);
}

// Sets every row of the positions to "Not available".
void setDefaults(QJsonObject& section, std::initializer_list<int> positions)
{
    // Inserting under an existing key replaces its value, so builders call this first and
    // overwrite afterwards. In the other order the placeholder would wipe out real data.
    for (const int position : positions) {
        section.insert(key(position), notAvailable());
    }
}

// With progress 50 and 120 remaining this gives "50% (120 prints)".
QString remainingText(int progress, int remaining)
{
    return QString::number(progress) + QString::fromLatin1(kPrintsFormat).arg(remaining);
}

} // namespace

// Gives the text routines the full key, prefix included, which they compare to tell which sections
// get a title.
const QString& SaveMailTo::reportKey(int position)
{
    return key(position);
}

int SaveMailTo::reportKeyCount()
{
    return kKeyCount;
}

QString SaveMailTo::validOrNone(const QString& text)
{
    // The search is case-sensitive and finds the reply anywhere in the text, so a partly good
    // answer is replaced as a whole. Empty text passes through unchanged.
    if (text.contains(QLatin1String("ERROR CDE")) || text.contains(QLatin1String("ERROR PARAMETRES"))) {
        return notAvailable();
    }
    return text;
}

// The order of the calls has no effect on the result: the network section, added fourth under
// position 67, still comes after cleaning at position 29. A new builder needs only a section
// position that no other builder uses, since a second insert under the same key would replace the
// first section.
QJsonObject SaveMailTo::buildInfosJson()
{
    QJsonObject report;
    buildSoftwareInfosJson(report);
    buildPrinterInfosJson(report);
    buildOptionsInfosJson(report);
    buildIpInfosJson(report);
    buildRibbonInfosJson(report);
    buildCleanInfosJson(report);
    buildLaminationInfosJson(report);
    buildFilmInfosJson(report);
    buildSupportInfosJson(report);
    return report;
}

void SaveMailTo::buildSoftwareInfosJson(QJsonObject& report)
{
    QJsonObject software;
    // Fills the marker left in the key text with the suite name, so the row's label is the product
    // and its value the version. This row needs no printer data.
    software.insert(key(1).arg(QString::fromUtf8(BrandIdentity::kSuiteNameFull)),
                    QString::fromLatin1(kSuiteVersion));
    // Only the printer firmware gets a placeholder. The LCD, scanner and lamination rows are
    // absent, not "Not available", when the module is missing or its copy is invalid.
    setDefaults(software, {2});
    const bool device = _deviceInfos.isValidData();
    if (device) {
        software.insert(key(2), _deviceInfos._firmwareVersion);
        if (_deviceInfos._hasLcd) {
            software.insert(key(3), _deviceInfos._lcdFwVersion);
            software.insert(key(4), _deviceInfos._lcdGraphVersion);
        }
        if (_deviceInfos._hasScanner) {
            software.insert(key(5), _deviceInfos._scannerFwVersion);
        }
    }
    // The lamination copy is checked on its own because it arrives separately from the device
    // copy. A count of 1 adds row 6 alone, a count of 2 adds rows 6 and 7.
    if (_laminationInfos.isValidData()) {
        if (_laminationInfos._laminatorCount >= 1) {
            software.insert(key(6), _laminationInfos._lam1Firmware);
        }
        if (_laminationInfos._laminatorCount >= 2) {
            software.insert(key(7), _laminationInfos._lam2Firmware);
        }
    }
    report.insert(key(0), software);

    // Describes the computer the program runs on, so it is complete even when no printer has
    // answered.
    QJsonObject system;
    system.insert(key(9), QHostInfo::localHostName());
    system.insert(key(10), QSysInfo::prettyProductName());
    report.insert(key(8), system);
}

void SaveMailTo::buildPrinterInfosJson(QJsonObject& report)
{
    QJsonObject printer;
    // Three separate copies feed these six rows: the port name comes from the offline infos, the
    // date from the advanced device command, the other four from the device infos. Any of them can
    // be missing without affecting the rest.
    setDefaults(printer, {12, 13, 14, 15, 16, 17});
    if (_deviceInfos.isValidData()) {
        printer.insert(key(12), _deviceInfos._name);
        printer.insert(key(14), _deviceInfos._modelName);
        printer.insert(key(15), _deviceInfos._zone);
        printer.insert(key(16), _deviceInfos._serialNumber);
    }
    if (_offlineInfos.isValidData()) {
        printer.insert(key(13), _offlineInfos._uri);
    }
    if (usable(AdvDevice, _advDevice)) {
        // The printer's date of its first card, in seconds since 1970 UTC.
        printer.insert(key(17), QDateTime::fromSecsSinceEpoch(_advDevice._powerSupply).toString(kDateFormat));
    }
    report.insert(key(11), printer);
}

void SaveMailTo::buildOptionsInfosJson(QJsonObject& report)
{
    const bool device = _deviceInfos.isValidData();
    QJsonObject options;
    // Three outcomes: no row if the model cannot have the option, "Not available" if it can but
    // the device copy is invalid, otherwise installed or not. Validity is tested before the
    // installed flag, so flags of an invalid copy never reach the report.
    const auto option = [&](int position, bool present, bool installed) {
        if (!present) {
            return;
        }
        options.insert(key(position), !device     ? notAvailable()
                                      : installed ? QString::fromLatin1(kInstalled)
                                                  : QString::fromLatin1(kNotInstalled));
    };
    const DeviceInfos& d = _deviceInfos;
    // The dual side module and Ethernet are listed for every model; the other options depend on
    // what the handler says the model offers.
    option(19, true, d._hasFlip);
    option(20, _handler.isLcdAvailable(), d._hasLcd);
    option(21, _handler.isMagAvailable(), d._hasMagEnc);
    option(22, _handler.isContactAvailable(), d._hasContactEnc);
    option(23, _handler.isContactlessAvailable(), d._hasContactLessEnc);
    option(24, true, d._hasEthernet);
    option(25, _handler.isWifiAvailable(), d._hasWifi);
    option(26, _handler.isLockAvailable(), d._hasLock);
    option(27, _handler.isLisquelAvailable(), d._hasLisquel);
    option(28, _handler.isScannerAvailable(), d._hasScanner);
    report.insert(key(18), options);
}

void SaveMailTo::buildIpInfosJson(QJsonObject& report)
{
    // The section is dropped entirely when the device copy is invalid, because it is then unknown
    // whether the printer has a network interface.
    if (!_deviceInfos.isValidData() || !(_deviceInfos._hasEthernet || _deviceInfos._hasWifi)) {
        return;
    }
    const bool wifi = _deviceInfos._hasWifi;
    QJsonObject network;
    setDefaults(network, {68, 69, 70, 71, 72, 73});
    if (wifi) {
        setDefaults(network, {74});
    }
    // When the command gave no usable result, the placeholders set above remain. With a usable
    // one, single fields can still hold an error reply, hence the check on each text; the DHCP
    // flag is a boolean and needs none.
    if (usable(AdvIp, _advIp)) {
        network.insert(key(68), validOrNone(_advIp._ipAddress));
        network.insert(key(69), validOrNone(_advIp._macAddress));
        network.insert(key(70), validOrNone(_advIp._multicastAddress));
        network.insert(key(71), QString::fromLatin1(_advIp._dhcp ? kYes : kNo));
        network.insert(key(72), validOrNone(_advIp._subnetMask));
        network.insert(key(73), validOrNone(_advIp._gateway));
        if (wifi) {
            network.insert(key(74), validOrNone(_advIp._wifi));
        }
    }
    report.insert(key(67), network);
}

void SaveMailTo::buildRibbonInfosJson(QJsonObject& report)
{
    const bool badge = _handler.isBadgePrinter();
    QJsonObject ribbon;
    // Rows 36 to 42 are shared labels that the film section uses too; they do not clash because
    // each section is its own object. Within this one they sort ahead of the capacity, code and
    // zone rows, although the section's own position is 43.
    setDefaults(ribbon, {36, 37, 38, 39, 40, 41, 42, 44, 45});
    if (!badge) {
        setDefaults(ribbon, {46});
    }
    const RibbonInfos& r = _ribbonInfos;
    // Type -1 is treated like missing data, so the placeholders stay even though the copy is
    // valid.
    if (r.isValidData() && r._type != -1) {
        ribbon.insert(key(36), QString::fromLatin1(r.isMono() ? kMonochromeRibbon : kColorRibbon));
        // A type the model does not list reads empty (and is listed so).
        ribbon.insert(key(37), _ribbonNames[r._type]);
        ribbon.insert(key(38), remainingText(r._progress, r._remaining));
        ribbon.insert(key(39), r._description);
        ribbon.insert(key(40), r._serialNumber);
        ribbon.insert(key(41), static_cast<int>(r._batchNumber));
        ribbon.insert(key(42), r._internalCode);
        ribbon.insert(key(44), r._capacity);
        ribbon.insert(key(45), r._productCode);
        if (!badge) {
            ribbon.insert(key(46), r._zone);
        }
    }
    report.insert(key(43), ribbon);
}

void SaveMailTo::buildCleanInfosJson(QJsonObject& report)
{
    const bool retransfer = _handler.hasRetransferFilm();
    QJsonObject cleaning;
    setDefaults(cleaning, {30, 31, 33, 34, 35});
    // Row 32 exists only for printers without retransfer film. The same condition guards its
    // placeholder here and its value below, and the two must stay in step.
    if (!retransfer) {
        setDefaults(cleaning, {32});
    }
    if (_deviceInfos.isValidData()) {
        cleaning.insert(key(30), _deviceInfos._printHeadKitNumber);
    }
    if (usable(AdvDevice, _advDevice)) {
        // The three-argument form of arg fills all markers in one pass: offsets 1, -2 and 3 read
        // "1 - -2 - 3".
        cleaning.insert(key(31), QString::fromLatin1(kOffsetsFormat)
                                     .arg(QString::number(_advDevice._x), QString::number(_advDevice._y),
                                          QString::number(_advDevice._os)));
        if (!retransfer) {
            cleaning.insert(key(32), validOrNone(_advDevice._cardCounter));
        }
    }
    // Row 33 reads the card counter of the cleaning copy; row 32 above reads the field of the same
    // name in the device copy. They belong to different commands, so one can be filled while the
    // other is not.
    if (usable(AdvCleaning, _advCleaning)) {
        cleaning.insert(key(33), validOrNone(_advCleaning._cardCounter));
        cleaning.insert(key(34), validOrNone(_advCleaning._periodicCleaning));
        cleaning.insert(key(35), validOrNone(_advCleaning._globalCleaning));
    }
    report.insert(key(29), cleaning);
}

void SaveMailTo::buildLaminationInfosJson(QJsonObject& report)
{
    const LaminationInfos& l = _laminationInfos;
    if (!l.isValidData()) {
        return;
    }
    // Relies on both modules listing their seven labels in the same order: first is the film code
    // and first + 6 the temperature, so module 1 covers 52 to 58 and module 2 covers 60 to 66. The
    // serial number borrows shared label 40, which sorts it to the top of the section.
    const auto module = [&report](int section, int first, const QString& serial, const QString& code,
                                  const QString& description, int capacity, int remaining, int front,
                                  int back, int temperature) {
        QJsonObject rows;
        rows.insert(key(40), serial);
        rows.insert(key(first), code);
        rows.insert(key(first + 1), description);
        rows.insert(key(first + 2), capacity);
        rows.insert(key(first + 3), remaining);
        rows.insert(key(first + 4), front);
        rows.insert(key(first + 5), back);
        rows.insert(key(first + 6), temperature);
        report.insert(key(section), rows);
    };
    // There are no placeholders here: a count of 0 adds no section, 1 adds section 51, and 2 or
    // more adds sections 51 and 59.
    if (l._laminatorCount >= 1) {
        module(51, 52, l._lam1FilmSerial, l._lam1FilmRef, l._lam1FilmLabel, l._lam1FilmQty,
               l._lam1FilmProgress, l._lam1T1, l._lam1T2, l._lam1Rtr);
    }
    if (l._laminatorCount >= 2) {
        module(59, 60, l._lam2FilmSerial, l._lam2FilmRef, l._lam2FilmLabel, l._lam2FilmQty,
               l._lam2FilmProgress, l._lam2T1, l._lam2T2, l._lam2Rtr);
    }
}

void SaveMailTo::buildFilmInfosJson(QJsonObject& report)
{
    if (!_handler.hasRetransferFilm()) {
        return;
    }
    QJsonObject film;
    // Unlike the ribbon section, this one has no type row (37). Row 92 sorts last, and it keeps
    // its placeholder when no valid film is known, whatever position the device copy holds.
    setDefaults(film, {36, 38, 39, 40, 41, 42, 48, 49, 50, 92});
    const FilmInfos& f = _filmInfos;
    if (f.isValidData() && f._type != -1) {
        film.insert(key(36), QString::fromLatin1(kClear));
        film.insert(key(38), remainingText(f._progress, f._remaining));
        film.insert(key(39), f._description);
        film.insert(key(40), f._serialNumber);
        film.insert(key(41), static_cast<int>(f._batchNumber));
        film.insert(key(42), f._internalCode);
        film.insert(key(48), f._capacity);
        film.insert(key(49), f._productCode);
        film.insert(key(50), f._zone);
        // The position the last read left, whether that read succeeded or not.
        film.insert(key(92), validOrNone(_advDevice._retransferPosition));
    }
    report.insert(key(47), film);
}

void SaveMailTo::buildSupportInfosJson(QJsonObject& report)
{
    QJsonObject first;
    // The serial number also appears in the printer section; it is repeated here under the same
    // label and sorts first.
    setDefaults(first, {16, 76, 77, 78});
    if (_deviceInfos.isValidData()) {
        first.insert(key(16), _deviceInfos._serialNumber);
    }
    // Evaluated once and used for both support sections, so they are either both filled or both
    // placeholders, apart from the serial number, which depends on the device copy.
    const bool support = usable(AdvSupport, _advSupport);
    const SendCmdAdvancedSupportInfos& s = _advSupport;
    if (support) {
        first.insert(key(76), validOrNone(s._cryptoSerial));
        first.insert(key(77), validOrNone(s._cardCounter));
        first.insert(key(78), validOrNone(s._zoneDecimal));
    }
    report.insert(key(75), first);

    QJsonObject second;
    // "Rspm" is read into the project mode, "Rpmode" into the printing mode.
    const std::pair<int, const QString*> rows[] = {
        {80, &s._errorManagement},
        {81, &s._cpuSerial},
        {82, &s._printerTypeDecimal},
        {83, &s._configuration},
        {84, &s._spm},
        {85, &s._monochromeOnly},
        {86, &s._projectMode},
        {87, &s._feederType},
        {88, &s._rawStatus},
        {89, &s._ihmSerial},
        {90, &s._ihmAssociation},
        {91, &s._ribbonStatus},
    };
    // The table holds pointers into the member copy, so nothing is copied until a row is written.
    // Both support sections are inserted in all cases, so a missing answer shows as "Not
    // available" and not as a gap.
    for (const auto& [position, text] : rows) {
        second.insert(key(position), support ? validOrNone(*text) : notAvailable());
    }
    report.insert(key(79), second);
}
