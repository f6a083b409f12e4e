#pragma once

// The print service inside one process over the emulated printer "P" of
// CmdServiceBus: the Devices slice a test slice that knows P with the id
// "4711", the Resource slice a test slice that keeps bundles in memory, the
// Print slice a test slice that answers every method the service calls with
// a text ("JOB000001" for the job methods, "OK" for the others) unless
// `printRules` says otherwise. Shared by the tests, the fuzz harness and the
// benchmarks.

#include "CmdServiceBus.h"

#include <nuvara/print/PrintSession.h>
#include <nuvcore/Base64Utils.h>
#include <nuvcore/bundle/Bundle.h>
#include <nuvservice/interslice/com/helper/SliceCalls.h>
#include <nuvservice/slice/server/request/sdk/PrintService.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace printtest {

using sliceServer::PrintService;
using sliceServer::RequestPeer;

inline const RequestPeer kAlice = RequestPeer::localUser(501);
inline const RequestPeer kBob = RequestPeer::localUser(502);

constexpr const char* kPrinterId = "4711";
constexpr const char* kJob = "JOB000001";

// A 24-bit BMP file of width x height whose pixel bytes count up from `seed`.
inline std::vector<unsigned char> bmp24(std::uint32_t width, std::uint32_t height, unsigned char seed = 0)
{
    const std::uint32_t row = (width * 3 + 3) / 4 * 4;
    std::vector<unsigned char> file(54 + std::size_t(row) * height, 0);
    auto put = [&file](std::size_t at, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file[at + i] = static_cast<unsigned char>(value >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put(2, static_cast<std::uint32_t>(file.size()), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, width, 4);
    put(22, height, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, row * height, 4);
    for (std::size_t i = 54; i < file.size(); ++i)
        file[i] = static_cast<unsigned char>(seed + i);
    return file;
}

// One duplex card for a print session of the device library: a colour
// image of 1016 x 648 on each face (the session keeps copies), YMCKO ribbon.
inline void setDuplexCard(nuvara::PrintSession& session)
{
    const std::vector<unsigned char> front = bmp24(1016, 648, 0x30);
    const std::vector<unsigned char> back = bmp24(1016, 648, 0x80);
    session.setImage(nuvara::Face::Front, reinterpret_cast<const char*>(front.data()), front.size(),
                     nuvara::Panel::MainImage);
    session.setImage(nuvara::Face::Back, reinterpret_cast<const char*>(back.data()), back.size(),
                     nuvara::Panel::MainImage);
    session.settings().WriteSetting(NUVSETTINGS_KEY_GRibbonType, "RC_YMCKO");
}

inline std::string base64Data(const std::vector<unsigned char>& bytes)
{
    return "base64:" + nuvcore::Base64Utils::encode(bytes.data(), bytes.size(), false);
}

// A JSON string of the bytes: quotes, backslashes and control bytes
// escaped, the others as they are.
inline std::string jsonText(const std::string& text)
{
    std::string json = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            static const char* const hex = "0123456789abcdef";
            json += "\\u00";
            json += hex[byte >> 4];
            json += hex[byte & 15];
        } else {
            json += c;
        }
    }
    return json + "\"";
}

// One stored resource: its bundle type and payload.
struct Stored
{
    std::uint32_t type = 0;
    std::string payload;
    bool operator==(const Stored&) const = default;
};

class PrintServiceBus
{
public:
    static std::string defaultPrintRules()
    {
        std::string rules = "out 43 text JOB000001\nout 45 text JOB000001\n";
        for (int method : {44, 46, 47, 48, 49, 50, 55, 56})
            rules += "out " + std::to_string(method) + " text OK\n";
        return rules;
    }

    explicit PrintServiceBus(const std::string& printRules = defaultPrintRules())
        : bus_({{"PrintSlice", printRules}, {"ResourceSlice", ""}, {"DevicesSlice", "printer P 4711"}})
    {
        bus_.setManaged(true);
    }

    // The answer to a PRINT request from `peer`.
    cmdtest::Answer ask(const std::string& method, const std::string& params,
                        const RequestPeer& peer = kAlice)
    {
        return cmdtest::answerOf(bus_.ask(cmdtest::request("PRINT." + method, params), peer));
    }
    std::string raw(const std::string& text, const RequestPeer& peer) { return bus_.ask(text, peer); }

    // Begins the session JOB000001 as `peer` (the Print slice's answer).
    cmdtest::Answer begin(const RequestPeer& peer = kAlice)
    {
        return ask("Begin", R"({"device":"P"})", peer);
    }
    cmdtest::Answer set(const std::string& data, const RequestPeer& peer = kAlice)
    {
        return ask("Set", R"({"session":"JOB000001","data":)" + jsonText(data) + "}", peer);
    }
    cmdtest::Answer setBitmap(const std::string& face, const std::string& panel, const std::string& data,
                              const RequestPeer& peer = kAlice)
    {
        return ask("SetBitmap",
                   R"({"session":"JOB000001","face":")" + face + R"(","panel":")" + panel + R"(","data":)" +
                       jsonText(data) + "}",
                   peer);
    }

    // The resource of that name, or nothing.
    std::optional<Stored> stored(const std::string& name)
    {
        nuvcore::slice::SlicesResource_BaseObject base;
        base.resourceId = name;
        nuvcore::Bundle* bundle = nullptr;
        if (interslice::com::helper::ResourceRead(&bus_.bus().registry(), bus_.bus().server(), &base,
                                                  &bundle) != 0 ||
            bundle == nullptr)
            return std::nullopt;
        Stored result{bundle->getType(),
                      std::string(reinterpret_cast<const char*>(bundle->getBuffer()), bundle->getSize())};
        delete bundle;
        return result;
    }
    // The session items of JOB000001 that exist.
    std::vector<std::string> items()
    {
        std::vector<std::string> names;
        for (const char* item : PrintService::kAllItems) {
            if (stored(item + std::string(kJob)))
                names.push_back(item);
        }
        return names;
    }

    // The Print slice's calls ("<method> <in-object>"), and those since the last take.
    std::vector<std::string> printCalls() { return bus_.bus().slice("PrintSlice").calls(); }
    std::vector<std::string> newPrintCalls()
    {
        std::vector<std::string> all = printCalls();
        std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
        seen_ = all.size();
        return fresh;
    }
    // How many resources were written so far.
    std::size_t writes()
    {
        std::size_t count = 0;
        for (const std::string& call : bus_.bus().slice("ResourceSlice").calls())
            count += call.rfind("60 ", 0) == 0 ? 1 : 0;
        return count;
    }

    cmdtest::CmdServiceBus& cmd() { return bus_; }
    reqtest::RequestBus& bus() { return bus_.bus(); }
    // A print service on this bus, for its member operations.
    std::unique_ptr<PrintService> service(const RequestPeer& peer = kAlice)
    {
        auto print = std::make_unique<PrintService>(&bus_.bus().provider(), bus_.bus().server());
        print->SetPeer(peer);
        return print;
    }

private:
    cmdtest::CmdServiceBus bus_;
    std::size_t seen_ = 0;
};

} // namespace printtest
