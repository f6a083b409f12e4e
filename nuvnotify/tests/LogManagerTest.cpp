#include "LogManager.h"
#include "NotifyTestEnvironment.h"
#include <nuvcommon/PathManager.h>
#include <nuvcore/Log.h>

#include <QSettings>

#include <gtest/gtest.h>

namespace {

// Puts the root logger back as the test found it.
class RootLogState
{
public:
    RootLogState()
        : root_(nuvcore::Log::get("")), enabled_(root_.isEnabled()), level_(root_.level()),
          pattern_(root_.pattern()), fileOutput_(root_.isFileOutputEnabled()), path_(root_.filePath())
    {
    }
    ~RootLogState()
    {
        root_.setFileOutputEnabled(false);
        root_.setFilePath(path_);
        root_.setFileOutputEnabled(fileOutput_);
        root_.setPattern(pattern_);
        root_.setLevel(level_);
        root_.setEnabled(enabled_);
    }

private:
    nuvcore::Log& root_;
    bool enabled_;
    Poco::Message::Priority level_;
    std::string pattern_;
    bool fileOutput_;
    std::string path_;
};

// Saves the preferences as QSettings does: a new file renamed over the old.
void savePreferences(bool logEnabled, int logLevel)
{
    QSettings settings(QString::fromStdString(PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING)),
                       QSettings::IniFormat);
    settings.setValue("logEnabled", logEnabled);
    settings.setValue("logLevel", logLevel);
    settings.sync();
}

} // namespace

TEST(LogManager, FollowsTheLogPreferencesAcrossReplacedFiles)
{
    notifyTestRoot();
    RootLogState restore;
    nuvcore::Log& root = nuvcore::Log::get("");
    savePreferences(false, 7);
    root.setLevel(Poco::Message::PRIO_TRACE);

    // A logger switched off lets fatal messages alone through.
    LogManager manager;
    manager.start();
    EXPECT_EQ(root.level(), Poco::Message::PRIO_FATAL);

    // Each save replaces the file; the watcher keeps following it.
    struct Step
    {
        bool enabled;
        int level;
        Poco::Message::Priority expectedLevel;
    };
    const Step steps[] = {
        {true, 4, Poco::Message::PRIO_WARNING},
        {true, 8, Poco::Message::PRIO_TRACE},
        {false, 8, Poco::Message::PRIO_FATAL},
        // A level outside 1 to 8 takes the default, 7.
        {true, 42, Poco::Message::PRIO_DEBUG},
    };
    for (const Step& step : steps) {
        savePreferences(step.enabled, step.level);
        ASSERT_TRUE(waitFor([&] { return root.level() == step.expectedLevel; }))
            << step.level << ": level " << root.level();
        if (step.enabled) {
            EXPECT_EQ(root.filePath(), PathManager::getPathOfEntity(PathManager::NUVNOTIFIER_LOG));
            EXPECT_TRUE(root.isFileOutputEnabled());
            EXPECT_EQ(root.pattern(), "%y/%m/%d|%H:%M:%S:%i>%[logger]> %t");
        }
    }
}
