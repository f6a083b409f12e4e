#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The files of the scan-only batch and of the firmware updates.

// Copies the file at `path` into a new private folder (owner only) in the
// folder "fwupdate" of the configuration folder (made when missing), under
// the file's plain name, and on success replaces
// `path` by the copy's path. False, `path` unchanged, when the path has no
// plain name, the folder cannot be made or the copy fails. No file of the
// configuration folder is ever removed or overwritten.
bool copyFileToLocal(QString& path);
// Removes the file at `path`; whether it was removed.
bool deleteLocalFile(const QString& path);

namespace scanfiles {

// The longest encoded image taken from the scanner.
constexpr qsizetype kMaxImageBytes = qsizetype(64) << 20;

// The last component of a path, after its last "/" or "\"; empty when that
// is not a plain file name (empty, "." or "..", or holding a NUL).
QString plainFileName(const QString& path);

// A scanned face as it is saved: the bytes decoded by their content, at 300
// dpi scaled to half its width and height (each rounded, the aspect ratio
// kept, smooth), without colour as 8-bit grey. A null image when the bytes
// are no image or the half size is empty.
QImage cardFace(const QByteArray& bytes, int resolution, bool colour);

// Writes `image` in `format` ("JPG", "PNG", "BMP") under `base` followed by
// "." and the format in lower case, or, when a file of that name exists,
// by "_2", "_3"... before the "."; never replaces a file. The path written,
// or empty when nothing could be written (a partly written file is removed).
QString writeNewImageFile(const QImage& image, const QString& base, const QString& format);

} // namespace scanfiles
