// libFuzzer harness of the print-file decoder (see PrintFileCheck.h).

#include "PrintFileCheck.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void removeScratch()
{
    std::error_code ignored;
    std::filesystem::remove_all(
        std::filesystem::temp_directory_path() / ("fuzz_print_file-" + std::to_string(::getpid())), ignored);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string scratch = [] {
        const std::string folder =
            (std::filesystem::temp_directory_path() / ("fuzz_print_file-" + std::to_string(::getpid())))
                .string();
        std::filesystem::create_directories(folder);
        return folder;
    }();
    nuvprn::fuzz::checkPrintFile(data, size, scratch);
    return 0;
}
