/*
 * Loads the CUPS library at run time and fills function pointers from the NUVARA_CUPS_FUNCTIONS
 * list, which is expanded here for the names, the resolving and the counting. A Poco exception
 * from loading or from a lookup is logged and goes no further, so a pointer has to be tested for
 * null before use.
 */
#include <nuvara/com/cups/CupsLib.h>

#include <nuvcore/Log.h>

#include <Poco/Exception.h>

#include <mutex>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";

} // namespace

const std::array<const char*, 27>& CupsLib::functionNames()
{
#define NUVARA_CUPS_NAME(function) #function,
    // The size is fixed: a list longer than 27 does not compile, and a shorter one would leave
    // null names at the end.
    static const std::array<const char*, 27> names{NUVARA_CUPS_FUNCTIONS(NUVARA_CUPS_NAME)};
#undef NUVARA_CUPS_NAME
    return names;
}

const CupsLib& CupsLib::get()
{
    static std::mutex mutex;
    // Never destroyed: the pointers stay valid for code that runs during exit.
    static CupsLib* instance = nullptr;
    // Keeps two simultaneous first callers from each building an instance.
    std::lock_guard<std::mutex> lock(mutex);
    if (instance == nullptr) {
        instance = new CupsLib();
    }
    return *instance;
}

CupsLib::CupsLib(const std::string& libraryName)
{
    try {
        load(libraryName);
    } catch (const Poco::Exception& e) {
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
            << "Failed to load cups lib '" << libraryName << "': " << e.displayText();
        return;
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "Loaded cups lib '" << libraryName << "'";

#define NUVARA_CUPS_RESOLVE(function) &&resolve(#function, function)
    // Expands to true && resolve("a", a) && resolve("b", b) and so on, evaluated in list order up
    // to the first failure.
    [[maybe_unused]] const bool all = true NUVARA_CUPS_FUNCTIONS(NUVARA_CUPS_RESOLVE);
#undef NUVARA_CUPS_RESOLVE
}

// The library stays loaded: CUPS keeps per-thread state and callbacks that
// must not outlive its code.
CupsLib::~CupsLib() = default;

// Function is deduced from the pointer passed in, so the cast takes that pointer's own signature.
template <typename Function>
bool CupsLib::resolve(const char* name, Function& pointer)
{
    try {
        // dlsym's object pointer is the function's address (POSIX).
        pointer = reinterpret_cast<Function>(getSymbol(name));
    } catch (const Poco::Exception& e) {
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "Load cups function error: " << e.displayText();
        pointer = nullptr;
    }
    return pointer != nullptr;
}

bool CupsLib::isAvailable() const
{
    return isLoaded();
}

std::size_t CupsLib::resolvedCount() const
{
    std::size_t count = 0;
#define NUVARA_CUPS_COUNT(function) count += function != nullptr ? 1 : 0;
    NUVARA_CUPS_FUNCTIONS(NUVARA_CUPS_COUNT)
#undef NUVARA_CUPS_COUNT
    return count;
}

} // namespace nuvara
