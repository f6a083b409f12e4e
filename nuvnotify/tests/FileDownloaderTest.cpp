/*
 * Downloads from a local HTTP fixture into a temporary folder and checks what is left on disk. A
 * false return from get() means the request was refused on the spot, without a signal; true means
 * a transfer has begun, and downloadFinished then comes once, whether it succeeds, fails or is
 * cancelled. The signal does not tell these apart, so the tests await it and then judge by the
 * files.
 */
#include "FileDownloader.h"
#include "NotifyTestEnvironment.h"

#include <nuvtest/HttpFixture.h>
#include <nuvtest/TestRoot.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>

using nuvtest::HttpFixture;

namespace {

class FileDownloaderTest : public ::testing::Test
{
protected:
    FileDownloaderTest() : folder(QString::fromStdString(dir.path())) {}

    QUrl url(const std::string& path) const { return QUrl(QString::fromStdString(http.baseUrl() + path)); }
    QStringList files() const { return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot); }

    // Fills the body with i * 31 + 7 modulo 256: 7, 38, 69 and so on. As 31 is odd, the pattern
    // repeats only after 256 bytes, so shifted or swapped data rarely passes for the original, and
    // zero bytes occur too.
    static std::string bodyOf(std::size_t size)
    {
        std::string body(size, '\0');
        for (std::size_t i = 0; i < size; ++i) {
            body[i] = static_cast<char>(i * 31 + 7);
        }
        return body;
    }

    HttpFixture http;
    // Must stay declared before folder, which is initialised from its path.
    nuvtest::TempDir dir{"nuvdownload"};
    QString folder;
    // Declared last and so destroyed first, while the server and the folder still exist.
    FileDownloader downloader;
};

} // namespace

TEST_F(FileDownloaderTest, WholeFileWithProgressUpToItsSize)
{
    const std::string body = bodyOf(300 * 1024);
    http.serve("/fw/Corvel%202%20fw.bin", body);
    QSignalSpy finished(&downloader, &FileDownloader::downloadFinished);
    QSignalSpy progress(&downloader, &FileDownloader::updateDownloadProgress);
    ASSERT_TRUE(downloader.get(folder, url("/fw/Corvel%202%20fw.bin")));
    ASSERT_TRUE(waitFor([&] { return finished.count() == 1; }));

    // The name on disk is the decoded one: %20 in the URL becomes a space.
    QFile file(folder + "/Corvel 2 fw.bin");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), body);
    ASSERT_FALSE(progress.isEmpty());
    // The last progress signal must carry received and total bytes as equal values, here 307200
    // each.
    EXPECT_EQ(progress.last().at(0).toLongLong(), static_cast<qint64>(body.size()));
    EXPECT_EQ(progress.last().at(1).toLongLong(), static_cast<qint64>(body.size()));
    EXPECT_EQ(http.requestCount("/fw/Corvel%202%20fw.bin"), 1u);
}

TEST_F(FileDownloaderTest, AnExistingFileIsReplaced)
{
    {
        // The scope closes the file, and so flushes it, before the download begins.
        QFile old(folder + "/fw.bin");
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // Longer than the three new bytes on purpose: overwriting without truncating would leave
        // 4997 of these behind.
        old.write(QByteArray(5000, 'x'));
    }
    http.serve("/fw.bin", "new");
    QSignalSpy finished(&downloader, &FileDownloader::downloadFinished);
    ASSERT_TRUE(downloader.get(folder, url("/fw.bin")));
    ASSERT_TRUE(waitFor([&] { return finished.count() == 1; }));
    QFile file(folder + "/fw.bin");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("new"));
}

TEST_F(FileDownloaderTest, RefusedBeforeAnyTransfer)
{
    struct Case
    {
        QString folder;
        QUrl url;
    };
    // Besides an empty folder, an empty URL and a missing folder, the rows hold paths without a
    // usable file name. %2F decodes to a slash and %2E to a dot, so "/a%2Fb" would name a/b and
    // "/%2E%2E" the parent folder.
    const Case cases[] = {
        {"", url("/fw.bin")},        {folder, QUrl()},        {folder, url("/")},
        {folder, url("/%2F..%2Fx")}, {folder, url("/a%2Fb")}, {folder, url("/..")},
        {folder, url("/%2E%2E")},    {folder, url("/.")},     {folder + "/missing-folder", url("/fw.bin")},
    };
    QSignalSpy finished(&downloader, &FileDownloader::downloadFinished);
    for (const Case& c : cases) {
        EXPECT_FALSE(downloader.get(c.folder, c.url)) << c.url.toString().toStdString();
    }
    // Turns the event loop once, so that a queued signal or a request already begun would show in
    // the checks below.
    QTest::qWait(0);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(http.requests().empty());
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(FileDownloaderTest, FailedTransfersLeaveNoFile)
{
    http.serve("/missing.bin", "", HttpFixture::Mode::NotFound);
    http.serve("/cut.bin", bodyOf(200 * 1024), HttpFixture::Mode::Cut, 64 * 1024);
    for (const char* path : {"/missing.bin", "/cut.bin", "/never-served.bin"}) {
        // A new spy starts at zero for each path, while the downloader is reused: a failed
        // transfer must leave it ready for the next get().
        QSignalSpy finished(&downloader, &FileDownloader::downloadFinished);
        ASSERT_TRUE(downloader.get(folder, url(path))) << path;
        ASSERT_TRUE(waitFor([&] { return finished.count() == 1; })) << path;
        EXPECT_TRUE(files().isEmpty()) << path << " left " << files().join(",").toStdString();
    }
}

TEST_F(FileDownloaderTest, CancelRemovesThePartialFile)
{
    QSignalSpy finished(&downloader, &FileDownloader::downloadFinished);
    // With no transfer running, cancelling emits nothing.
    downloader.cancelDownload();
    EXPECT_EQ(finished.count(), 0);

    http.serve("/stall.bin", bodyOf(100 * 1024), HttpFixture::Mode::Stall, 64 * 1024);
    ASSERT_TRUE(downloader.get(folder, url("/stall.bin")));
    // Part of the file is on disk while the server holds the rest back.
    ASSERT_TRUE(waitFor([&] { return http.stalled() == 1 && QFileInfo(folder + "/stall.bin").size() > 0; }));
    // The partial data already sits under the final name, so cancelling has to delete it.
    EXPECT_EQ(files(), QStringList{"stall.bin"});
    // A second transfer waits for the first to end.
    EXPECT_FALSE(downloader.get(folder, url("/other.bin")));
    downloader.cancelDownload();
    // A cancelled transfer also reports its end, and the folder is checked only after that.
    ASSERT_TRUE(waitFor([&] { return finished.count() == 1; }));
    EXPECT_TRUE(files().isEmpty());
}
