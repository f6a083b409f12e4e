/*
 * Checks the detector against a second, simpler model of the same rules, stepped through one
 * input. The low bit of each record's first byte picks its kind: odd is a print-queue answer held
 * in that byte alone, even is a status carried by the 34 bytes after it. Both kinds share the
 * latest status, which decides whether an empty queue may end a print. After each record the
 * events, and the detector's own getters, must agree with the model.
 */
#pragma once

// Random status publications and print-queue answers through the status
// edge detector: every change of a watched condition gives exactly one event
// with the new level, nothing else gives one, and print started and
// finished alternate. Shared by the harness and the corpus replay test;
// aborts when an invariant breaks.
#include "InfosClasses.h"
#include "StatusEdgeDetector.h"

#include <nuvara/c/nuvara.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace nuvmanagerfuzz {

inline void statusEdges(const uint8_t* data, size_t size)
{
    using D = StatusEdgeDetector;
    // Little-endian: bytes 01 02 00 00 give 513. It checks no bounds, so the caller must first
    // make sure that the bytes are there.
    const auto word = [&](size_t at) {
        return static_cast<uint32_t>(data[at]) | static_cast<uint32_t>(data[at + 1]) << 8 |
               static_cast<uint32_t>(data[at + 2]) << 16 | static_cast<uint32_t>(data[at + 3]) << 24;
    };
    const auto is = [](const StatusInfos& s, nuvara_flag_e flag) {
        return nuvara_status_is_on(&s.status(), flag) != 0;
    };
    // The conditions of the previous status, as a fresh handler assumes them.
    struct Levels
    {
        // These starting levels matter: a first status that is not off must already give WakeUp,
        // and one without the ribbon-changed flag must give RibbonChangedAckSent.
        bool flip = false, laminator = false, off = true, laminating = false, cover = false, lamCover = false,
             ribbon = false, film = false, ackClear = false;
    };
    const auto levelsOf = [&](const StatusInfos& s) {
        Levels l;
        l.flip = is(s, NUVARA_CFG_FLIP);
        l.laminator = is(s, NUVARA_CFG_LAMINATOR);
        l.off = s.majorState() == D::kMajorOff;
        l.laminating = is(s, NUVARA_INF_LAMINATING_RUNNING);
        l.cover = is(s, NUVARA_WAR_COVER_OPEN);
        l.lamCover = is(s, NUVARA_WAR_LAMI_COVER_OPEN) || is(s, NUVARA_ERR_LAMI_COVER_OPEN);
        // The flags tell of absence, so these levels are inverted: true means no missing-ribbon or
        // missing-film warning.
        l.ribbon = !is(s, NUVARA_WAR_NO_RIBBON);
        l.film = !is(s, NUVARA_WAR_NO_CLEAR);
        l.ackClear = !is(s, NUVARA_INF_RIBBON_CHANGED);
        return l;
    };

    D detector;
    Levels previous;
    StatusInfos status;
    status._statusValid = true;
    bool printing = false;
    size_t at = 0;
    while (at < size) {
        const uint8_t kind = data[at++];
        // Bit 1 carries the answer: 0x03 reports jobs, 0x01 reports none.
        if ((kind & 1) != 0) {
            // A print-queue answer.
            const bool jobs = (kind & 2) != 0;
            const bool busy = is(status, NUVARA_INF_PRINTING_RUNNING) ||
                              is(status, NUVARA_INF_RETRANSFER_RUNNING) || is(status, NUVARA_INF_BUSY) ||
                              is(status, NUVARA_INF_CARD_PRINT);
            const auto event = detector.onPrintJobs(jobs, status);
            const bool started = jobs && !printing;
            const bool finished = !jobs && printing && !busy;
            if (event.has_value() != (started || finished)) {
                std::abort();
            }
            if (event && event->edge != (started ? D::PrintStarted : D::PrintFinished)) {
                std::abort();
            }
            // An empty queue while the printer is busy leaves the print open, so a later empty
            // answer, after a status without the busy flags, still gives PrintFinished.
            if (!(!jobs && printing && busy)) {
                printing = jobs;
            }
            if (detector.isPrinting() != printing) {
                std::abort();
            }
            continue;
        }
        // Two state bytes and eight four-byte words make 34; a shorter tail ends the run before
        // word() could read past the input.
        if (size - at < 34) {
            break;
        }
        status._majorState = data[at] % 4;
        status._minorState = data[at + 1] % 8;
        status._status.cfg = word(at + 2);
        status._status.inf = word(at + 6);
        status._status.war = word(at + 10);
        status._status.err = word(at + 14);
        status._status.ex1 = word(at + 18);
        status._status.ex2 = word(at + 22);
        status._status.ex3 = word(at + 26);
        status._status.ex4 = word(at + 30);
        at += 34;

        const Levels now = levelsOf(status);
        // The lists are compared in order, so these checks must follow the order in which the
        // detector emits its events.
        QList<D::Event> expected;
        const auto change = [&](bool before, bool after, D::Edge edge) {
            if (before != after) {
                expected.push_back({edge, after});
            }
        };
        // Only the falling edge counts: a cover that opens gives no event, and its closing gives
        // one with level false.
        const auto fall = [&](bool before, bool after, D::Edge edge) {
            if (before && !after) {
                expected.push_back({edge, false});
            }
        };
        change(previous.flip, now.flip, D::FlipChanged);
        change(previous.laminator, now.laminator, D::LaminatorChanged);
        // The edge itself tells the direction here, so the level is false both ways.
        if (previous.off != now.off) {
            expected.push_back({now.off ? D::Shutdown : D::WakeUp, false});
        }
        fall(previous.laminating, now.laminating, D::LamPrintFinished);
        fall(previous.cover, now.cover, D::CoverClosed);
        fall(previous.lamCover, now.lamCover, D::LamCoverClosed);
        change(previous.ribbon, now.ribbon, D::RibbonChanged);
        change(previous.film, now.film, D::FilmChanged);
        if (!previous.ackClear && now.ackClear) {
            expected.push_back({D::RibbonChangedAckSent, false});
        }
        if (detector.onStatus(status) != expected) {
            std::abort();
        }
        // Readiness has no event of its own, so it is checked through the getter only.
        const bool ready =
            status.majorState() == D::kMajorReady && status.minorState() == D::kMinorPrinterReady;
        if (detector.isReady() != ready || detector.isOffline() != now.off ||
            detector.hasLaminator() != now.laminator || detector.isFlipped() != now.flip) {
            std::abort();
        }
        previous = now;
    }
}

} // namespace nuvmanagerfuzz
