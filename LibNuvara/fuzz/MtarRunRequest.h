#pragma once

// One Montaro request answered by a script, shared by the Montaro fuzzer and
// its corpus replay.

#include "ScriptedMtarIo.h"

#include <nuvara/com/HardwareStatus.h>
#include <nuvara/com/MtarConnection.h>
#include <nuvara/com/MtarRecords.h>
#include <nuvara/com/info/PrinterInfo.h>

#include <memory>
#include <vector>

namespace fuzzsupport {

// Runs request `which` (taken modulo the number of requests) against a
// printer that answers `script`; true when the request succeeded.
inline bool runMtarRequest(unsigned which, std::vector<char> script)
{
    nuvara::MtarConnection connection(std::make_unique<ScriptedMtarIo>(std::move(script)));
    switch (which % 7) {
    case 0: {
        nuvara::MtarStatusInfo info{};
        return connection.getPrinterStatusInfo(&info);
    }
    case 1: {
        nuvara::MtarStatusInfo2 info{};
        unsigned long replied = 0;
        return connection.getPrinterStatusInfo2(&info, sizeof info, &replied) && replied <= sizeof info;
    }
    case 2: {
        nuvara::MtarSenseInfo info{};
        return connection.getPrinterSense(&info);
    }
    case 3: {
        nuvara::MtarSystemInfo info{};
        return connection.getPrinterSystemInfo(&info);
    }
    case 4: {
        nuvara::MtarServiceSettings settings{};
        return connection.getServiceSettings(&settings);
    }
    case 5: {
        nuvara::MtarRibbonFilmCardSettings settings{};
        return connection.getRibbonFilmCardSettings(&settings);
    }
    default: {
        const std::unique_ptr<nuvara::HardwareStatus> status(connection.allocStatusPtr());
        return connection.getStatus(status.get(), nuvara::Connection::STATUS_MODE_FRESH, 1000) == 0;
    }
    }
}

} // namespace fuzzsupport
