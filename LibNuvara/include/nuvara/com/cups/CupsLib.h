#pragma once

#include <Poco/SharedLibrary.h>

#include <cups/cups.h>
#include <cups/ppd.h>

#include <array>
#include <cstddef>
#include <string>

// The CUPS functions the device library calls, in the order in which they are
// resolved.
#define NUVARA_CUPS_FUNCTIONS(X)                                                                             \
    X(cupsDoFileRequest)                                                                                     \
    X(cupsEncodeOptions)                                                                                     \
    X(cupsFileClose)                                                                                         \
    X(cupsFilePrintf)                                                                                        \
    X(cupsFreeDests)                                                                                         \
    X(cupsFreeJobs)                                                                                          \
    X(cupsGetDest)                                                                                           \
    X(cupsGetDests)                                                                                          \
    X(cupsGetIntegerOption)                                                                                  \
    X(cupsGetJobs2)                                                                                          \
    X(cupsGetNamedDest)                                                                                      \
    X(cupsGetOption)                                                                                         \
    X(cupsGetPPD)                                                                                            \
    X(cupsLastError)                                                                                         \
    X(cupsLastErrorString)                                                                                   \
    X(cupsRemoveOption)                                                                                      \
    X(cupsSetDests)                                                                                          \
    X(cupsTempFile2)                                                                                         \
    X(cupsUser)                                                                                              \
    X(httpAssembleURIf)                                                                                      \
    X(ippAddString)                                                                                          \
    X(ippDelete)                                                                                             \
    X(ippNewRequest)                                                                                         \
    X(ippPort)                                                                                               \
    X(ppdOpenFile)                                                                                           \
    X(ppdFindOption)                                                                                         \
    X(ppdClose)

namespace nuvara {

// The CUPS library, loaded at run time so that the suite runs (without CUPS
// queues) where the library is missing. Only the headers are used at build
// time; the library is never linked.
//
// The library is loaded once, by name, when the loader is built; then the
// functions are resolved in table order and the first one that is missing
// ends the resolution (it and the later ones stay null). Failures are logged
// at debug priority on "LibNuvara" and never thrown. After construction
// nothing changes, so the pointers are read from any thread without a lock;
// CUPS's own thread rules apply to the calls.
class CupsLib : public Poco::SharedLibrary
{
public:
    // The library's file name on this platform; no other name is tried.
    static constexpr const char* kLibraryName = "libcups.so.2";

    // The names of the functions in resolution order.
    static const std::array<const char*, 27>& functionNames();

    // The process-wide loader, built on first use under a process-wide mutex
    // and kept until the process ends.
    static const CupsLib& get();

    // Loads `libraryName` (tests load other names); see the class comment.
    explicit CupsLib(const std::string& libraryName = kLibraryName);
    ~CupsLib() override;

    // True when the library is loaded, whether or not every function was
    // resolved.
    bool isAvailable() const;
    // How many functions were resolved (a prefix of functionNames()).
    std::size_t resolvedCount() const;

    // One pointer per function, null until resolved, named and typed as the
    // CUPS function itself.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#define NUVARA_CUPS_POINTER(function) decltype(&::function) function = nullptr;
    NUVARA_CUPS_FUNCTIONS(NUVARA_CUPS_POINTER)
#undef NUVARA_CUPS_POINTER
#pragma GCC diagnostic pop

private:
    template <typename Function>
    bool resolve(const char* name, Function& pointer);
};

} // namespace nuvara
