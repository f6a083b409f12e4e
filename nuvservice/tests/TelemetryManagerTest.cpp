/*
 * Takes the process-wide instance through its life in one process: none yet, created for an
 * application, started, switched off and on, released and created anew. The switch lives in a
 * properties file, so setEnabled is checked twice: in the file text straight after the call, and
 * in enabled() once events have been processed.
 */
#include "TelemetryManager.h"
#include "TRMXService.h"

#include <nuvtest/Files.h>
#include <nuvtest/TestRoot.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

// The instance is process-wide: one test walks through its whole life.
TEST(TelemetryManager, SwitchFollowsTheFile)
{
    EXPECT_EQ(TelemetryManager::getInstance(), nullptr);
    EXPECT_EQ(TelemetryManager::getInstance(nullptr), nullptr);

    int argc = 1;
    char name[] = "nuvservice_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication qt(argc, argv);
    nuvtest::TempDir dir;
    const std::string properties = dir.path() + "/nuvservice.properties";
    // The third line ends in the same key name under another prefix, so a match on the suffix
    // alone would show as a second changed line.
    const std::string text = "TRMXService.log = true\n"
                             "TRMXService.enableTelemetry = true\n"
                             "Other.enableTelemetry = true\n";
    nuvtest::writeFile(properties, text);
    TRMXService application;
    application.setCustomConfigPath(properties);

    TelemetryManager* telemetry = TelemetryManager::getInstance(&application);
    // The process is left without an instance, as the test found it.
    struct Release
    {
        // Also runs when an ASSERT leaves the test early. It is declared after the application and
        // the directory, so the release comes before either is destroyed.
        ~Release() { TelemetryManager::release(); }
    } release;
    ASSERT_NE(telemetry, nullptr);
    EXPECT_EQ(TelemetryManager::getInstance(), telemetry);
    EXPECT_EQ(TelemetryManager::getInstance(nullptr), telemetry);
    telemetry->start();
    EXPECT_TRUE(telemetry->enabled());

    // The condition is evaluated once more after the loop, so the result is the state at the end,
    // whether it came true or the 20 seconds ran out.
    auto waitFor = [](auto condition) {
        QElapsedTimer guard;
        guard.start();
        while (!condition() && guard.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return condition();
    };
    ASSERT_TRUE(telemetry->setEnabled(false));
    EXPECT_EQ(nuvtest::readFile(properties), "TRMXService.log = true\n"
                                             "TRMXService.enableTelemetry = false\n"
                                             "Other.enableTelemetry = true\n");
    EXPECT_TRUE(waitFor([&] { return !telemetry->enabled(); }));

    ASSERT_TRUE(telemetry->setEnabled(true));
    EXPECT_EQ(nuvtest::readFile(properties), text) << "one byte shorter again, nothing else changed";
    EXPECT_TRUE(waitFor([&] { return telemetry->enabled(); })) << "the watch followed the replaced file";

    nuvtest::writeFile(properties, "TRMXService.log = true\n");
    EXPECT_TRUE(telemetry->setEnabled(false));
    EXPECT_EQ(nuvtest::readFile(properties), "TRMXService.log = true\n") << "an absent key is not added";

    TelemetryManager::release();
    EXPECT_EQ(TelemetryManager::getInstance(), nullptr);
    EXPECT_NE(TelemetryManager::getInstance(&application), nullptr) << "a new one for a new start";
}
