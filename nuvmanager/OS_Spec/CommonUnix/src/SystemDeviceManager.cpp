#include <nuvmanager/SystemDeviceManager.h>

#include "ManagerLog.h"

#include <nuvara/c/nuvara.h>
#include <nuvara/com/Device.h>
#include <nuvara/com/cups/CupsLib.h>
#include <nuvcommon/Brand.h>
#include <nuvcommon/ChildProgram.h>
#include <nuvcore/SystemPaths.h>

#include <QProcessEnvironment>

#include <arpa/inet.h>

#include <algorithm>

namespace {

// Where the packages install the drivers' PPD files.
constexpr const char* kPpdFolder = "/opt/nuvara/share/ppd";
constexpr const char* kProfileFolder = "/usr/share/color/icc";
// The device URI scheme of the service's CUPS back end, which hands the
// filter's bundles to the service for the printer URI that follows it.
constexpr const char* kServiceBackendPrefix = "nuvsrv:/";
constexpr const char* kOperation = "addPrinter";

// Appends the names of the printers of model family `model` (every printer
// for an empty one) to `names`: 0, or kPrinterSetupFailed when the listing
// fails (the list is then unchanged).
int getPrinterNames(QList<QString>& names, const std::string& model)
{
    const nuvara_model_e number = nuvara::Device::findModel(model, -1);
    nuvara_device_s* devices = nullptr;
    // The model list ends with 0: an empty model, or one the table does not
    // know, lists every printer.
    const int count =
        model.empty() ? nuvara_get_devices(&devices, 0) : nuvara_get_devices(&devices, number, 0);
    if (count < 0) {
        return SystemDeviceManager::kPrinterSetupFailed;
    }
    for (int i = 0; i < count; ++i) {
        names.append(QString::fromUtf8(devices[i].name));
    }
    nuvara_free_devices(devices);
    return SystemDeviceManager::kPrinterAdded;
}

// Whether CUPS has a queue of that name (compared without regard to case, as
// CUPS does), whatever its model: lpadmin would change it instead of making a
// new one.
bool queueExists(const QString& queue)
{
    const nuvara::CupsLib& cups = nuvara::CupsLib::get();
    if (cups.cupsGetNamedDest == nullptr || cups.cupsFreeDests == nullptr) {
        return false;
    }
    cups_dest_t* dest = cups.cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), nullptr);
    if (dest == nullptr) {
        return false;
    }
    cups.cupsFreeDests(1, dest);
    return true;
}

bool isHostLabel(const std::string& label)
{
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') {
        return false;
    }
    return std::all_of(label.begin(), label.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    });
}

bool isAddressOf(int family, const std::string& address)
{
    unsigned char bytes[16];
    return ::inet_pton(family, address.c_str(), bytes) == 1;
}

// The warning of a queue creation that failed once lpadmin was to run.
void logSetupFailure()
{
    NUVMANAGER_LINE(Poco::Message::PRIO_WARNING).log("[addPrinter] [Fail 2] {%s}", std::string(kOperation));
}

// The printer's URI on its raw print channel; an IPv6 address in brackets.
std::string rawPrinterUri(const std::string& address)
{
    const bool ipv6 = isAddressOf(AF_INET6, address);
    return "socket://" + (ipv6 ? "[" + address + "]" : address) + ":" +
           std::to_string(SystemDeviceManager::kRawPort) + "/";
}

} // namespace

int SystemDeviceManager::addPrinter(const std::string& name, const std::string& address,
                                    const std::string& /*port*/, const std::string& model, char* /*usedName*/)
{
    NUVMANAGER_LOG(Poco::Message::PRIO_INFORMATION)
        << "addPrinter(name=" << name << ", address=" << address << ", model=" << model << ")";
    NUVMANAGER_LINE(Poco::Message::PRIO_DEBUG).log("[addPrinter] {%s}", std::string(kOperation));
    if (!isPrinterAddress(address)) {
        NUVMANAGER_LOG(Poco::Message::PRIO_WARNING)
            << "[addPrinter] `" << address << "` is no IP address or host name";
        return kPrinterSetupFailed;
    }

    QList<QString> before;
    getPrinterNames(before, "");
    QList<QString> sameModel;
    if (getPrinterNames(sameModel, model) != kPrinterAdded) {
        return kPrinterSetupFailed;
    }
    const auto driver = Brand::kDriversInfo.find(model);
    if (driver == Brand::kDriversInfo.end()) {
        NUVMANAGER_LOG(Poco::Message::PRIO_WARNING)
            << "[addPrinter] no driver for the model `" << model << "`";
        return kDriverNotFound;
    }
    NUVMANAGER_LINE(Poco::Message::PRIO_DEBUG)
        .log("[addPrinter] [CreatePrinterInstance] {%s}", std::string(kOperation));

    const Brand::DriverInfo& row = driver->second;
    const QString queue = queueName(QString::fromStdString(row[0]).replace(' ', '_'), sameModel);
    const QString deviceUri = QString::fromStdString(kServiceBackendPrefix + rawPrinterUri(address));
    const QString ppd = QString::fromStdString(nuvcore::SystemPaths::resolve(kPpdFolder, row[4]));
    // The listings only hold the queues of our models: a queue of another
    // printer may have the name already, and must be left as it is.
    if (queueExists(queue)) {
        NUVMANAGER_LOG(Poco::Message::PRIO_WARNING)
            << "[addPrinter] a queue `" << queue.toStdString() << "` exists already and is left unchanged";
        logSetupFailure();
        return kPrinterSetupFailed;
    }
    const ChildProgram::Result created =
        ChildProgram::run("lpadmin",
                          {"-p", queue, "-E", "-D", QString::fromStdString(name), "-v", deviceUri, "-P", ppd,
                           "-o", "printer-is-shared=false"},
                          QProcessEnvironment::systemEnvironment());
    if (!created.ended || created.exitCode != 0) {
        NUVMANAGER_LOG(Poco::Message::PRIO_WARNING)
            << "[addPrinter] lpadmin for the queue `" << queue.toStdString() << "` "
            << (created.ended
                    ? "ended with exit status " + std::to_string(created.exitCode)
                    : "did not start or did not end within " + std::to_string(ChildProgram::kWaitMs) + " ms");
        logSetupFailure();
        return kPrinterSetupFailed;
    }

    QList<QString> after;
    if (getPrinterNames(after, "") != kPrinterAdded) {
        return kPrinterSetupFailed;
    }
    if (!listingsShowOneNewQueue(before, after)) {
        logSetupFailure();
        return kPrinterSetupFailed;
    }
    NUVMANAGER_LINE(Poco::Message::PRIO_DEBUG).log("[addPrinter] [Pass] {%s}", std::string(kOperation));
    return kPrinterAdded;
}

QString SystemDeviceManager::queueName(const QString& base, const QList<QString>& sameModel)
{
    bool found = false;
    int largest = 0;
    for (const QString& queue : sameModel) {
        if (!queue.contains(base, Qt::CaseInsensitive)) {
            continue;
        }
        QString rest = queue;
        rest.remove(base, Qt::CaseInsensitive).remove('_');
        bool number = false;
        const int value = rest.toInt(&number);
        const int counted = number ? value : 0;
        largest = found ? std::max(largest, counted) : counted;
        found = true;
    }
    return found ? base + "_" + QString::number(static_cast<long long>(largest) + 1) : base;
}

bool SystemDeviceManager::listingsShowOneNewQueue(QList<QString> before, const QList<QString>& after)
{
    int added = 0;
    for (const QString& queue : after) {
        if (!before.removeOne(queue)) {
            ++added;
        }
    }
    return before.isEmpty() && added == 1;
}

bool SystemDeviceManager::isPrinterAddress(const std::string& address)
{
    if (isAddressOf(AF_INET, address) || isAddressOf(AF_INET6, address)) {
        return true;
    }
    // Digits and dots only is meant as an IPv4 address, which this is not.
    if (address.find_first_not_of("0123456789.") == std::string::npos) {
        return false;
    }
    std::string name = address;
    if (!name.empty() && name.back() == '.') {
        name.pop_back();
    }
    if (name.empty() || name.size() > 253) {
        return false;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = name.find('.', start);
        if (!isHostLabel(name.substr(start, dot == std::string::npos ? std::string::npos : dot - start))) {
            return false;
        }
        if (dot == std::string::npos) {
            return true;
        }
        start = dot + 1;
    }
}

QString SystemDeviceManager::getProfileColorFilters()
{
    return "(*.icc)";
}

QString SystemDeviceManager::getDefaultProfileColorLocation()
{
    return QString::fromStdString(nuvcore::SystemPaths::resolve(kProfileFolder));
}
