#include "StatusEdgeDetector.h"

#include "InfosClasses.h"

#include <nuvara/c/nuvara.h>

namespace {

bool on(const StatusInfos& status, nuvara_flag_e flag)
{
    return nuvara_status_is_on(&status.status(), flag) != 0;
}

} // namespace

QList<StatusEdgeDetector::Event> StatusEdgeDetector::onStatus(const StatusInfos& status)
{
    QList<Event> events;
    // A level that differs from the stored one is stored and reported.
    const auto level = [&events](bool& stored, bool now, Edge edge) {
        if (now != stored) {
            stored = now;
            events.push_back({edge, now});
        }
    };
    // A condition that was set and is now clear is reported once.
    const auto falling = [&events](bool& stored, bool now, Edge edge) {
        if (now) {
            stored = true;
        } else if (stored) {
            stored = false;
            events.push_back({edge, false});
        }
    };

    level(_flip, on(status, NUVARA_CFG_FLIP), FlipChanged);
    level(_laminator, on(status, NUVARA_CFG_LAMINATOR), LaminatorChanged);

    const bool off = status.majorState() == kMajorOff;
    _ready = status.majorState() == kMajorReady && status.minorState() == kMinorPrinterReady;
    if (off != _offline) {
        _offline = off;
        events.push_back({off ? Shutdown : WakeUp, false});
    }

    falling(_laminationRunning, on(status, NUVARA_INF_LAMINATING_RUNNING), LamPrintFinished);
    falling(_coverOpen, on(status, NUVARA_WAR_COVER_OPEN), CoverClosed);
    falling(_lamCoverOpen, on(status, NUVARA_WAR_LAMI_COVER_OPEN) || on(status, NUVARA_ERR_LAMI_COVER_OPEN),
            LamCoverClosed);
    level(_ribbonPresent, !on(status, NUVARA_WAR_NO_RIBBON), RibbonChanged);
    level(_filmPresent, !on(status, NUVARA_WAR_NO_CLEAR), FilmChanged);

    const bool clear = !on(status, NUVARA_INF_RIBBON_CHANGED);
    if (clear != _ribbonChangedClear) {
        _ribbonChangedClear = clear;
        if (clear) {
            events.push_back({RibbonChangedAckSent, false});
        }
    }
    return events;
}

std::optional<StatusEdgeDetector::Event> StatusEdgeDetector::onPrintJobs(bool jobs, const StatusInfos& status)
{
    std::optional<Event> event;
    if (!jobs && _printing) {
        // The queue is empty before the printer has finished the card.
        if (on(status, NUVARA_INF_PRINTING_RUNNING) || on(status, NUVARA_INF_RETRANSFER_RUNNING) ||
            on(status, NUVARA_INF_BUSY) || on(status, NUVARA_INF_CARD_PRINT)) {
            return event;
        }
        event = Event{PrintFinished, false};
    } else if (jobs && !_printing) {
        event = Event{PrintStarted, true};
    }
    _printing = jobs;
    return event;
}
