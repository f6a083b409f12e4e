#include <nuvcommon/RunGuard.h>

#include <QCoreApplication>
#include <QProcess>
#include <QSharedMemory>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A key of this test's own, so that parallel runs never meet.
QString freshKey(const char* name)
{
    return QString("nuvguardtest_%1_%2").arg(name, QUuid::createUuid().toString(QUuid::WithoutBraces));
}

// Another process with a guard of the key, driven line by line.
class Holder
{
public:
    explicit Holder(const QString& key)
    {
        process_.setProgram(NUVCOMMON_RUNGUARD_HOLDER);
        process_.setArguments({key});
        process_.start();
    }
    ~Holder()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.closeWriteChannel();
            if (!process_.waitForFinished(10000)) {
                process_.kill();
                process_.waitForFinished(10000);
            }
        }
    }

    // The next line it writes; "" when it writes none (ended).
    std::string nextLine()
    {
        while (!process_.canReadLine()) {
            // A bound against a hung helper, not a measure of anything.
            if (!process_.waitForReadyRead(10000)) {
                return "";
            }
        }
        return process_.readLine().trimmed().toStdString();
    }
    std::string send(const char* command)
    {
        process_.write(QByteArray(command) + "\n");
        process_.waitForBytesWritten(10000);
        return nextLine();
    }
    void exitCleanly()
    {
        process_.write("exit\n");
        process_.closeWriteChannel();
        process_.waitForFinished(10000);
    }
    void killHard()
    {
        process_.kill(); // SIGKILL: no destructor runs
        process_.waitForFinished(10000);
    }

private:
    QProcess process_;
};

} // namespace

TEST(RunGuard, OneHolderPerKeyInOneProcess)
{
    const QString key = freshKey("inprocess");
    RunGuard first(key);
    EXPECT_FALSE(first.isAnotherRunning());
    ASSERT_TRUE(first.tryToRun());
    EXPECT_FALSE(first.isAnotherRunning());
    // Asking again keeps the segment held.
    EXPECT_TRUE(first.tryToRun());

    RunGuard second(key);
    EXPECT_TRUE(second.isAnotherRunning());
    EXPECT_FALSE(second.tryToRun());
    first.release();
    EXPECT_FALSE(second.isAnotherRunning());
    EXPECT_TRUE(second.tryToRun());
}

TEST(RunGuard, SecondProcessWaitsForTheFirstToLetGo)
{
    const QString key = freshKey("twoprocesses");
    // The semaphore's creator removes it when it goes: this process, not a
    // holder that dies at kill -9 and would leave it behind.
    RunGuard creator(key);
    // Let go by release(), by a clean exit and by dying at kill -9.
    for (const char* end : {"release", "exit", "kill"}) {
        Holder holder(key);
        ASSERT_EQ(holder.nextLine(), "run true") << end;
        {
            RunGuard guard(key);
            EXPECT_TRUE(guard.isAnotherRunning()) << end;
            EXPECT_FALSE(guard.tryToRun()) << end;
        }
        if (std::string(end) == "release") {
            EXPECT_EQ(holder.send("release"), "released");
        } else if (std::string(end) == "exit") {
            holder.exitCleanly();
        } else {
            holder.killHard();
        }
        RunGuard guard(key);
        EXPECT_FALSE(guard.isAnotherRunning()) << end;
        EXPECT_TRUE(guard.tryToRun()) << end;
        if (std::string(end) == "release") {
            // Now the other process is refused.
            EXPECT_EQ(holder.send("try"), "run false");
        }
    }
}

TEST(RunGuard, OtherKeysNeverInterfere)
{
    const QString key = freshKey("first");
    RunGuard creator(key);
    Holder holder(key);
    ASSERT_EQ(holder.nextLine(), "run true");
    RunGuard other(freshKey("second"));
    EXPECT_FALSE(other.isAnotherRunning());
    EXPECT_TRUE(other.tryToRun());
    // And a guard of the same key, for contrast.
    RunGuard same(key);
    EXPECT_FALSE(same.tryToRun());
}

// The system names are fixed digests of the key, the same in every program:
// SHA-1 of "nuvguardtest_fixed_sharedmemKey".
TEST(RunGuard, SegmentNameIsTheDigestOfTheKey)
{
    RunGuard guard("nuvguardtest_fixed");
    ASSERT_TRUE(guard.tryToRun());
    QSharedMemory segment("1adc69d5f65aba933d14a432aa3cc127d61056a8");
    EXPECT_TRUE(segment.attach(QSharedMemory::ReadOnly)) << segment.errorString().toStdString();
    EXPECT_EQ(segment.size(), 8);
}
