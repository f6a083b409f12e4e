#pragma once

// Discovery sequences for the discovery thread's queue, shared by the
// libFuzzer harness and the unit test that replays its corpus. The input is
// read as steps: a search (its printers, from six names so that names repeat
// within and across searches), one shot of the message timer, or every shot
// until the queue is empty. After each step the queue and what reached the
// receiver are checked against what the searches found; a broken rule
// aborts.

#include "../DevicesManager/tests/DiscoveryRecorder.h"
#include "DevicesListThread.h"

#include <nuvara/com/Device.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace nuvmanagerfuzz {

inline void discoverySequences(const uint8_t* data, size_t size)
{
    constexpr int kNames = 6;
    constexpr std::size_t kMaxPrinters = 8;
    std::vector<std::vector<nuvara::Device>> searches;
    std::vector<std::set<std::string>> found; // per search, the names it found
    std::size_t next = 0;
    auto byte = [&]() -> uint8_t { return next < size ? data[next++] : 0; };

    discoverytest::DiscoveryRecorder recorder;
    DevicesListThread thread(&recorder);
    std::size_t pending = 0; // the search the finder answers next
    thread.setFinder([&] { return searches.at(pending); });

    // A record tells its search by its URI ("s<search>-<position>").
    auto checkArrivals = [&](std::size_t from) {
        for (std::size_t index = from; index < recorder.arrivals.size(); ++index) {
            const discoverytest::Arrival& arrival = recorder.arrivals[index];
            const std::string name = arrival.name.toStdString();
            const std::size_t last = found.size() - 1;
            const bool inLast = found[last].count(name) > 0;
            const bool inOneBefore = last > 0 && found[last - 1].count(name) > 0;
            if (!arrival.present) {
                // Gone: missing from the last two searches.
                if (inLast || inOneBefore || last == 0 || arrival.record) {
                    std::abort();
                }
                continue;
            }
            // Found: in one of the last two searches, with the record of the
            // latest search that found it (its last one there).
            if (!arrival.record || arrival.record->_deviceID != arrival.name || (!inLast && !inOneBefore)) {
                std::abort();
            }
            const std::size_t search = inLast ? last : last - 1;
            std::string newest;
            for (std::size_t position = 0; position < searches[search].size(); ++position) {
                if (searches[search][position].name() == name) {
                    newest = searches[search][position].uri();
                }
            }
            if (arrival.record->_uri.toStdString() != newest) {
                std::abort();
            }
        }
    };

    std::set<std::string> seen;
    while (next < size) {
        const uint8_t step = byte();
        const std::size_t before = recorder.arrivals.size();
        switch (step % 3) {
        case 0: {
            std::vector<nuvara::Device> devices;
            const std::size_t count = byte() % (kMaxPrinters + 1);
            std::set<std::string> names;
            for (std::size_t position = 0; position < count; ++position) {
                const uint8_t what = byte();
                nuvara::Device device;
                device.setName(std::string("P") + static_cast<char>('A' + what % kNames));
                device.setUri("s" + std::to_string(searches.size()) + "-" + std::to_string(position));
                device.setLink(static_cast<nuvara_link_e>(what / kNames % 4));
                device.setModel(NUVARA_MODEL_CORVEL_2);
                names.insert(device.name());
                seen.insert(device.name());
                devices.push_back(device);
            }
            pending = searches.size();
            searches.push_back(devices);
            found.push_back(names);
            recorder.noDevice.clear();
            thread.search();
            if (recorder.noDevice != std::vector<bool>{devices.empty()}) {
                std::abort();
            }
            break;
        }
        case 1:
            recorder.fireTimer(thread);
            break;
        default:
            recorder.drain(thread);
            if (thread.queuedMessages() != 0) {
                std::abort();
            }
            break;
        }
        if (!found.empty()) {
            checkArrivals(before);
        }
        // At most one message per printer, and never a message without a
        // timer shot to come.
        const int queued = thread.queuedMessages();
        if (queued > static_cast<int>(seen.size()) || (queued > 0 && !recorder.timerArmed)) {
            std::abort();
        }
    }
}

} // namespace nuvmanagerfuzz
