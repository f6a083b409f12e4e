// Speed of the filter: milliseconds per 300-dpi card page through the
// nuvrasterizer program (a 10-page job less a 1-page job, so that start-up
// is left out) beside Debian's rastertopwg on the same raster; getRasterData
// at 300, 600 and 1200 dpi; the programs' peak memory. Goal: at most 5 ms a page.

#include "alloc/Allocator.h"
#include "job/CupsDriverManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The process id keeps two runs at the same time apart. This string must stay defined before
// removeFolder: statics are destroyed in reverse order, and the destructor below still reads it.
const std::string kFolder =
    std::filesystem::temp_directory_path().string() + "/nuvdriver-bench-" + std::to_string(getpid());
// The rasters made for the run go with the program.
struct RemoveFolder
{
    ~RemoveFolder()
    {
        // The error_code overload reports a file system failure instead of throwing, since an
        // exception leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(kFolder, ignored);
    }
} removeFolder;

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The card's raster as cupsfilter makes it with our PPD, `pages` times over.
const std::string& cardRaster(int pages)
{
    // Each page count is built once and remembered. The function returns references into this map,
    // which stay valid because std::map does not move its entries on insertion; perPage holds the
    // one-page path while the ten-page entry is added.
    static std::map<int, std::string> paths;
    auto found = paths.find(pages);
    if (found != paths.end()) {
        return found->second;
    }
    std::filesystem::create_directories(kFolder);
    const std::string one = kFolder + "/card.ras";
    // The single converted page is shared by all page counts, so cupsfilter runs again only when
    // no earlier conversion is there.
    if (!std::filesystem::exists(one)) {
        const std::string command = "/usr/sbin/cupsfilter -p " NUVDRIVER_PPD
                                    " -m application/vnd.cups-raster " NUVDRIVER_DATA_DIR "/card.pdf > " +
                                    one + " 2>/dev/null";
        // The shell creates the output file even when cupsfilter fails. Removing it keeps a broken
        // raster from passing as a finished one; the raster built below is then empty, which
        // perPage detects by its size.
        if (std::system(command.c_str()) != 0) {
            std::filesystem::remove(one);
        }
    }
    const std::string page = readAll(one);
    // A CUPS raster opens with a 4-byte sync word, followed by the pages. The word is kept once
    // and the rest repeated: a source of 1,004 bytes gives 4 + 10 * 1,000 = 10,004 bytes for ten
    // pages.
    std::string raster = page.substr(0, 4);
    for (int i = 0; i < pages && page.size() > 4; ++i) {
        raster += page.substr(4);
    }
    const std::string path = kFolder + "/card" + std::to_string(pages) + ".ras";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is handed out.
    std::ofstream(path, std::ios::binary) << raster;
    return paths[pages] = path;
}

struct Run
{
    double seconds = 0;
    long peakKb = 0;
    bool ok = false;
};

// One filter run as CUPS starts it: the raster on standard input, the
// stream to /dev/null.
Run runFilter(const std::string& program, const std::string& raster)
{
    Run run;
    // The clock starts before fork, so the time includes process start and exec; perPage takes
    // that share out again by subtraction.
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        int in = open(raster.c_str(), O_RDONLY);
        int null = open("/dev/null", O_WRONLY);
        dup2(in, 0);
        dup2(null, 1);
        dup2(null, 2);
        const std::string root = "NUVARA_ROOT=" + kFolder;
        // The filter gets these three variables and nothing of the caller's environment, so the
        // user's settings do not change the measurement.
        char* env[] = {const_cast<char*>("PPD=" NUVDRIVER_PPD), const_cast<char*>("PRINTER=Bench"),
                       const_cast<char*>(root.c_str()), nullptr};
        // CUPS passes job id, user, title, copies and options. The optional sixth argument, a file
        // name, is left out, which makes a filter read its standard input.
        char* argv[] = {const_cast<char*>(program.c_str()),
                        const_cast<char*>("1"),
                        const_cast<char*>("bench"),
                        const_cast<char*>("card"),
                        const_cast<char*>("1"),
                        const_cast<char*>(""),
                        nullptr};
        execve(program.c_str(), argv, env);
        // Reached only when execve fails. _exit skips the static destructors; a plain exit would
        // run removeFolder in the child and delete the rasters the parent still needs.
        _exit(127);
    }
    int status = 0;
    rusage usage = {};
    // wait4 returns the resource usage of this one child, so the peak of one run does not mix with
    // that of another. On Linux ru_maxrss is in kilobytes.
    wait4(pid, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakKb = usage.ru_maxrss;
    // A child ended by a signal counts as failed too, not only one with a non-zero exit status.
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

void perPage(benchmark::State& state, const std::string& program)
{
    const std::string& one = cardRaster(1);
    const std::string& ten = cardRaster(10);
    // The size test catches the empty raster that cardRaster leaves after a failed conversion. The
    // benchmark is then skipped with a message instead of timing a filter that has no page to
    // read.
    if (!std::filesystem::exists(program) || std::filesystem::file_size(one) < 1000) {
        state.SkipWithError("no filter program or no cupsfilter raster");
        return;
    }
    long peak = 0;
    for (auto _ : state) {
        const Run single = runFilter(program, one);
        const Run job = runFilter(program, ten);
        if (!single.ok || !job.ok) {
            state.SkipWithError("the filter failed");
            return;
        }
        // Both jobs start the program once, so their difference is nine pages. With 0.050 s for
        // one page and 0.095 s for ten, the result is 0.045 / 9 = 0.005 s, or 5 ms. Timing noise
        // could make the difference negative, hence the floor of zero.
        state.SetIterationTime(std::max(0.0, (job.seconds - single.seconds) / 9));
        peak = std::max(peak, job.peakKb);
    }
    state.counters["peak_rss_kB"] = static_cast<double>(peak);
}

void BM_NuvrasterizerPage(benchmark::State& state)
{
    perPage(state, NUVDRIVER_RASTERIZER);
}
void BM_RastertopwgPage(benchmark::State& state)
{
    perPage(state, "/usr/lib/cups/filter/rastertopwg");
}

// UseManualTime makes the library report the value given to SetIterationTime instead of the loop's
// own time. The count is fixed because each iteration runs the program twice.
BENCHMARK(BM_NuvrasterizerPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RastertopwgPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// One page read into its face buffer, from a hand-made raster of a CR80
// card at the given resolution.
void BM_GetRasterData(benchmark::State& state)
{
    const unsigned dpi = static_cast<unsigned>(state.range(0));
    // The factor is 1, 2 or 4 for the registered resolutions, so the width is 1016, 2032 or 4064
    // pixels. Integer division makes this right only for multiples of 300.
    const unsigned factor = dpi / 300;
    std::filesystem::create_directories(kFolder);
    setenv("NUVARA_ROOT", kFolder.c_str(), 1);
    const std::string path = kFolder + "/face" + std::to_string(dpi) + ".ras";
    cups_page_header2_t header = {};
    header.HWResolution[0] = header.HWResolution[1] = dpi;
    header.cupsWidth = 1016 * factor;
    header.cupsHeight = 648 * factor;
    header.cupsBitsPerColor = 8;
    header.cupsBitsPerPixel = 24;
    // Three bytes a pixel without padding: 3,048 bytes a line at 300 dpi, or 1,975,104 bytes for
    // the 648 lines.
    header.cupsBytesPerLine = 3 * header.cupsWidth;
    header.cupsColorSpace = CUPS_CSPACE_RGB;
    {
        int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        cups_raster_t* r = cupsRasterOpen(fd, CUPS_RASTER_WRITE);
        cupsRasterWriteHeader2(r, &header);
        std::vector<unsigned char> line(header.cupsBytesPerLine);
        for (unsigned y = 0; y < header.cupsHeight; ++y) {
            for (size_t x = 0; x < line.size(); ++x) {
                // The sum wraps at 256, giving a pattern that shifts by one on each line, so
                // neither a line nor the page is one flat colour.
                line[x] = static_cast<unsigned char>(x + y);
            }
            cupsRasterWritePixels(r, line.data(), header.cupsBytesPerLine);
        }
        cupsRasterClose(r);
        // cupsRasterClose does not close the descriptor, so it is closed separately, and only
        // after the raster stream that uses it.
        close(fd);
    }
    // The callback claims every byte as taken and sends nothing, so no output device plays a part
    // in the timing.
    driver::job::CupsDriverManager manager({nullptr, 0, nullptr, &header, nullptr},
                                           [](unsigned char*, unsigned int size) { return size; });
    for (auto _ : state) {
        // Opening the file and reading the page header stay outside the timing. The file is opened
        // anew each time so that every iteration reads the same first page.
        state.PauseTiming();
        int fd = open(path.c_str(), O_RDONLY);
        cups_raster_t* r = cupsRasterOpen(fd, CUPS_RASTER_READ);
        cups_page_header2_t page;
        cupsRasterReadHeader2(r, &page);
        state.ResumeTiming();
        driver::job::NUVBMPINFOHEADER info;
        unsigned char* data = nullptr;
        if (!manager.getRasterData(r, &page, &info, &data)) {
            state.SkipWithError("getRasterData failed");
        }
        benchmark::DoNotOptimize(data);
        state.PauseTiming();
        // The face buffer belongs to the caller and goes back through the driver's own allocator,
        // again outside the timing.
        if (data != nullptr) {
            driver::alloc::Allocator::dealloc(data);
        }
        cupsRasterClose(r);
        close(fd);
        state.ResumeTiming();
    }
    // Throughput counts uncompressed pixel bytes, not the file's size. The cast comes first so
    // that the whole product is worked out in 64 bits.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * header.cupsBytesPerLine *
                            header.cupsHeight);
}

BENCHMARK(BM_GetRasterData)->Arg(300)->Arg(600)->Arg(1200)->Unit(benchmark::kMillisecond);

} // namespace
