// nuvprn run from a shell: its usage text, messages and exit status, the
// files a decode writes and the output an encode leaves.

#include "BundleBytes.h"
#include "decoder/PrintFiles.h"

#include <nuvtest/Files.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace prn = nuvprn::test::prn;
using nuvprn::test::Bytes;
using nuvprn::test::record;

// What one command left behind: its two output streams, kept apart, and its exit status.
struct ProgramRun
{
    std::string out;
    std::string err;
    // Stays -1 when the command could not be started, a value no exit status can have, so a
    // comparison with 0 or 1 fails.
    int status = -1;
};

// Gives each test a folder of its own and runs the program with that folder as its working
// directory. A test can therefore pass a bare name such as card.prn to the program and check the
// same file as dir / "card.prn".
class ProgramTest : public ::testing::Test
{
protected:
    // Runs nuvprn with the arguments (each quoted) in the test folder.
    ProgramRun run(const std::vector<std::string>& arguments)
    {
        // The macro is a string literal that joins its neighbours, which puts the program's path
        // in single quotes for the shell.
        return shell("'" NUVPRN_PROGRAM "'", arguments);
    }
    // Runs the demonstration script over the built program.
    ProgramRun demo(const std::vector<std::string>& arguments)
    {
        // The assignment in front of the command sets NUVPRN for the script alone, which is how it
        // learns which program to run.
        return shell("NUVPRN='" NUVPRN_PROGRAM "' '" NUVPRN_DEMO_SCRIPT "'", arguments);
    }
    // Both run and demo end here. popen passes on only standard output, so standard error goes to
    // a file in the test folder and is read back afterwards.
    ProgramRun shell(const std::string& program, const std::vector<std::string>& arguments)
    {
        // With && the program is not started when the folder cannot be entered, so it cannot leave
        // files elsewhere.
        std::string command = "cd '" + dir.path() + "' && " + program;
        for (const std::string& argument : arguments) {
            // Single quotes keep spaces and special characters as they are; an argument must not
            // contain a single quote itself.
            command += " '" + argument + "'";
        }
        command += " 2>'" + (dir / "stderr") + "'";
        ProgramRun result;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr) {
            return result;
        }
        char buffer[4096];
        // Reads to the end of the stream before pclose, as a program with much output would
        // otherwise block on a full pipe.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0;) {
            result.out.append(buffer, n);
        }
        const int status = ::pclose(pipe);
        // pclose returns a wait status, not the exit code: WEXITSTATUS takes the code out of it,
        // and -1 stands for a shell that did not exit normally.
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // Read after pclose has waited for the command, when its standard error is complete.
        result.err = nuvtest::readFile(dir / "stderr");
        return result;
    }
    std::string write(const std::string& name, const std::string& bytes)
    {
        nuvtest::writeFile(dir / name, bytes);
        return dir / name;
    }
    std::string write(const std::string& name, const Bytes& bytes)
    {
        // Built from the two iterators, so NUL bytes in the data are kept.
        return write(name, std::string(bytes.begin(), bytes.end()));
    }

    // The program reads its log switch under NUVARA_ROOT, never the system's.
    nuvtest::TestRoot root{
        "nuvprn-program-root",
        {"/etc/printers", "/opt/nuvara", "/var/run", "/tmp", "/Library/ColorSync/Profiles"}};
    nuvtest::TempDir dir{"nuvprn-program"};
};

// The text of printUsage as it arrives, with the LF that puts adds: the entries end in CR LF,
// except the first usage line, which has no CR of its own.
const std::string kUsage = "\r\nUSAGE 1 : -d -printer -prn prnFile\n"
                           "\r\nUSAGE 2 : -e -printer -bundle inputBundleFile -output outputPrnFile "
                           "[-default defaultOptionsFile]\r\n"
                           "\r\nUSAGE 3 : -e -printer -options optionsFile -front frontImage [-back "
                           "backImage] -output outputPrnFile "
                           "[-default defaultOptionsFile]\r\n"
                           "\r\nParameters : \r\n"
                           "\r\n-d : decode Prn\r\n"
                           "\r\n-e : encode Prn\r\n"
                           "\r\nprinter : printer family (mtar or nuv)\r\n"
                           "\r\noptionals: -back and -default\r\n";

// Covers too few arguments, too many for a decode, and an unknown family in a line that is
// otherwise well formed.
TEST_F(ProgramTest, BadCommandLinesShowTheUsageAndFail)
{
    const std::vector<std::vector<std::string>> lines = {
        {},
        {"-d", "-nuv", "-prn", "card.prn", "stray"},
        {"-d", "-nuv", "-prn", "card.prn", "stray", "arguments", "here"},
        {"-d", "-laser", "-prn", "card.prn"},
    };
    for (const auto& line : lines) {
        const ProgramRun result = run(line);
        // Compares the whole output: "Error" follows the usage directly and there is no
        // "Processing...", so the run ended before any file was processed.
        EXPECT_EQ(result.out, kUsage + "Error \r\n") << line.size() << " arguments";
        EXPECT_EQ(result.status, 1) << line.size() << " arguments";
    }
}

// Decodes one small file of each family, built here from its parts, and checks which files appear
// next to it.
TEST_F(ProgramTest, DecodeWritesThePanelsAndTheCommandTextBesideThePrintFile)
{
    // A one-bit plane of zero bytes at full size; a shorter one would make the decoder refuse the
    // file, as the case "panel cut short" shows.
    const std::string bits(prn::kStandardOneBit, '\0');
    write("card.prn", prn::card(prn::command("Pr;a") + prn::binary({prn::panel("Db;k;2;", bits)})));
    const ProgramRun result = run({"-d", "-nuv", "-prn", "card.prn"});
    // Without -default, main passes null to setDefaultOptions, which is why the "ignored" line is
    // part of a normal run. "Processing... " has no line end, so "End" follows on the same line.
    EXPECT_EQ(
        result.out,
        "\r\nRawProcessorSim::setDefaultOptions - Default options file ignored\n\r\nProcessing... End \r\n");
    EXPECT_EQ(result.status, 0) << result.err;
    // The names are made of the print file's name without its extension, the number of the face
    // and the panel; "All" is written in addition to the single panel.
    EXPECT_TRUE(fs::exists(dir / "card_1_black.bmp"));
    EXPECT_TRUE(fs::exists(dir / "card_1_All.bmp"));
    // The text keeps the commands and the panel's own header "Db;k;2;" but leaves out its raster
    // bytes.
    EXPECT_EQ(nuvtest::readFile(dir / "card_commands.txt"),
              "<CARD><FACE>Pr;a\n<BINARY>Db;k;2;\n</BINARY></FACE>Se\n</CARD>");

    // The same check for the other family, where decodePrn skips writeCommands: the image must
    // appear and the command text must not.
    write("mtar.prn", prn::montaroPanel('k', std::string(prn::kMontaroPlane, '\0')) + prn::montaroFaceEnd());
    EXPECT_EQ(run({"-d", "-mtar", "-prn", "mtar.prn"}).status, 0);
    EXPECT_TRUE(fs::exists(dir / "mtar_1_black.bmp"));
    EXPECT_FALSE(fs::exists(dir / "mtar_commands.txt")) << "Montaro panels are no text commands";
}

// The header of an uncompressed BMP file without its pixels.
std::string bmpHeader(std::int32_t width, std::int32_t height, std::uint16_t bits)
{
    // 54 bytes are the 14 of the file header and the 40 of the info header. Fields not set below
    // stay 0, among them the compression at 30, which marks the image as uncompressed.
    std::string header(54, '\0');
    const auto put = [&header](std::size_t at, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            // Lowest byte first, as BMP stores its numbers: 20000 is 4E20 in hex, so 20 goes to
            // the first byte, 4E to the second and 0 to the other two.
            header[at + i] = static_cast<char>(value >> (8 * i));
        }
    };
    header[0] = 'B';
    header[1] = 'M';
    // The pixels start at byte 54, right after the headers, and the info header gives its own size
    // as 40.
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<std::uint32_t>(width), 4);
    // A negative height passes through the cast as its two's complement: -4 is stored as FC FF FF
    // FF (hex) and read back as -4 by the program.
    put(22, static_cast<std::uint32_t>(height), 4);
    put(26, 1, 2);
    put(28, bits, 2);
    return header;
}

// Runs a table of failing command lines over one folder. Each case must end with status 1 and its
// reason on standard error, keep an existing output file as it was and leave no temporary file.
TEST_F(ProgramTest, EveryFailureEndsWithStatusOneAndItsReason)
{
    const std::string photo = std::string(NUVPRN_SAMPLES_DIR) + "/photo.bmp";
    // These options ask for a back side, so with a front image alone the processor prints no card
    // and the run fails for lack of data.
    const std::string duplex = std::string(NUVPRN_OPTIONS_DIR) + "/nuv.options";
    const std::string bits(prn::kStandardOneBit, '\0');
    const std::string standardFile =
        prn::card(prn::command("Pr;a") + prn::binary({prn::panel("Db;k;2;", bits)}));
    using Files = std::vector<std::pair<std::string, std::string>>;
    // An option's name and its value stand on lines of their own. These ask for no back side, so a
    // front image is enough and each case fails for its own reason only.
    const std::string oneSided = "GRibbonType\nRC_YMCKO\n";
    struct Case
    {
        const char* name;
        std::vector<std::string> arguments;
        // Name and content of the files the case needs; they are written before its run and
        // removed after it.
        Files files;
        // Looked for anywhere in standard error, so it may be just the telling part of a longer
        // message.
        const char* reason;
    } cases[] = {
        // clang-format off
        {"two-sided options without a back image",
         {"-e", "-nuv", "-options", duplex, "-front", photo, "-output", "card.prn"}, {},
         "\r\nRawProcessorSim::encodePrn - ERROR: Nothing written to card.prn: the options ask for a back side "
         "and no back image was given, so no card was printed\n\n"},
        {"missing output folder",
         {"-e", "-nuv", "-options", "job.options", "-front", photo, "-output", "missing/card.prn"},
         {{"job.options", oneSided}},
         "\r\nRawProcessorSim::encodePrn - ERROR: Unable to create the output file missing/card.prn: the output "
         "folder does not exist\n\n"},
        // The pixel area (1.2 GB, a sparse file) is never read.
        {"image too large",
         {"-e", "-nuv", "-options", "job.options", "-front", "huge.bmp", "-output", "card.prn"},
         {{"job.options", oneSided}, {"huge.bmp", bmpHeader(20000, 20000, 24)}},
         "Unable to load front image: huge.bmp (image too large: 20000 x 20000 pixels, at most 16384 on each "
         "side)\n\n"},
        {"top-down image",
         {"-e", "-nuv", "-options", "job.options", "-front", "top.bmp", "-output", "card.prn"},
         {{"job.options", oneSided}, {"top.bmp", bmpHeader(4, -4, 24) + std::string(48, '\0')}},
         "Unable to load front image: top.bmp (top-down BMP (negative height) not supported: bottom-up rows "
         "only)\n\n"},
        {"8-bit back image",
         {"-e", "-nuv", "-options", "job.options", "-front", photo, "-back", "gray.bmp", "-output", "card.prn"},
         {{"job.options", oneSided}, {"gray.bmp", bmpHeader(4, 4, 8) + std::string(1040, '\0')}},
         "\r\nRawProcessorSim::encodePrn - ERROR: Unable to load back image: gray.bmp (8-bit BMP not supported: "
         "24- or 1-bit images only)\n\n"},
        {"pixels cut short",
         {"-e", "-nuv", "-options", "job.options", "-front", "cut.bmp", "-output", "card.prn"},
         {{"job.options", oneSided}, {"cut.bmp", bmpHeader(4, 4, 24) + "abc"}},
         "Unable to load front image: cut.bmp (the file is shorter than its pixel data)\n\n"},
        {"missing front image",
         {"-e", "-nuv", "-options", "job.options", "-front", "none.bmp", "-output", "card.prn"},
         {{"job.options", oneSided}},
         "\r\nRawProcessorSim::encodePrn - ERROR : Unable to load front image: none.bmp (No such file or "
         "directory)\n\n"},
        {"missing back image",
         {"-e", "-nuv", "-options", "job.options", "-front", photo, "-back", "none.bmp", "-output", "card.prn"},
         {{"job.options", oneSided}},
         "\r\nRawProcessorSim::encodePrn - ERROR: Unable to load back image: none.bmp (No such file or "
         "directory)\n\n"},
        {"missing options file",
         {"-e", "-nuv", "-options", "missing.options", "-front", photo, "-output", "card.prn"}, {},
         "\r\nRawProcessorSim::encodePrn - ERROR: Unable to open options file: missing.options\n\n"},
        {"blanks and carriage returns only",
         {"-e", "-nuv", "-options", "blank.options", "-front", photo, "-output", "card.prn"},
         {{"blank.options", "  \r \r"}},
         "\r\nRawProcessorSim::encodePrn - ERROR: No options to process in blank.options\n\n"},
        {"custom colour profile not found",
         {"-e", "-nuv", "-options", "job.options", "-front", photo, "-output", "card.prn"},
         {{"job.options", oneSided + "GColorProfileMode\nCUSTOM\nIGColorProfileCustom\n"
                                     "/Library/ColorSync/Profiles/missing.icc\n"}},
         "[ERROR - resource file not found (/Library/ColorSync/Profiles/missing.icc)]"},
        {"empty bundle file",
         {"-e", "-nuv", "-bundle", "job.bundles", "-output", "card.prn"}, {{"job.bundles", ""}},
         "\r\nRawProcessorSim::encodePrn - ERROR: No bundle data to process in job.bundles\n\n"},
        {"server and driver type only",
         {"-e", "-nuv", "-bundle", "job.bundles", "-output", "card.prn"},
         {{"job.bundles", [] {
               // The length is given because the text holds a NUL, at which a plain conversion
               // from the literal would stop. The records have types 0 and 13, so no face is found
               // and run reports the missing BITMAP bundle.
               Bytes bytes = record(0, std::string("srv\0", 4));
               const Bytes driver = record(13, "CORVEL");
               bytes.insert(bytes.end(), driver.begin(), driver.end());
               return std::string(bytes.begin(), bytes.end());
           }()}},
         "Nothing written to card.prn: the bundle data holds no face image (BITMAP bundle)\n\n"},
        {"two bundles and stray bytes",
         {"-e", "-nuv", "-bundle", "job.bundles", "-output", "card.prn"},
         {{"job.bundles", [] {
               // Two complete records followed by three bytes that form none: the whole input is
               // refused, although its beginning could be read.
               Bytes bytes = record(0, std::string("a\0", 2));
               const Bytes second = record(1, std::string("1\0", 2));
               bytes.insert(bytes.end(), second.begin(), second.end());
               bytes.insert(bytes.end(), {1, 2, 3});
               return std::string(bytes.begin(), bytes.end());
           }()}},
         "\r\nRawProcessorSim::encodePrn - ERROR: Invalid bundle data\n\n"},
        {"an error bundle first",
         {"-e", "-nuv", "-bundle", "job.bundles", "-output", "card.prn"},
         {{"job.bundles", [] {
               // A record the processor itself turns down. It is the first, so index 0 is shown as
               // bundle 1, and the message ends after the result because the writer had no error
               // to add.
               const Bytes bytes = record(14, "ERROR");
               return std::string(bytes.begin(), bytes.end());
           }()}},
         "\r\nRawProcessorSim::encodePrn - ERROR: The processor refused bundle 1 (type 14): result 1\n\n"},
        {"missing bundle file",
         {"-e", "-nuv", "-bundle", "missing", "-output", "card.prn"}, {},
         "\r\nRawProcessorSim::encodePrn - ERROR: Unable to open bundle file: missing\n\n"},
        {"missing print file", {"-d", "-nuv", "-prn", "missing.prn"}, {},
         "\r\nRawProcessorSim::decodePrn - ERROR: Unable to open prn file: missing.prn\n\n"},
        {"panel cut short", {"-d", "-nuv", "-prn", "cut.prn"},
         {{"cut.prn", prn::binary({prn::panel("Db;k;2;", "short")})}},
         "RawProcessorSim::decodePrn - ERROR: Unable to parse prn file: cut.prn\n\n"},
        {"empty print file", {"-d", "-nuv", "-prn", "empty.prn"}, {{"empty.prn", ""}},
         "\r\nRawProcessorSim::decodePrn - ERROR: No panel found in prn file: empty.prn (the file is empty)\n\n"},
        {"a BMP renamed .prn", {"-d", "-nuv", "-prn", "photo.prn"},
         {{"photo.prn", nuvtest::readFile(photo)}},
         "\r\nRawProcessorSim::decodePrn - ERROR: No panel found in prn file: photo.prn (not a print file of "
         "the standard family (-nuv))\n\n"},
        {"a standard file decoded as Montaro", {"-d", "-mtar", "-prn", "standard.prn"},
         {{"standard.prn", standardFile}},
         "\r\nRawProcessorSim::decodePrn - ERROR: No panel found in prn file: standard.prn (not a print file of "
         "the Montaro family (-mtar))\n\n"},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [name, content] : c.files) {
            write(name, content);
        }
        // Extends the bare header to the length its size calls for: a row has 60000 bytes and
        // needs no padding, so 54 + 3 * 20000 * 20000 = 1200000054. The file is thus complete, and
        // only the size of the image can be the reason for the refusal. The count is tested first,
        // as files[1] exists only in cases with two files.
        if (c.files.size() == 2 && c.files[1].first == "huge.bmp") {
            fs::resize_file(dir / "huge.bmp", 54 + 3ull * 20000 * 20000);
        }
        // Written anew for each case, so that the check below sees what this run did to an output
        // that was already there.
        write("card.prn", "previous print file");
        const ProgramRun result = run(c.arguments);
        EXPECT_EQ(result.status, 1);
        // The command line was accepted, and nothing else reached standard output between
        // "Processing..." and "Error".
        EXPECT_NE(result.out.find("\r\nProcessing... Error \r\n"), std::string::npos) << result.out;
        EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
        EXPECT_EQ(nuvtest::readFile(dir / "card.prn"), "previous print file")
            << "a failed run leaves it alone";
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            // FileWriter names its temporary file after the output with a dot and six characters,
            // so the dot at the end of "card.prn." finds a leftover without matching card.prn.
            EXPECT_EQ(entry.path().filename().string().find("card.prn."), std::string::npos)
                << "temporary file left: " << entry.path();
        }
        // Removed so that a later case cannot find an input left by this one.
        for (const auto& [name, content] : c.files) {
            fs::remove(dir / name);
        }
    }
}

// Default options are an extra: a missing file costs a message on standard output, but the card is
// still printed.
TEST_F(ProgramTest, AMissingDefaultOptionsFileIsReportedAndIgnored)
{
    write("job.options", "GRibbonType\nRC_YMCKO\n");
    const ProgramRun result =
        run({"-e", "-nuv", "-options", "job.options", "-front", std::string(NUVPRN_SAMPLES_DIR) + "/logo.bmp",
             "-output", "card.prn", "-default", "missing.defaults"});
    EXPECT_NE(result.out.find("\r\nRawProcessorSim::setDefaultOptions - Unable to open default options file: "
                              "missing.defaults\n\n"),
              std::string::npos);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(fs::exists(dir / "card.prn"));
}

// Encodes the same image with and without a custom profile and expects two different print files.
TEST_F(ProgramTest, CustomColourProfileInTheProfileFolderIsUsed)
{
    // The copy goes below the test's root, while the options name the path without that root: the
    // program has to look it up there.
    fs::copy_file(std::string(NUVPRN_SAMPLES_DIR) + "/card-lut.icc",
                  root.root() + "/Library/ColorSync/Profiles/card.icc");
    write("plain.options", "GRibbonType\nRC_YMCKO\n");
    write("profiled.options", "GRibbonType\nRC_YMCKO\nGColorProfileMode\nCUSTOM\nIGColorProfileCustom\n"
                              "/Library/ColorSync/Profiles/card.icc\n");
    const std::string photo = std::string(NUVPRN_SAMPLES_DIR) + "/photo.bmp";
    ProgramRun result =
        run({"-e", "-nuv", "-options", "profiled.options", "-front", photo, "-output", "p.prn"});
    ASSERT_EQ(result.status, 0) << result.err;
    // A profile that is not found is reported on standard error, so an empty stream shows that
    // this one was.
    EXPECT_EQ(result.err, "");
    ASSERT_EQ(run({"-e", "-nuv", "-options", "plain.options", "-front", photo, "-output", "q.prn"}).status,
              0);
    // The two jobs differ only in the profile lines of their options.
    EXPECT_NE(nuvtest::readFile(dir / "p.prn"), nuvtest::readFile(dir / "q.prn"))
        << "the profile was applied";
}

// The entries of the folder whose names begin with `prefix`.
std::vector<std::string> entriesStartingWith(const std::string& folder, const std::string& prefix)
{
    std::vector<std::string> found;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception. Only names are looked at, so a file that vanishes during the loop does no harm to
    // the result.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix)) {
            found.push_back(name);
        }
    }
    return found;
}

// Starts the program directly, waits until its temporary file shows up, sends the signal and
// checks how the run ended and what it left. Since a run can finish before the signal reaches it,
// each signal gets several attempts.
TEST_F(ProgramTest, ASignalMidEncodeRemovesTheTemporaryFile)
{
    // A large front image keeps the run busy while its temporary file exists.
    const std::int32_t width = 2400;
    // At 2400 x 1600 the image stays below the limit on each side, and its rows of 7200 bytes need
    // no padding.
    const std::int32_t height = 1600;
    std::string image = bmpHeader(width, height, 24);
    // Keeps the header and adds the pixels: 54 + 3 * 2400 * 1600 = 11520054 bytes.
    image.resize(54 + 3ull * width * height, '\x7f');
    write("large.bmp", image);
    write("job.options", "GRibbonType\nRC_YMCKO\n");
    // The first entry is the program's own name. No shell stands in between, so the process id is
    // that of nuvprn and the signal reaches it directly.
    const std::vector<std::string> arguments = {NUVPRN_PROGRAM, "-e",          "-nuv",
                                                "-options",     "job.options", "-front",
                                                "large.bmp",    "-output",     "card.prn"};
    // The pointers refer to the strings in arguments, which must stay unchanged until the last
    // spawn; the list ends with a null pointer.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        int caught = 0;
        // Stops at the first run ended by a signal, and gives up after 20.
        for (int attempt = 0; attempt < 20 && caught == 0; ++attempt) {
            posix_spawnattr_t attributes;
            posix_spawnattr_init(&attributes);
            sigset_t defaults;
            // A signal ignored by the process that runs the tests would be ignored in the child
            // too, and installHandlers leaves such a signal alone. Resetting both to the default
            // makes sure the handler is installed.
            sigemptyset(&defaults);
            sigaddset(&defaults, SIGTERM);
            sigaddset(&defaults, SIGINT);
            posix_spawnattr_setsigdefault(&attributes, &defaults);
            posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            // The file names in the arguments are relative, so the child has to start in the test
            // folder.
            posix_spawn_file_actions_addchdir_np(&actions, dir.path().c_str());
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
            pid_t child = -1;
            ASSERT_EQ(posix_spawn(&child, NUVPRN_PROGRAM, &actions, &attributes, argv.data(), environ), 0);
            posix_spawn_file_actions_destroy(&actions);
            posix_spawnattr_destroy(&attributes);
            // Wait for the temporary file; a run that ends first is tried again.
            int status = 0;
            bool ended = false;
            // Polls without a pause, as the file exists only for a short while. WNOHANG makes
            // waitpid return at once, so a run that ended early is noticed instead of being waited
            // for without end.
            while (entriesStartingWith(dir.path(), "card.prn.").empty()) {
                if (::waitpid(child, &status, WNOHANG) == child) {
                    ended = true;
                    break;
                }
            }
            // A run that has ended was already collected by the waitpid in the loop; its process
            // id must not be signalled or waited for again.
            if (!ended) {
                // The signal can arrive as soon as mkstemp has made the file. open() holds it back
                // until the path is armed, so the handler finds a file to remove even then. A
                // child that has just ended but is not yet collected can still be signalled.
                ASSERT_EQ(::kill(child, signal), 0);
                ASSERT_EQ(::waitpid(child, &status, 0), child);
            }
            // False for a run that finished before the signal took effect; it is not counted and
            // the loop tries again.
            if (WIFSIGNALED(status)) {
                // The handler raises the signal once more with the default action restored, so the
                // parent sees an end by that signal and not an exit code.
                EXPECT_EQ(WTERMSIG(status), signal) << "the run ends by the signal it was sent";
                ++caught;
            }
            // Holds for both outcomes: the handler has removed the file, or commit has renamed it
            // to card.prn.
            EXPECT_EQ(entriesStartingWith(dir.path(), "card.prn."), std::vector<std::string>{});
            // Clears the output of a run that got through; after a caught run there is nothing to
            // remove, which is no error.
            fs::remove(dir / "card.prn");
        }
        // The loop ends at the first catch, so the count is 1, or 0 when all 20 runs got away.
        EXPECT_EQ(caught, 1) << "no run was caught while it wrote";
    }
}

// Encodes the same job twice to one output and then decodes it, which shows that the second run
// replaces the file and that the program can read what it wrote.
TEST_F(ProgramTest, EncodeWritesANewPrintFileEachRun)
{
    // Lines ending in CR LF: the text conversion drops the CR, so the options work as they do with
    // a plain LF.
    write("job.options", "GRibbonType\r\nRC_YMCKO\r\n");
    const std::string front = std::string(NUVPRN_SAMPLES_DIR) + "/logo.bmp";
    ProgramRun result =
        run({"-e", "-nuv", "-options", "job.options", "-front", front, "-output", "card.prn"});
    ASSERT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_NE(result.out.find("End \r\n"), std::string::npos);
    const std::string first = nuvtest::readFile(dir / "card.prn");
    ASSERT_NE(first.find("<CARD>"), std::string::npos);
    result = run({"-e", "-nuv", "-options", "job.options", "-front", front, "-output", "card.prn"});
    ASSERT_EQ(result.status, 0);
    const std::string second = nuvtest::readFile(dir / "card.prn");
    // Data appended to the first file would have doubled the size.
    EXPECT_EQ(second.size(), first.size()) << "the second run replaces the first print file";
    std::size_t cards = 0;
    // Each search starts one character after the last match, so every card is counted once; a file
    // with two runs in it would have two.
    for (std::size_t at = second.find("<CARD>"); at != std::string::npos;
         at = second.find("<CARD>", at + 1)) {
        ++cards;
    }
    EXPECT_EQ(cards, 1u);

    // Decodes the file just encoded; the sample image must come back as a colour panel.
    ASSERT_EQ(run({"-d", "-nuv", "-prn", "card.prn"}).status, 0);
    EXPECT_TRUE(fs::exists(dir / "card_1_color.bmp"));
}

// Runs the script once for each family, with the family as first argument and the output folder,
// given the same name here, as second.
TEST_F(ProgramTest, DemoScriptEncodesAndDecodesTheSampleCard)
{
    struct Case
    {
        const char* family;
        // The images expected on the card's two faces. The order counts, as the listing below is
        // built from it; the second face has a black panel in one family and a colour panel in the
        // other.
        std::vector<std::string> images;
    } cases[] = {
        {"nuv", {"card_1_All.bmp", "card_1_color.bmp", "card_2_All.bmp", "card_2_black.bmp"}},
        {"mtar", {"card_1_All.bmp", "card_1_color.bmp", "card_2_All.bmp", "card_2_color.bmp"}},
    };
    for (const Case& c : cases) {
        const ProgramRun result = demo({c.family, c.family});
        ASSERT_EQ(result.status, 0) << result.out << result.err;
        // Rebuilds the script's listing, a heading with the folder and then one indented name per
        // line. It is searched as one piece, so a missing, extra or reordered name between the
        // expected ones fails the test.
        std::string listed = "demo-nuvprn: panel images in " + (dir / c.family) + ":\n";
        for (const std::string& image : c.images) {
            listed += "  " + image + "\n";
            EXPECT_TRUE(fs::exists(dir / (std::string(c.family) + "/" + image))) << c.family << " " << image;
        }
        EXPECT_NE(result.out.find(listed), std::string::npos) << result.out;
    }
}

// Gives the script a finished print file, first one with two faces and then an empty one, both
// into the same folder.
TEST_F(ProgramTest, DemoScriptDecodesAPrintFileIntoItsOutputFolder)
{
    const std::string bits(prn::kStandardOneBit, '\0');
    // Two faces with one black panel each and no other commands, so the listing has two images for
    // each face.
    write("given.prn",
          prn::card(prn::binary({prn::panel("Db;k;2;", bits)}), prn::binary({prn::panel("Db;k;2;", bits)})));
    ProgramRun result = demo({"--decode", "given.prn", "nuv", "demo"});
    ASSERT_EQ(result.status, 0) << result.out << result.err;
    // The images are named after card and not after given, as the script decodes the file as
    // card.prn in its output folder.
    EXPECT_NE(result.out.find("demo-nuvprn: panel images in " + (dir / "demo") +
                              ":\n  card_1_All.bmp\n  card_1_black.bmp\n"
                              "  card_2_All.bmp\n  card_2_black.bmp\n"),
              std::string::npos)
        << result.out;
    EXPECT_TRUE(fs::exists(dir / "demo/card_commands.txt"));

    write("empty.prn", "");
    // Uses the folder that still holds the first run's images. The status of 1 and the message
    // show that the script passes on the program's failure.
    result = demo({"--decode", "empty.prn", "nuv", "demo"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(
        result.err.find("No panel found in prn file: " + (dir / "demo/card.prn") + " (the file is empty)"),
        std::string::npos)
        << result.err;
    EXPECT_FALSE(fs::exists(dir / "demo/card_1_All.bmp")) << "images of an earlier run are removed";
    // An unknown family ends the script with 2, which sets a wrong call apart from a failed decode
    // with 1.
    EXPECT_EQ(demo({"laser"}).status, 2);
}

} // namespace
