#pragma once

#include <QList>
#include <QString>

#include <string>

// Creates the CUPS queue of a network printer for the network installation
// wizard, and gives the colour profile page its file-dialog defaults. Static
// members only; the calling thread.
class SystemDeviceManager
{
public:
    // The answers of addPrinter, as the wizard knows them.
    static constexpr int kPrinterAdded = 0;
    static constexpr int kDriverNotFound = 30;
    static constexpr int kPrinterSetupFailed = 40;

    // The TCP port of the printers' raw print channel.
    static constexpr int kRawPort = 9100;

    // Creates an enabled, unshared CUPS queue for the printer of model family
    // `model` (a key of Brand::kDriversInfo) at `address` (an IP address or a
    // host name), described as `name`: its device URI sends the jobs through
    // the service's back end ("nuvsrv:/socket://<address>:9100/"), its PPD is
    // the model's installed one, its name the model's display name with '_'
    // for blanks and, beside queues of the model of that name, '_' and the
    // next number. `port` and `usedName` are not used on this platform.
    // Blocks for the printer listings and for lpadmin (at most 30000 ms).
    // Answers kPrinterAdded when the listings show the one new queue;
    // kDriverNotFound, with nothing started, for a model without a driver;
    // kPrinterSetupFailed when the address is neither or a queue of the
    // chosen name exists already (nothing started or changed), a listing
    // fails, lpadmin fails or does not end in time, or the listings show
    // another change.
    static int addPrinter(const std::string& name, const std::string& address, const std::string& port,
                          const std::string& model, char* usedName);

    // "(*.icc)".
    static QString getProfileColorFilters();
    // The system's folder of colour profiles, "/usr/share/color/icc" (below
    // NUVARA_ROOT).
    static QString getDefaultProfileColorLocation();

    // The name of a new queue of the model whose display name with '_' for
    // blanks is `base`, beside the queues `sameModel` of that model: `base`
    // when no name holds it (ignoring case), else `base`, '_' and one more
    // than the largest number left of such a name once `base` and every '_'
    // are taken out (a rest that is no 32-bit number counts as 0).
    static QString queueName(const QString& base, const QList<QString>& sameModel);
    // Whether the listings before and after a queue creation differ by one
    // new name and nothing else (names compared exactly, one for one).
    static bool listingsShowOneNewQueue(QList<QString> before, const QList<QString>& after);
    // Whether `address` is an IPv4 or IPv6 address or a host name (letters,
    // digits and '-' in dot-separated labels of 1 to 63 characters, none
    // beginning or ending with '-', 253 characters at most).
    static bool isPrinterAddress(const std::string& address);
};
