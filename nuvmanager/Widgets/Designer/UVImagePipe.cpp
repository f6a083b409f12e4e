#include "UVImagePipe.h"

#include "AreaUnits.h"

#include <QFile>

namespace {

Qt::ImageConversionFlags conversionOf(int algorithm)
{
    switch (algorithm) {
    case 1:
        return Qt::MonoOnly | Qt::ThresholdDither;
    case 2:
        return Qt::MonoOnly | Qt::DiffuseDither;
    case 4:
        return Qt::MonoOnly | Qt::OrderedDither;
    default:
        return Qt::AutoColor;
    }
}

QString maskName(int mode)
{
    switch (mode) {
    case 1:
        return "mag.bmp";
    case 2:
        return "afnor.bmp";
    case 3:
        return "iso.bmp";
    default:
        return QString();
    }
}

} // namespace

UVImagePipe::UVImagePipe(QObject* parent) : QObject(parent) {}

void UVImagePipe::setImageFile(QString filePath)
{
    QImage image;
    QFile file(filePath);
    if (file.open(QIODevice::ReadOnly)) {
        image.loadFromData(file.readAll());
    }
    _source = image;
    processImage();
}

void UVImagePipe::setImageData(QImage image)
{
    _source = image.copy();
    processImage();
}

void UVImagePipe::setApplyAlgo(int algorithm)
{
    _algorithm = algorithm;
    processImage();
}

void UVImagePipe::setActivateInvertion(bool on)
{
    _invert = on;
    processImage();
}

void UVImagePipe::setActivateRotation(bool on)
{
    _rotate = on;
    processImage();
}

void UVImagePipe::setApplyMask(int mode)
{
    _maskMode = mode;
    processImage();
}

void UVImagePipe::setCustomAreasMask(QImage arr)
{
    _customMask = arr;
    _customMask.invertPixels();
    processImage();
}

void UVImagePipe::processImage()
{
    QImage picture = _source;
    if (picture.isNull()) {
        // Nothing to scale or convert: an empty picture.
    } else if (_type == UvPrinting) {
        // A grey palette picture (the built-in designs) is scaled in grey:
        // the same levels as Qt's scaling of the palette picture gives, in a
        // quarter of the work.
        if (picture.format() == QImage::Format_Indexed8 && picture.isGrayscale()) {
            picture = picture.convertToFormat(QImage::Format_Grayscale8);
        }
        picture = picture.scaled(2032, 1296, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_Grayscale8);
    } else if (_type == UvEffect) {
        picture = picture.scaled(1016, 648, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (_algorithm != 0 && !picture.isNull()) {
            picture = picture.convertToFormat(QImage::Format_Mono, conversionOf(_algorithm));
        }
    }
    if (_rotate) {
        picture = picture.mirrored(true, true);
    }
    // The printed UV picture is the shown one inverted: kept from before the
    // inversion rather than inverted back.
    const QImage beforeInversion = picture;
    if (!_invert) {
        picture.invertPixels();
    }
    if (_type == UvEffect && _maskMode != 0 && !picture.isNull()) {
        QImage mask =
            _maskMode == 4 ? _customMask : QImage(QString(":/images/overlay/%1").arg(maskName(_maskMode)));
        if (!mask.isNull()) {
            mask.invertPixels();
            // The mask's grey level becomes the alpha: black transparent,
            // white opaque.
            picture = picture.convertToFormat(QImage::Format_ARGB32);
            picture.setAlphaChannel(mask.convertToFormat(QImage::Format_Grayscale8)
                                        .scaled(picture.size(), Qt::IgnoreAspectRatio));
        }
    }
    emit imageOutput(picture);
    _lastOutput = picture;

    QImage stored = picture;
    if (_type == UvPrinting && !_invert) {
        stored = beforeInversion;
    } else if (_type == UvPrinting) {
        stored.invertPixels();
    } else if (_type == UvEffect && !stored.isNull()) {
        stored = stored.convertToFormat(QImage::Format_Mono, Qt::MonoOnly);
    }

    QByteArray bytes;
    if (_type == UvPrinting) {
        bytes = nuvmanager::designer::cardImageHeader(2032, 1296, 8);
    } else if (_type == UvEffect) {
        bytes = nuvmanager::designer::cardImageHeader(1016, 648, 1);
    }
    // The rows bottom row first, each with its padding, written once.
    bytes.reserve(bytes.size() + qsizetype(stored.sizeInBytes()));
    for (int y = stored.height() - 1; y >= 0; --y) {
        bytes.append(reinterpret_cast<const char*>(stored.constScanLine(y)), stored.bytesPerLine());
    }
    emit byteArrayOutput(bytes);
}
