#include "StatusEdgeDetector.h"

#include "InfosClasses.h"

#include <nuvara/c/nuvara.h>

namespace {

bool on(const StatusInfos& status, nuvara_flag_e flag)
{
    return nuvara_status_is_on(&status.status(), flag) != 0;
}

} // namespace

namespace {

// A level that differs from the stored one is stored and reported.
std::optional<StatusEdgeDetector::Event> level(bool& stored, bool now, StatusEdgeDetector::Edge edge)
{
    if (now == stored) {
        return std::nullopt;
    }
    stored = now;
    return StatusEdgeDetector::Event{edge, now};
}

// A condition that was set and is now clear is reported once.
std::optional<StatusEdgeDetector::Event> falling(bool& stored, bool now, StatusEdgeDetector::Edge edge)
{
    if (now) {
        stored = true;
    } else if (stored) {
        stored = false;
        return StatusEdgeDetector::Event{edge, false};
    }
    return std::nullopt;
}

} // namespace

std::optional<StatusEdgeDetector::Event> StatusEdgeDetector::flipChanged(const StatusInfos& status)
{
    return level(_flip, on(status, NUVARA_CFG_FLIP), FlipChanged);
}

std::optional<StatusEdgeDetector::Event> StatusEdgeDetector::laminatorChanged(const StatusInfos& status)
{
    return level(_laminator, on(status, NUVARA_CFG_LAMINATOR), LaminatorChanged);
}

std::optional<StatusEdgeDetector::Event> StatusEdgeDetector::wakeUpOrShutdown(const StatusInfos& status)
{
    const bool off = status.majorState() == kMajorOff;
    _ready = status.majorState() == kMajorReady && status.minorState() == kMinorPrinterReady;
    if (off == _offline) {
        return std::nullopt;
    }
    _offline = off;
    return Event{off ? Shutdown : WakeUp, false};
}

std::optional<StatusEdgeDetector::Event> StatusEdgeDetector::lamPrintFinished(const StatusInfos& status)
{
    return falling(_laminationRunning, on(status, NUVARA_INF_LAMINATING_RUNNING), LamPrintFinished);
}

std::optional<StatusEdgeDetector::Event> StatusEdgeDetector::coverClosed(const StatusInfos& status)
{
    return falling(_coverOpen, on(status, NUVARA_WAR_COVER_OPEN), CoverClosed);
}

std::optional<StatusEdgeDetector::Event> StatusEdgeDetector::lamCoverClosed(const StatusInfos& status)
{
    return falling(_lamCoverOpen,
                   on(status, NUVARA_WAR_LAMI_COVER_OPEN) || on(status, NUVARA_ERR_LAMI_COVER_OPEN),
                   LamCoverClosed);
}

std::optional<StatusEdgeDetector::Event> StatusEdgeDetector::ribbonChanged(const StatusInfos& status)
{
    return level(_ribbonPresent, !on(status, NUVARA_WAR_NO_RIBBON), RibbonChanged);
}

std::optional<StatusEdgeDetector::Event> StatusEdgeDetector::filmChanged(const StatusInfos& status)
{
    return level(_filmPresent, !on(status, NUVARA_WAR_NO_CLEAR), FilmChanged);
}

std::optional<StatusEdgeDetector::Event> StatusEdgeDetector::ribbonChangedAckSent(const StatusInfos& status)
{
    const bool clear = !on(status, NUVARA_INF_RIBBON_CHANGED);
    if (clear == _ribbonChangedClear) {
        return std::nullopt;
    }
    _ribbonChangedClear = clear;
    return clear ? std::optional<Event>(Event{RibbonChangedAckSent, false}) : std::nullopt;
}

QList<StatusEdgeDetector::Event> StatusEdgeDetector::onStatus(const StatusInfos& status)
{
    QList<Event> events;
    for (const std::optional<Event> event :
         {flipChanged(status), laminatorChanged(status), wakeUpOrShutdown(status), lamPrintFinished(status),
          coverClosed(status), lamCoverClosed(status), ribbonChanged(status), filmChanged(status),
          ribbonChangedAckSent(status)}) {
        if (event) {
            events.push_back(*event);
        }
    }
    return events;
}

bool StatusEdgeDetector::showsPrinting(const StatusInfos& status)
{
    return on(status, NUVARA_INF_PRINTING_RUNNING) || on(status, NUVARA_INF_RETRANSFER_RUNNING) ||
           on(status, NUVARA_INF_BUSY) || on(status, NUVARA_INF_CARD_PRINT);
}

std::optional<StatusEdgeDetector::Event> StatusEdgeDetector::onPrintJobs(bool jobs, const StatusInfos& status)
{
    return onPrintJobs(jobs, showsPrinting(status));
}

std::optional<StatusEdgeDetector::Event> StatusEdgeDetector::onPrintJobs(bool jobs, bool statusShowsPrinting)
{
    std::optional<Event> event;
    if (!jobs && _printing) {
        // The queue is empty before the printer has finished the card.
        if (statusShowsPrinting) {
            return event;
        }
        event = Event{PrintFinished, false};
    } else if (jobs && !_printing) {
        event = Event{PrintStarted, true};
    }
    _printing = jobs;
    return event;
}
