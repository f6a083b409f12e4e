/*
 * Draws random integers from one shared engine, created and seeded on first use, with each draw
 * made under its lock.
 */
#include "utils/RandomUtils.h"

#include <nuvcore/Log.h>

#include <chrono>
#include <mutex>
#include <random>
#include <utility>

namespace nuvara {

namespace {

std::mt19937::result_type systemSeed()
{
    try {
        std::random_device device("/dev/urandom");
        return device();
    } catch (const std::exception& e) {
        // Without the random device the sessions of two programs started at
        // once could collide; the clock still differs between them.
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "RandomUtils: /dev/urandom unavailable (" << e.what() << "), seeding from the clock";
        // The cast keeps the low bits of the tick count, the part that changes fastest.
        return static_cast<std::mt19937::result_type>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count());
    }
}

struct SharedGenerator
{
    std::mutex lock;
    std::mt19937 engine{systemSeed()};
};

SharedGenerator& sharedGenerator()
{
    // The language makes this initialisation run once, even with threads racing to it.
    static SharedGenerator generator;
    return generator;
}

} // namespace

int RandomUtils::randomRange(int low, int high)
{
    if (low > high) {
        std::swap(low, high);
    }
    // The distribution is local to the call, so just the engine needs the lock.
    std::uniform_int_distribution<int> distribution(low, high);
    auto& generator = sharedGenerator();
    std::lock_guard<std::mutex> guard(generator.lock);
    return distribution(generator.engine);
}

std::uint16_t RandomUtils::randomSid()
{
    // The upper bound is the largest 16-bit value, so the cast loses nothing.
    return static_cast<std::uint16_t>(randomRange(11, 65535));
}

} // namespace nuvara
