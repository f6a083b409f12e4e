// libFuzzer harness of the print-file decoder (see PrintFileCheck.h). Each
// input is decoded in a scratch folder of this process that is removed again
// afterwards, since libFuzzer may end without running exit handlers.

#include "PrintFileCheck.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("fuzz_print_file-" + std::to_string(::getpid()));
    std::error_code ignored;
    std::filesystem::create_directories(scratch, ignored);
    nuvprn::fuzz::checkPrintFile(data, size, scratch.string());
    std::filesystem::remove_all(scratch, ignored);
    return 0;
}
