#include "NuvFileCompressor.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The last part of the path split at every "/" (empty parts kept).
QString fileNameOf(const QString& filePath)
{
    return filePath.split(QLatin1Char('/')).last();
}

} // namespace

NuvFileCompressor::NuvFileCompressor(const QString& archivePath)
    : QZipWriter(archivePath, QIODevice::WriteOnly | QIODevice::Truncate)
{
    setCompressionPolicy(QZipWriter::AlwaysCompress);
}

NuvFileCompressor::~NuvFileCompressor()
{
    close();
}

bool NuvFileCompressor::addToZip(const QString& filePath)
{
    return _addToZip(fileNameOf(filePath), filePath);
}

bool NuvFileCompressor::addToZip(const QString& filePath, const QString& folder)
{
    return _addToZip(folder + QLatin1Char('/') + fileNameOf(filePath), filePath);
}

bool NuvFileCompressor::_addToZip(const QString& entryName, const QString& filePath)
{
    // A folder exists too, but would go in as an empty file.
    if (!QFileInfo(filePath).isFile() || !isWritable()) {
        return false;
    }
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return false;
    }
    addFile(entryName, data);
    file.close();
    // A write that failed on the archive's side is not an addition.
    return status() == QZipWriter::NoError;
}
