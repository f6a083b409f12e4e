#include "slice/print/collect/JobDataCollectorImpl.h"

#include <nuvprn/bundle/Bundle.h>

#include <Poco/Message.h>

#include <QByteArray>

#include <algorithm>
#include <limits>

namespace slice::print::collect {

// The driver option names whose values a record copies, in the order the
// record lists them.
const std::vector<std::string> JobDataCollectorImpl::_CstCollectedOptionKeys = {
    "FBlackManagement",
    "BBlackManagement",
    "IFBlackLevelValue",
    "IBBlackLevelValue",
    "GCardPreloading",
    "FColorBrightness",
    "BColorBrightness",
    "FColorContrast",
    "BColorContrast",
    "GColorProfileMode",
    "GColorProfileRendering",
    "GColorProfile",
    "GColorPanelManagement",
    "IFDarkLevelValue",
    "IBDarkLevelValue",
    "GDigitalScrambling",
    "IGDisableAutoEject",
    "FDualDeposite",
    "BDualDeposite",
    "GUvPremium",
    "GDuplexType",
    "Duplex",
    "IGDuplexPreset",
    "GFeederCfg",
    "PaperSize",
    "FHalftoning",
    "BHalftoning",
    "GInputTray",
    "IGStrictPageSetup",
    "GMagCoercivity",
    "FMonochromeContrast",
    "BMonochromeContrast",
    "IGMonochromeSpeed",
    "GMonoPanelManagement",
    "IFNoTransferAreas",
    "IBNoTransferAreas",
    "Orientation",
    "GOutputTray",
    "FOverlayContrast",
    "BOverlayContrast",
    "FOverlayManagement",
    "BOverlayManagement",
    "FOverlaySecondManagement",
    "BOverlaySecondManagement",
    "GOverlayPanelManagement",
    "FPageRotate180",
    "BPageRotate180",
    "GPipeDetection",
    "IPostSmoothing",
    "GPrintingMode",
    "GRejectBox",
    "GRibbonType",
    "BRwErasingSpeed",
    "BRwErasingTemperature",
    "BRwPrintingSpeed",
    "BRwPrintingTemperature",
    "GRwCard",
    "FRwErasingSpeed",
    "FRwErasingTemperature",
    "FRwManagement",
    "BRwManagement",
    "FRwPrintingSpeed",
    "FRwPrintingTemperature",
    "IGSendPrintStatusDisableMode",
    "IGSendSpoolerSession",
    "IGTrmxServer",
    "IGTrmxServerUniqueId",
    "GShortPanelManagement",
    "FSilverManagement",
    "BSilverManagement",
    "GSmoothing",
    "Resolution",
    "IFTextRegion",
    "IBTextRegion",
    "IFThresholdValue",
    "IBThresholdValue",
    "FUvBrightness",
    "BUvBrightness",
    "FUvContrast",
    "BUvContrast",
    "FUvManagement",
    "BUvManagement",
    "IFColorProfile",
    "IBColorProfile",
    "IFColorProfileMode",
    "IBColorProfileMode",
    "IFImageDensity",
    "IBImageDensity",
    "IFIqla",
    "IBIqla",
    "IFHeatLevel",
    "IBHeatLevel",
    "IFSendIQLA",
    "IBSendIQLA",
};

// Custom data and raw content: only whether a value is set is reported.
const std::vector<std::string> JobDataCollectorImpl::_CstCollectedIsSetOptionKeys = {
    "IFBlackCustom",
    "IBBlackCustom",
    "IGColorProfileCustom",
    "IFOverlayCustom",
    "IBOverlayCustom",
    "IFOverlaySecondCustom",
    "IBOverlaySecondCustom",
    "passthrough",
    "RawData",
    "IFRwCustom",
    "IBRwCustom",
    "IFSilverCustom",
    "IBSilverCustom",
    "Track1Data",
    "Track2Data",
    "Track3Data",
    "IFUvCustom",
    "IBUvCustom",
    "IFColorProfileCustom",
    "IBColorProfileCustom",
};

void JobDataCollectorImpl::parseOptions(QMap<QString, QString>& options, const unsigned char* buffer,
                                        std::uint32_t length, char separator)
{
    if (buffer == nullptr) {
        return;
    }
    const auto sep = static_cast<unsigned char>(separator);
    QByteArray key;
    QByteArray value;
    bool readingValue = false;
    for (std::uint32_t i = 0; i < length; ++i) {
        const unsigned char byte = buffer[i];
        if (byte != sep) {
            (readingValue ? value : key).append(static_cast<char>(byte));
        } else if (readingValue) {
            options.insert(QString::fromLatin1(key), QString::fromLatin1(value));
            key.clear();
            value.clear();
            readingValue = false;
        } else {
            readingValue = true;
        }
    }
}

bool JobDataCollectorImpl::isStringValueSet(const QString& value)
{
    const auto blank = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x09 && u <= 0x0D) || u == 0x20 || u == 0x85 || u == 0xA0;
    };
    if (std::all_of(value.begin(), value.end(), blank)) {
        return false;
    }
    return value != QLatin1String("[]");
}

bool JobDataCollectorImpl::fillNuvprnOptions(QJsonObject& record)
{
    std::string defaults;
    QByteArray payload;
    bool haveOptions = false;
    {
        std::lock_guard<std::mutex> lock(dataLock_);
        haveOptions = optionsBundle != nullptr;
        if (haveOptions) {
            defaults = defaultOptions;
            if (const unsigned char* buffer = optionsBundle->getBuffer()) {
                payload = QByteArray(reinterpret_cast<const char*>(buffer),
                                     static_cast<qsizetype>(optionsBundle->getSize()));
            }
        }
    }
    if (!haveOptions) {
        log(Poco::Message::PRIO_WARNING, "null options bundle");
        return false;
    }
    QMap<QString, QString> options;
    const auto defaultsLength = static_cast<std::uint32_t>(
        std::min<std::size_t>(defaults.size(), std::numeric_limits<std::uint32_t>::max()));
    parseOptions(options, reinterpret_cast<const unsigned char*>(defaults.data()), defaultsLength, '\n');
    parseOptions(options, reinterpret_cast<const unsigned char*>(payload.constData()),
                 static_cast<std::uint32_t>(payload.size()), '\0');

    QJsonObject collected;
    for (const std::string& name : _CstCollectedOptionKeys) {
        const QString key = QString::fromStdString(name);
        const auto found = options.constFind(key);
        if (found != options.constEnd()) {
            collected.insert(key, *found);
        }
    }
    for (const std::string& name : _CstCollectedIsSetOptionKeys) {
        const QString key = QString::fromStdString(name);
        const auto found = options.constFind(key);
        if (found != options.constEnd()) {
            collected.insert(key + "_isSet", isStringValueSet(*found));
        }
    }
    record.insert("nuvprnOptions", collected);
    return true;
}

} // namespace slice::print::collect
