// Direct printing of one duplex card against the printer emulator over
// loopback TCP: from printExec (job data, print file generation through the
// print-data processor, reservation, printer sync) to the last byte taken by
// the printer, and the print file's bytes per second to it.
//
// The emulator is part of the test infrastructure; a build without it (tests
// off) compiles this file to nothing.

#if __has_include(<nuvemu/Emulator.h>)

#include <nuvara/com/Connection.h>
#include <nuvara/print/PrintSession.h>

#include "nuvemu/Emulator.h"

#include "BenchCups.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A 1016 x 648 24-bit card image of one colour.
std::vector<char> cardImage(unsigned char level)
{
    const std::uint32_t row = 1016 * 3;
    std::vector<char> file(54 + row * 648, static_cast<char>(level));
    std::fill(file.begin(), file.begin() + 54, 0);
    auto put32 = [&file](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            file[at + i] = static_cast<char>(v >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, static_cast<std::uint32_t>(file.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, 1016);
    put32(22, 648);
    file[26] = 1;
    file[28] = 24;
    put32(34, row * 648);
    return file;
}

void BM_DirectPrintOfADuplexCard(benchmark::State& state)
{
    benchsupport::detachFromCups();
    nuvemu::Emulator emu;
    auto connection = nuvara::Connection::build(emu.uri() + "?type=nuvara", NUVARA_OPEN_MODE_DIRECT);
    if (!connection || !connection->open()) {
        state.SkipWithError("no connection to the emulator");
        return;
    }
    auto session = nuvara::PrintSession::build(*connection);
    const std::vector<char> front = cardImage(0x30);
    const std::vector<char> back = cardImage(0x00);
    session->setImage(nuvara::Face::Front, front.data(), front.size(), nuvara::Panel::MainImage);
    session->setImage(nuvara::Face::Back, back.data(), back.size(), nuvara::Panel::MainImage);
    session->settings().WriteSetting(NUVSETTINGS_KEY_GRibbonType, "RC_YMCKO");
    const int fileSize = session->getPrnSize();
    if (fileSize <= 0) {
        state.SkipWithError("no print file");
        return;
    }
    for (auto _ : state) {
        // Every print starts from new job data, as after a change of images.
        session->invalidate();
        if (session->printExec(30000) != 0) {
            state.SkipWithError("print failed");
            break;
        }
        state.PauseTiming();
        emu.printer().update([](nuvemu::PrinterState& s) { s.job.feederCards = 100; });
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * fileSize);
    state.counters["file_bytes"] = fileSize;
}
BENCHMARK(BM_DirectPrintOfADuplexCard)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace

#endif
