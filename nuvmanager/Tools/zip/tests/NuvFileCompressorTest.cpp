// The zip writer's archives, read back by Python's zipfile module: their
// entry names, every entry deflated and its bytes as on disk; missing files
// and folders are skipped, and an archive without additions is valid.
#include "NuvFileCompressor.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <string>

namespace {

// Runs Python with the arguments; its output, or a failure.
::testing::AssertionResult python(const QStringList& arguments, QString* output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(NUVMANAGER_PYTHON), arguments);
    if (!process.waitForFinished(60000)) {
        return ::testing::AssertionFailure() << "python did not finish";
    }
    const QString text = QString::fromUtf8(process.readAll());
    if (output != nullptr) {
        *output = text;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return ::testing::AssertionFailure() << "python failed: " << text.toStdString();
    }
    return ::testing::AssertionSuccess();
}

// One line per entry, in archive order: its name, whether it is deflated,
// and a hex digest of its bytes.
constexpr const char* kEntries = "import hashlib, sys, zipfile\n"
                                 "with zipfile.ZipFile(sys.argv[1]) as z:\n"
                                 "    for i in z.infolist():\n"
                                 "        print(i.filename, i.compress_type == zipfile.ZIP_DEFLATED, "
                                 "hashlib.sha256(z.read(i)).hexdigest())\n";

class ZipWriter : public ::testing::Test
{
protected:
    QString write(const QString& name, const QByteArray& data)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(data), data.size());
        return path;
    }
    // The archive's entries as kEntries lists them, after the zipfile
    // module's own test of the archive.
    QString entriesOf(const QString& archive)
    {
        QString tested;
        EXPECT_TRUE(python({"-m", "zipfile", "-t", archive}, &tested));
        QString listing;
        EXPECT_TRUE(python({"-c", kEntries, archive}, &listing));
        return listing;
    }
    static QString lineOf(const QString& name, const QByteArray& data)
    {
        return name + " True " +
               QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex()) + "\n";
    }

    QTemporaryDir dir;
};

TEST_F(ZipWriter, FilesGoInUnderTheirNamesAtTheRootOrInAFolder)
{
    QByteArray log;
    for (int line = 0; line < 200; ++line) {
        log += "2026-12-28 11:00:" + QByteArray::number(line % 60) + " [NuvManager] request done\n";
    }
    QByteArray binary;
    for (int i = 0; i < 4096; ++i) {
        binary += static_cast<char>((i * 7 + i / 256) & 0xff);
    }
    const QString appLog = write("logs/app.log", log);
    const QString otherAppLog = write("driver/tmp/app.log", binary);
    const QString archive = dir.filePath("support.zip");
    {
        NuvFileCompressor zip(archive);
        EXPECT_TRUE(zip.addToZip(appLog));
        EXPECT_TRUE(zip.addToZip(otherAppLog, "driver"));
        // The same name twice gives two entries of that name.
        EXPECT_TRUE(zip.addToZip(otherAppLog));
        // Nothing is added for a missing file or a folder.
        EXPECT_FALSE(zip.addToZip(dir.filePath("logs/missing.log")));
        EXPECT_FALSE(zip.addToZip(dir.filePath("logs/missing.log"), "driver"));
        EXPECT_FALSE(zip.addToZip(dir.filePath("logs")));
        EXPECT_FALSE(zip.addToZip(dir.filePath("logs") + "/", "driver"));
    }
    EXPECT_EQ(entriesOf(archive),
              lineOf("app.log", log) + lineOf("driver/app.log", binary) + lineOf("app.log", binary));

    // Extracted, the files are those on disk byte for byte.
    const QString out = dir.filePath("out");
    ASSERT_TRUE(python({"-m", "zipfile", "-e", archive, out}));
    QFile extracted(out + "/driver/app.log");
    ASSERT_TRUE(extracted.open(QIODevice::ReadOnly));
    EXPECT_EQ(extracted.readAll(), binary);
}

TEST_F(ZipWriter, AnArchiveWithoutAdditionsIsAValidEmptyArchive)
{
    const QString archive = dir.filePath("empty.zip");
    write("empty.zip", "an older archive, truncated by the writer");
    {
        NuvFileCompressor zip(archive);
        EXPECT_TRUE(zip.isWritable());
        EXPECT_FALSE(zip.addToZip(dir.filePath("missing.log")));
    }
    EXPECT_EQ(entriesOf(archive), QString());
    // An empty file reads as an empty entry.
    const QString emptyLog = write("empty.log", QByteArray());
    {
        NuvFileCompressor zip(archive);
        EXPECT_TRUE(zip.addToZip(emptyLog, "driver"));
    }
    EXPECT_EQ(entriesOf(archive), lineOf("driver/empty.log", QByteArray()));
}

TEST_F(ZipWriter, AnArchiveThatCannotBeCreatedTakesNothing)
{
    const QString archive = dir.filePath("no/such/folder/support.zip");
    const QString appLog = write("app.log", "line\n");
    {
        NuvFileCompressor zip(archive);
        EXPECT_FALSE(zip.isWritable());
        EXPECT_FALSE(zip.addToZip(appLog));
        EXPECT_FALSE(zip.addToZip(appLog, "driver"));
    }
    EXPECT_FALSE(QFile::exists(archive));
}

} // namespace
