/*
 * Decides whether a CUPS device URI and a set of USB descriptor values belong together by building
 * candidate URIs and comparing them with the given one. checkUsbInfo cleans the strings, collects
 * two to four names at most and strips unused query keys from the URI; matches then tries a name
 * with two prefixes and three endings. The first hit ends the search, and the unstripped URI
 * serves just for tracing.
 */
#include "com/cups/checkUsbInfo.h"

#include <nuvara/com/Device.h>

#include <nuvcore/Log.h>

#include <Poco/String.h>

#include <vector>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";
constexpr const char* kWhiteSpace = " \t\n\v\f\r";

// USB string descriptors often come padded or with doubled blanks.
std::string normalise(const std::string& text)
{
    // Text of nothing but white space ends here, so find_last_not_of below is sure to find a
    // character.
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string::npos) {
        return {};
    }
    std::string result = text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
    // Erases one blank of a pair and searches again from the same place, so three blanks become
    // two and then one. Tabs inside the text stay.
    for (std::size_t at = result.find("  "); at != std::string::npos; at = result.find("  ", at)) {
        result.erase(at, 1);
    }
    return result;
}

std::string encodeBlanks(const std::string& name)
{
    std::string result;
    for (char c : name) {
        if (c == ' ') {
            result += "%20";
        } else {
            result += c;
        }
    }
    return result;
}

bool isKey(const std::string& parameter, const char* key)
{
    // Without a '=' find gives npos, and substr then takes the whole parameter as the key.
    const std::string name = parameter.substr(0, parameter.find('='));
    return Poco::icompare(name, std::string(key)) == 0;
}

// The URI with only the query keys the matching uses ("serial", "location"),
// in their order: Linux CUPS writes further keys such as "interface=1".
std::string withUsedKeys(const std::string& uri)
{
    const std::size_t query = uri.find('?');
    if (query == std::string::npos) {
        return uri;
    }
    std::string kept;
    std::size_t begin = query + 1;
    // Runs at least once, so a URI ending in "?" yields one empty parameter, which is not kept.
    for (;;) {
        const std::size_t end = uri.find('&', begin);
        const std::string parameter =
            uri.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        if (isKey(parameter, "serial") || isKey(parameter, "location")) {
            kept += (kept.empty() ? "" : "&") + parameter;
        }
        if (end == std::string::npos) {
            break;
        }
        begin = end + 1;
    }
    return kept.empty() ? uri.substr(0, query) : uri.substr(0, query) + "?" + kept;
}

bool matches(const std::string& cupsUri, const std::string& comparedUri, const std::string& deviceName,
             const std::string& serial, const std::string& location)
{
    for (const char* prefix : {"usb://", "usb:///"}) {
        const std::string plain = prefix + encodeBlanks(deviceName);
        const std::string withSerial = plain + "?serial=" + serial;
        const std::string withLocation = plain + "?location=" + location;
        NUV_LOG(kLogger, Poco::Message::PRIO_TRACE) << "     cupsUri = " << cupsUri;
        NUV_LOG(kLogger, Poco::Message::PRIO_TRACE) << "  withSerial = " << withSerial;
        NUV_LOG(kLogger, Poco::Message::PRIO_TRACE) << "withLocation = " << withLocation;
        // The plain form carries neither serial number nor location, so a URI without these keys
        // matches on the name alone.
        if (Poco::icompare(comparedUri, plain) == 0 || Poco::icompare(comparedUri, withSerial) == 0 ||
            Poco::icompare(comparedUri, withLocation) == 0) {
            NUV_LOG(kLogger, Poco::Message::PRIO_TRACE) << "==> MATCH";
            return true;
        }
    }
    return false;
}

} // namespace

bool checkUsbInfo(const std::string& cupsUri, const std::string& manufacturer, const std::string& product,
                  std::uint16_t vendorId, std::uint16_t productId, const std::string& serial,
                  const std::string& location)
{
    NUV_LOG(kLogger, Poco::Message::PRIO_TRACE)
        << "USB Info: vid=" << static_cast<unsigned int>(vendorId)
        << " pid=" << static_cast<unsigned int>(productId) << " manufacturer='" << manufacturer
        << "' product='" << product << "' serial=" << serial << " location=" << location;

    const std::string normalProduct = normalise(product);
    const std::string normalManufacturer = normalise(manufacturer);

    std::vector<std::string> names{normalManufacturer + "/" + normalProduct};
    // Serves a product text that begins with the maker: "Acme X 1" gives "Acme/X 1", with later
    // blanks left for encodeBlanks.
    if (const std::size_t blank = normalProduct.find(' '); blank != std::string::npos) {
        std::string name = normalProduct;
        name[blank] = '/';
        names.push_back(name);
    }
    const nuvara_model_e model = Device::findModel(product, vendorId, productId);
    // For a product the table does not know, the names built from the descriptor strings have to
    // match.
    if (model != NUVARA_MODEL_INVALIDMODEL) {
        const std::string modelName = Device::toString(model, false);
        names.push_back(modelName);
        names.push_back(Device::toString(Device::findMark(model)) + "/" + modelName);
    }

    const std::string comparedUri = withUsedKeys(cupsUri);
    for (const std::string& name : names) {
        if (matches(cupsUri, comparedUri, name, serial, location)) {
            return true;
        }
    }
    return false;
}

} // namespace nuvara
