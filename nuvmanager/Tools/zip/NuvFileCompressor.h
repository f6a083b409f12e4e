#pragma once

#include <QString>
#include <QtGui/private/qzipwriter_p.h>

// A zip archive of files read from disk, every entry deflated, for the
// support tools: each file goes in under its own file name, at the root or
// in a folder of the archive. The archive's directory is written when the
// writer is destroyed.
class NuvFileCompressor : public QZipWriter
{
public:
    // Creates (or truncates) the archive; when it cannot be created the
    // writer is not writable and every addition answers false.
    explicit NuvFileCompressor(const QString& archivePath);
    ~NuvFileCompressor();

    // Adds the regular file at `filePath` under its file name (the part after
    // the last "/"); false, and nothing added, when the file does not exist,
    // is not a regular file or cannot be read, or the archive is not
    // writable.
    bool addToZip(const QString& filePath);
    // The same, under `folder` + "/" + its file name.
    bool addToZip(const QString& filePath, const QString& folder);

private:
    bool _addToZip(const QString& entryName, const QString& filePath);
};
