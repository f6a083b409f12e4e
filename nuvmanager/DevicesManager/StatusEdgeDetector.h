#pragma once

#include <QList>

#include <optional>

class StatusInfos;

// The printer events hidden in its status publications: what changed since
// the previous status, one event per change, for the device handler to turn
// into its signals (and log lines, and the infos thread's offline
// behaviour). It keeps the state of each detector; the print-queue answer
// arrives apart from the status (it is asked without blocking) and is
// judged against the latest status. Main thread; no Qt object.
class StatusEdgeDetector
{
public:
    enum Edge
    {
        // value: CFG_FLIP now
        FlipChanged,
        // value: CFG_LAMINATOR now
        LaminatorChanged,
        // the major state left OFF (the first status with the printer on too)
        WakeUp,
        // the major state became OFF
        Shutdown,
        PrintStarted,
        PrintFinished,
        // INF_LAMINATING_RUNNING cleared
        LamPrintFinished,
        // WAR_COVER_OPEN cleared
        CoverClosed,
        // WAR_LAMI_COVER_OPEN and ERR_LAMI_COVER_OPEN both cleared
        LamCoverClosed,
        // value: a ribbon now (WAR_NO_RIBBON clear)
        RibbonChanged,
        // value: a film now (WAR_NO_CLEAR clear)
        FilmChanged,
        // INF_RIBBON_CHANGED cleared (the first status with it clear too)
        RibbonChangedAckSent,
    };

    struct Event
    {
        Edge edge;
        bool value = false;
        bool operator==(const Event& other) const { return edge == other.edge && value == other.value; }
    };

    // The events of one status publication, in the order flip, laminator,
    // wake-up or shutdown, lamination finished, cover closed, laminator cover
    // closed, ribbon, film, ribbon change acknowledged: each detector below
    // in turn.
    QList<Event> onStatus(const StatusInfos& status);
    std::optional<Event> flipChanged(const StatusInfos& status);
    std::optional<Event> laminatorChanged(const StatusInfos& status);
    // Also updates isReady().
    std::optional<Event> wakeUpOrShutdown(const StatusInfos& status);
    std::optional<Event> lamPrintFinished(const StatusInfos& status);
    std::optional<Event> coverClosed(const StatusInfos& status);
    std::optional<Event> lamCoverClosed(const StatusInfos& status);
    std::optional<Event> ribbonChanged(const StatusInfos& status);
    std::optional<Event> filmChanged(const StatusInfos& status);
    std::optional<Event> ribbonChangedAckSent(const StatusInfos& status);

    // The print queue's answer (a job of the printer in progress or not),
    // against the latest status: started when jobs appear; finished when
    // they are gone and the status no longer shows a card being printed
    // (else the next answer decides).
    std::optional<Event> onPrintJobs(bool jobs, const StatusInfos& status);
    // The same with what the latest status showed (showsPrinting).
    std::optional<Event> onPrintJobs(bool jobs, bool statusShowsPrinting);
    // A card is being printed, transferred or the printer is busy.
    static bool showsPrinting(const StatusInfos& status);

    bool isOffline() const { return _offline; }
    // Major state READY and minor state PRINTER_READY at the last status.
    bool isReady() const { return _ready; }
    bool hasLaminator() const { return _laminator; }
    bool isFlipped() const { return _flip; }
    bool isPrinting() const { return _printing; }

    // The status states the detectors read.
    static constexpr int kMajorOff = 0;
    static constexpr int kMajorReady = 1;
    static constexpr int kMinorPrinterReady = 6;

private:
    bool _offline = true;
    bool _ready = false;
    bool _laminator = false;
    bool _flip = false;
    bool _printing = false;
    bool _laminationRunning = false;
    bool _lamCoverOpen = false;
    bool _coverOpen = false;
    bool _ribbonPresent = false;
    bool _filmPresent = false;
    bool _ribbonChangedClear = false;
};
