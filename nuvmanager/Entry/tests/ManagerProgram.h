#pragma once

// The program nuvmanager as child processes in a private root (whose fixed
// temporary folder holds its single-instance guards' lock files, so that
// they meet only the test's): its own temporary folder, its own data folder
// for the log files, offscreen. It runs in the suite's group, as the suite's
// users do, unless a test says otherwise; outside it, a test run as root
// runs the program as the user "nobody" (root itself may always use the
// suite); a test run as root may also run it as a member of the group.

#include "ManagerEntry.h"

#include <nuvcommon/PathManager.h>

#include <nuvtest/Files.h>
#include <nuvtest/ModalWindows.h>
#include <nuvtest/TestRoot.h>

#include <QApplication>
#include <QCoreApplication>
#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace managertest {

namespace fs = std::filesystem;

using Keys = std::map<std::string, std::string>;

struct Outcome
{
    int exitCode = -1;
    std::string out;
    std::string err;
};

class ManagerProgram : public ::testing::Test
{
protected:
    ManagerProgram()
    {
        // Offscreen widgets of the test itself (the notifier's tray menu).
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        app_ = std::make_unique<QApplication>(argc_, argv_);
        nuvtest::guardModalWindows();
        fs::create_directories(root_.real("/opt/nuvara/etc"));
        fs::create_directories(root_.real("/opt/nuvara/bin"));
        for (const char* folder : {"/tmp", "/data", "/home"}) {
            fs::create_directories(root_.base() + folder);
        }
        hadTmp_ = qEnvironmentVariableIsSet("TMPDIR");
        previousTmp_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", QByteArray::fromStdString(root_.base() + "/tmp"));
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert("NUVARA_ROOT", QString::fromStdString(root_.root()));
        env_.insert("TMPDIR", QString::fromStdString(root_.base() + "/tmp"));
        env_.insert("XDG_DATA_HOME", QString::fromStdString(root_.base() + "/data"));
        env_.insert("XDG_RUNTIME_DIR", QString::fromStdString(root_.base() + "/tmp"));
        env_.insert("HOME", QString::fromStdString(root_.base() + "/home"));
        env_.insert("QT_QPA_PLATFORM", "offscreen");
        for (const char* name : {"NUVARA_LOG_FILE", "NUVARA_LOG_LEVEL", "NUVARA_LOG_PATTERN"}) {
            env_.remove(name);
        }
        if (const group* suite = getgrnam(ManagerEntry::kSuiteGroup)) {
            suiteGid_ = suite->gr_gid;
            hasSuiteGroup_ = true;
        }
        if (const passwd* nobody = getpwnam("nobody")) {
            nobodyUid_ = nobody->pw_uid;
            nobodyGid_ = nobody->pw_gid;
        }
    }
    ~ManagerProgram() override
    {
        for (auto& process : running_) {
            process->kill();
            process->waitForFinished(30000);
        }
        if (hadTmp_) {
            qputenv("TMPDIR", previousTmp_);
        } else {
            qunsetenv("TMPDIR");
        }
    }

    void SetUp() override
    {
        if (!ManagerEntry::isInGroup(ManagerEntry::kSuiteGroup) && !(hasSuiteGroup_ && geteuid() == 0)) {
            GTEST_SKIP() << "the program can be started in " << ManagerEntry::kSuiteGroup
                         << " only by root or one of its members";
        }
    }

    std::string settingsPath() const { return root_.real("/opt/nuvara/etc/settings.ini"); }
    std::string dataFolder() const { return root_.base() + "/data"; }

    void writeSettings(const std::string& text) { nuvtest::writeFile(settingsPath(), text); }
    std::string settingsText() const
    {
        return fs::exists(settingsPath()) ? nuvtest::readFile(settingsPath()) : std::string();
    }

    // Every key of the preferences file ("group/key") with its text.
    Keys keys() const
    {
        QSettings file(QString::fromStdString(settingsPath()), QSettings::IniFormat);
        Keys all;
        for (const QString& key : file.allKeys()) {
            const QVariant value = file.value(key);
            all[key.toStdString()] = value.metaType().id() == QMetaType::QStringList
                                         ? value.toStringList().join(',').toStdString()
                                         : value.toString().toStdString();
        }
        return all;
    }

    // Whether this test can run the program outside the suite's group: as
    // root (the program then runs as nobody), or as a user not in it.
    bool canRunOutsideTheGroup() const
    {
        return geteuid() == 0 ? hasSuiteGroup_ && nobodyUid_ != 0
                              : !ManagerEntry::isInGroup(ManagerEntry::kSuiteGroup);
    }

    // With `member` (root only, in the suite's group) the program runs as
    // that user, with the suite's group alone; see openToMembers().
    QProcess* start(const std::vector<std::string>& args, bool inSuiteGroup = true,
                    const char* program = NUVMANAGER_PROGRAM, uid_t member = 0)
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env_);
        process->setProgram(QString::fromUtf8(program));
        QStringList arguments;
        for (const std::string& arg : args) {
            arguments << QString::fromStdString(arg);
        }
        process->setArguments(arguments);
        // Into files, which never fill up as a pipe nobody reads would and
        // stop a program that logs to its console.
        const std::string output = root_.base() + "/output-" + std::to_string(running_.size());
        process->setStandardOutputFile(QString::fromStdString(output + ".out"));
        process->setStandardErrorFile(QString::fromStdString(output + ".err"));
        if (inSuiteGroup && hasSuiteGroup_ && geteuid() == 0) {
            const gid_t gid = suiteGid_;
            const gid_t ownGid = member != 0 ? nobodyGid_ : 0;
            process->setChildProcessModifier([gid, member, ownGid] {
                if (setgroups(1, &gid) != 0) {
                    _exit(125);
                }
                if (member != 0) {
                    // A program that aborts leaves no core file.
                    const rlimit none{0, 0};
                    setrlimit(RLIMIT_CORE, &none);
                    if (setgid(ownGid) != 0 || setuid(member) != 0) {
                        _exit(125);
                    }
                }
            });
        } else if (!inSuiteGroup && geteuid() == 0) {
            openToNobody();
            const uid_t uid = nobodyUid_;
            const gid_t gid = nobodyGid_;
            process->setChildProcessModifier([uid, gid] {
                // A program that aborts leaves no core file.
                const rlimit none{0, 0};
                setrlimit(RLIMIT_CORE, &none);
                if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) {
                    _exit(125);
                }
            });
        }
        process->start();
        process->waitForStarted(30000);
        running_.push_back(std::move(process));
        return running_.back().get();
    }

    Outcome run(const std::vector<std::string>& args, bool inSuiteGroup = true, uid_t member = 0)
    {
        QProcess* process = start(args, inSuiteGroup, NUVMANAGER_PROGRAM, member);
        Outcome result;
        if (process->waitForFinished(90000) && process->exitStatus() == QProcess::NormalExit) {
            result.exitCode = process->exitCode();
        }
        result.out = standardOutput(process);
        result.err = standardError(process);
        return result;
    }

    // What a started program wrote to its console so far.
    std::string standardOutput(const QProcess* process) const { return outputOf(process, ".out"); }
    std::string standardError(const QProcess* process) const { return outputOf(process, ".err"); }

    // The text after "NuvManager> " of each line of the manager's logger.
    static std::vector<std::string> managerLines(const std::string& path)
    {
        std::vector<std::string> lines;
        if (!fs::exists(path)) {
            return lines;
        }
        const std::string text = nuvtest::readFile(path);
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) {
                end = text.size();
            }
            const std::string line = text.substr(start, end - start);
            const std::size_t mark = line.find(">NuvManager> ");
            if (mark != std::string::npos) {
                lines.push_back(line.substr(mark + 13));
            }
            start = end + 1;
        }
        return lines;
    }

    // Waits (bounded) until the log file holds the line; false if the
    // program ended first or never wrote it.
    bool waitForLine(QProcess* process, const std::string& path, const std::string& line)
    {
        for (int i = 0; i < 3000; ++i) {
            for (const std::string& written : managerLines(path)) {
                if (written == line) {
                    return true;
                }
            }
            if (process->state() == QProcess::NotRunning) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    std::string logFile(const char* name) const { return dataFolder() + "/Nuvara Velora Suite 2/" + name; }

    void installPermissionsProgram(const std::string& body)
    {
        const std::string path = root_.real("/opt/nuvara/bin/permissions_check");
        nuvtest::writeFile(path, "#!/bin/sh\n" + body + "\n");
        chmod(path.c_str(), 0755);
    }

    // The test's folders, for a program run as nobody: the temporary,
    // data and home folders writable, the root's folders readable.
    void openToNobody()
    {
        for (const char* folder : {"", "/tmp", "/data", "/home"}) {
            chmod((root_.base() + folder).c_str(), 01777);
        }
    }

    // The test's folders and the preferences file for programs run as
    // members of the suite's group, as an installation has them: the fixed
    // temporary folder 1777, the preferences file root:_nuvara 0664.
    void openToMembers()
    {
        openToNobody();
        chmod(root_.root().c_str(), 0755);
        chmod(root_.real("/tmp").c_str(), 01777);
        if (!fs::exists(settingsPath())) {
            writeSettings("");
        }
        chown(settingsPath().c_str(), 0, suiteGid_);
        chmod(settingsPath().c_str(), 0664);
    }

    nuvtest::TestRoot root_;
    QProcessEnvironment env_;
    gid_t suiteGid_ = 0;
    bool hasSuiteGroup_ = false;
    uid_t nobodyUid_ = 0;
    gid_t nobodyGid_ = 0;

private:
    static inline int argc_ = 1;
    static inline char name_[] = "nuvmanager_entry_tests";
    static inline char* argv_[] = {name_, nullptr};
    std::string outputOf(const QProcess* process, const char* extension) const
    {
        for (std::size_t i = 0; i < running_.size(); ++i) {
            const std::string path = root_.base() + "/output-" + std::to_string(i) + extension;
            if (running_[i].get() == process && fs::exists(path)) {
                return nuvtest::readFile(path);
            }
        }
        return {};
    }

    std::unique_ptr<QApplication> app_;
    std::vector<std::unique_ptr<QProcess>> running_;
    bool hadTmp_ = false;
    QByteArray previousTmp_;
};

} // namespace managertest
