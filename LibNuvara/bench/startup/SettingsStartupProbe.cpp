// A program that links the device library and does nothing else, for the
// start-up benchmark. It is started with the monotonic time of its spawn in
// nanoseconds and prints, on one line, the nanoseconds from then to the first
// statement of main; with "bymodel" it also prints how long its first
// AllSettings::ByModel call took, which builds every settings table, and the
// size of the table it answered.

#include <nuvara/settings/AllSettings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

long long nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

} // namespace

int main(int argc, char** argv)
{
    const long long atMain = nowNs();
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <spawn time in ns> [bymodel]\n", argv[0]);
        return 2;
    }
    const long long spawned = std::atoll(argv[1]);
    long long byModel = 0;
    std::size_t settings = 0;
    if (argc > 2 && std::strcmp(argv[2], "bymodel") == 0) {
        const long long before = nowNs();
        settings = nuvara::AllSettings::ByModel(NUVARA_MODEL_TAVIK_ESSENTIAL).size();
        byModel = nowNs() - before;
    }
    std::printf("%lld %lld %zu\n", atMain - spawned, byModel, settings);
    return 0;
}
