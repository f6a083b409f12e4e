#include <nuvtest/ServiceProcess.h>

#include <gtest/gtest.h>

namespace {

const char* const kHelp = "usage: nuvservice [OPTIONS] [COMMAND]\n"
                          "\n"
                          "Options :\n"
                          "    --help                  Display this help.\n"
                          "    --console               Start service in console mode.\n"
                          "    --config PATH, -f PATH  Custom configuration file.\n"
                          "\n"
                          "Commands :\n"
                          "    start               Start the service then exit.\n"
                          "    stop                Stop the service then exit.\n"
                          "    restart             Restart the service then exit.\n"
                          "    set-log-level N     Set the log level of the service then exit.\n"
                          "    add-printer A B C D A=Printer name\n"
                          "                        B=Printer address (ip or hostname)\n"
                          "                        C=Printer model\n"
                          "                        D=Port name\n";

} // namespace

TEST(ServiceCommandLine, Table)
{
    struct Case
    {
        std::vector<std::string> args;
        int exitCode;
        bool help;
        const char* error;
    };
    const std::string missing = "MISSING";
    const Case cases[] = {
        {{"--help"}, 0, true, ""},
        {{"--help", "--bogus", "stop"}, 0, true, ""},
        {{"set-log-level"}, 64, true, ""},
        {{"add-printer", "a", "b", "c", "d"}, 64, true, ""},
        {{"unknown"}, 64, true, ""},
        {{"--bogus"}, 78, false, "bogus"},
        {{"-f", missing, "start"}, 70, false, "missing.properties"},
        {{"-f", missing, "--help"}, 70, false, "missing.properties"},
    };
    for (const Case& c : cases) {
        nuvtest::ServiceProcess service(NUVSERVICE_PROGRAM);
        std::vector<std::string> args = c.args;
        for (std::string& arg : args) {
            if (arg == missing)
                arg = service.root().root() + "/missing.properties";
        }
        EXPECT_EQ(service.run(args), c.exitCode) << args[0];
        if (c.help)
            EXPECT_EQ(service.out(), kHelp) << args[0];
        else
            EXPECT_EQ(service.out(), "") << args[0];
        EXPECT_NE(service.err().find(c.error), std::string::npos) << args[0] << ": " << service.err();
        EXPECT_EQ(service.log(), "") << "no service ran";
    }
}

TEST(ServiceCommandLine, SetLogLevel)
{
    const std::string properties =
        "TRMXService.log = true\nTRMXService.loglevel = 6\nTRMXService.enableTelemetry = true\n";
    struct Case
    {
        const char* level;
        int exitCode;
        const char* properties;
        const char* driver;
    };
    const Case cases[] = {
        {"0", 0, "TRMXService.log = false\nTRMXService.loglevel = 6\nTRMXService.enableTelemetry = true\n",
         "KVDDRVK = 0\nKVDLM = 0\n"},
        {"8", 0, "TRMXService.log = true\nTRMXService.loglevel = 8\nTRMXService.enableTelemetry = true\n",
         "KVDDRVK = 512\nKVDLM = 512\n"},
        {"9", 70, nullptr, "KVDDRVK = 5\nKVDLM = 5\n"},
        {"-1", 70, nullptr, "KVDDRVK = 5\nKVDLM = 5\n"},
        {"abc", 0, "TRMXService.log = false\nTRMXService.loglevel = 6\nTRMXService.enableTelemetry = true\n",
         "KVDDRVK = 0\nKVDLM = 0\n"},
    };
    for (const Case& c : cases) {
        nuvtest::ServiceProcess service(NUVSERVICE_PROGRAM, "", properties);
        const std::string driver = service.root().real("/etc/printers/driver.conf");
        nuvtest::writeFile(driver, "KVDDRVK = 5\nKVDLM = 5\n");
        EXPECT_EQ(service.run({"set-log-level", c.level}), c.exitCode) << c.level;
        EXPECT_EQ(nuvtest::readFile(service.propertiesPath()), c.properties ? c.properties : properties)
            << c.level;
        EXPECT_EQ(nuvtest::readFile(driver), c.driver) << c.level;
    }
}
