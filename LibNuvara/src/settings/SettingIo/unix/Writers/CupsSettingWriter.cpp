#include "settings/SettingIo/unix/Writers/CupsSettingWriter.h"

#include "com/cups/CupsDestHolder.h"
#include "com/cups/CupsUtils.h"
#include "settings/SettingIo/unix/CupsPpd.h"
#include <nuvara/settings/Setting.h>

#include <nuvcore/Log.h>

#include <unistd.h>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";
constexpr std::size_t kTempNameSize = 256;
constexpr std::size_t kUriSize = 1024;
constexpr int kPrinterTypeClass = 1;
// The device of a queue made without one.
constexpr const char* kNoDevice = "file:///dev/null";

void logError(const char* format, const std::string& a, const std::string& b = {}, const std::string& c = {})
{
    nuvcore::LogMessage(kLogger, Poco::Message::PRIO_ERROR, __FILE__, __LINE__).log(format, a, b, c);
}

// The ipp: URI of a queue on the default server.
std::string queueUri(const CupsLib& cups, const std::string& name)
{
    char uri[kUriSize] = {};
    cups.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", cups.ippPort(),
                          "/printers/%s", name.c_str());
    return uri;
}

// Why the server did not do what was asked. A user who may not administer
// CUPS is answered Forbidden, or Unauthorized when libcups could not
// authenticate the user (it reports that as a cancelled authentication).
nuvsettings_write_error_e errorOf(ipp_status_t status)
{
    switch (status) {
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
        return NUVSETTINGS_WRITE_EDENIED;
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
        return NUVSETTINGS_WRITE_EUNREACHABLE;
    case IPP_STATUS_ERROR_NOT_FOUND:
        return NUVSETTINGS_WRITE_ENOTFOUND;
    default:
        return NUVSETTINGS_WRITE_EREFUSED;
    }
}

std::string lastErrorText(const CupsLib& cups)
{
    const char* text = cups.cupsLastErrorString();
    return text != nullptr ? text : "";
}

// The server's answer to a question about the queue: libcups answers "not
// found" for a destination it could not ask for, so this tells a queue
// that is missing from a server that cannot be reached.
ipp_status_t askForQueue(const CupsLib& cups, const std::string& name)
{
    ipp_t* request = cups.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                      queueUri(cups, name).c_str());
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                      "printer-name");
    cups.ippDelete(cups.cupsDoFileRequest(CUPS_HTTP_DEFAULT, request, "/", nullptr));
    return cups.cupsLastError();
}

} // namespace

CupsSettingWriter::CupsSettingWriter(const std::string& destinationName)
    : SettingWriter(NUVSETTINGS_CONNECTOR_CUPS), _destinationName(destinationName),
      _formattor(ValueFormattor::Build(NUVSETTINGS_CONNECTOR_CUPS, false))
{
}

CupsSettingWriter::~CupsSettingWriter() = default;

bool CupsSettingWriter::Set(Setting* setting)
{
    ClearLastError();
    const CupsLib& cups = CupsLib::get();
    if (!IsCompatible(setting) || setting->GetKeyName() == nullptr) {
        return false;
    }
    if (!CupsPpd::IsUsable(cups)) {
        return Refuse(NUVSETTINGS_WRITE_EFAILED, "the CUPS library is not available");
    }
    CupsDestHolder holder(_destinationName);
    if (CupsUtils::hasRunningJob(_destinationName)) {
        nuvcore::LogMessage(kLogger, Poco::Message::PRIO_WARNING, __FILE__, __LINE__)
            .log("Set: can't set setting on %s while printing", _destinationName);
        return Refuse(NUVSETTINGS_WRITE_EBUSY);
    }
    cups_dest_s* dest = holder.getDest();
    if (dest == nullptr) {
        logError("Set: error while opening %s", _destinationName);
        const ipp_status_t status = askForQueue(cups, _destinationName);
        return Refuse(status == IPP_STATUS_OK ? NUVSETTINGS_WRITE_ENOTFOUND : errorOf(status),
                      lastErrorText(cups));
    }
    if (!_writeToPpdFile(setting, dest)) {
        return false;
    }
    cups.cupsSetDests(1, dest);
    return true;
}

bool CupsSettingWriter::_writeToPpdFile(Setting* setting, cups_dest_s* dest)
{
    const CupsLib& cups = CupsLib::get();
    const std::string keyName = setting->GetKeyName();
    const std::string option = _formattor->FormatKey(keyName);
    const CupsPpd copy(cups, _destinationName);
    std::string text;
    if (copy.Path().empty()) {
        logError("Set: could not obtain settings file for %s", _destinationName);
        const ipp_status_t status = cups.cupsLastError();
        const nuvsettings_write_error_e error = errorOf(status);
        // A queue without a PPD, a PPD the server cannot give.
        if (error == NUVSETTINGS_WRITE_EDENIED || error == NUVSETTINGS_WRITE_EUNREACHABLE) {
            return Refuse(error, lastErrorText(cups));
        }
        return Refuse(NUVSETTINGS_WRITE_EFAILED,
                      "the queue's PPD could not be had (" + lastErrorText(cups) + ")");
    }
    if (!copy.Read(&text)) {
        logError("Set: could not obtain settings file for %s", _destinationName);
        return Refuse(NUVSETTINGS_WRITE_EFAILED, "the queue's PPD could not be read");
    }
    const std::string choice = _formattor->Format(*setting, setting->GetValue());
    if (!CupsPpd::IsValidChoice(choice)) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "Set: value of setting " << keyName << " is no PPD choice for " << _destinationName;
        return Refuse(NUVSETTINGS_WRITE_EVALUE);
    }

    char tempName[kTempNameSize] = {};
    cups_file_t* temp = cups.cupsTempFile2(tempName, sizeof(tempName));
    if (temp == nullptr) {
        return Refuse(NUVSETTINGS_WRITE_EFAILED, "no temporary file for the new PPD");
    }
    // The whole keyword and its colon: "*DefaultFGamma" must not rewrite the
    // line of "*DefaultFGammaFactor".
    const std::string prefix = "*Default" + option;
    const std::string linePrefix = prefix + ":";
    bool found = false;
    bool written = true;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.compare(0, linePrefix.size(), linePrefix) == 0) {
            written = cups.cupsFilePrintf(temp, "%s: %s\n", prefix.c_str(), choice.c_str()) >= 0 && written;
            dest->num_options = cups.cupsRemoveOption(option.c_str(), dest->num_options, &dest->options);
            found = true;
        } else {
            written = cups.cupsFilePrintf(temp, "%s\n", line.c_str()) >= 0 && written;
        }
    }
    written = cups.cupsFileClose(temp) == 0 && written;

    bool installed = false;
    if (!found) {
        logError("Set: setting %s (formatted: %s) was not found in configuration for %s", keyName, option,
                 _destinationName);
        Refuse(NUVSETTINGS_WRITE_ENOOPTION);
    } else if (!written) {
        logError("Set: could not write the settings file of %s for setting %s", _destinationName, keyName);
        Refuse(NUVSETTINGS_WRITE_EFAILED, "the new PPD could not be written");
    } else {
        installed = _install(*setting, dest, tempName, option);
    }
    ::unlink(tempName);
    return installed;
}

bool CupsSettingWriter::_install(const Setting& setting, cups_dest_s* dest, const std::string& ppdPath,
                                 const std::string& option)
{
    const CupsLib& cups = CupsLib::get();
    const std::string uri = queueUri(cups, _destinationName);
    const bool isClass = (cups.cupsGetIntegerOption("printer-type", dest->num_options, dest->options) &
                          kPrinterTypeClass) != 0;
    ipp_t* request =
        cups.ippNewRequest(isClass ? IPP_OP_CUPS_ADD_MODIFY_CLASS : IPP_OP_CUPS_ADD_MODIFY_PRINTER);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                      cups.cupsUser());
    cups.cupsEncodeOptions(request, dest->num_options, dest->options);
    cups.ippDelete(cups.cupsDoFileRequest(CUPS_HTTP_DEFAULT, request, "/admin/", ppdPath.c_str()));
    // Every successful-ok status (with or without ignored attributes) means
    // the server took the PPD.
    const ipp_status_t status = cups.cupsLastError();
    if (status >= IPP_STATUS_REDIRECTION_OTHER_SITE) {
        const std::string why = lastErrorText(cups);
        logError("Set: an error occured while writing the setting %s (formatted: %s): %s",
                 std::string(setting.GetKeyName()), option, why);
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "This may be a Cups configuration issue. "
            << "Make sure that the current user has modify-printer ipp request rights";
        // The request makes a missing queue: "not found" is no answer it gets.
        const nuvsettings_write_error_e error = errorOf(status);
        return Refuse(error == NUVSETTINGS_WRITE_ENOTFOUND ? NUVSETTINGS_WRITE_EREFUSED : error, why);
    }
    if (!isClass &&
        RemoveQueueMadeByTheWrite(_destinationName, CupsUtils::option(cups, dest, "device-uri"))) {
        nuvcore::LogMessage(kLogger, Poco::Message::PRIO_WARNING, __FILE__, __LINE__)
            .log("Set: %s was removed while the setting %s was written: it stays removed", _destinationName,
                 std::string(setting.GetKeyName()));
        return Refuse(NUVSETTINGS_WRITE_ENOTFOUND, "the queue was removed while the setting was written");
    }
    return true;
}

bool CupsSettingWriter::RemoveQueueMadeByTheWrite(const std::string& name, const std::string& deviceUri)
{
    const CupsLib& cups = CupsLib::get();
    if (!CupsPpd::IsUsable(cups) || deviceUri.empty() || deviceUri == kNoDevice) {
        return false;
    }
    {
        const CupsDestHolder now(name, cups);
        if (now.getDest() == nullptr || CupsUtils::option(cups, now.getDest(), "device-uri") != kNoDevice) {
            return false;
        }
    }
    ipp_t* request = cups.ippNewRequest(IPP_OP_CUPS_DELETE_PRINTER);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                      queueUri(cups, name).c_str());
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                      cups.cupsUser());
    cups.ippDelete(cups.cupsDoFileRequest(CUPS_HTTP_DEFAULT, request, "/admin/", nullptr));
    if (cups.cupsLastError() >= IPP_STATUS_REDIRECTION_OTHER_SITE) {
        const char* why = cups.cupsLastErrorString();
        logError("Set: could not remove %s, made again by a setting's write: %s", name,
                 why != nullptr ? why : "");
        return false;
    }
    return true;
}

} // namespace nuvara
