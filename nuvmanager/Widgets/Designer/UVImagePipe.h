#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>

#include <cstdint>

// Turns a picture chosen or designed by the operator into the UV image of
// the card: scaled to the card in printer dots, converted to the panel's
// pixel format, optionally inverted, turned and masked. Every setter runs
// the whole pipeline and delivers imageOutput (the picture shown) and then
// byteArrayOutput (the bytes stored: a 12-byte header of width, height and
// bits per pixel, then the rows from the bottom up). GUI thread.
class UVImagePipe : public QObject
{
    Q_OBJECT

public:
    enum UvType : std::int32_t
    {
        // Until the owner chooses: handled as any other type (no scaling,
        // no conversion, no header).
        None = -1,
        UvPrinting = 0,
        UvEffect = 1,
    };

    explicit UVImagePipe(QObject* parent = nullptr);

    void setUvType(UvType type) { _type = type; }
    UvType uvType() const { return _type; }
    void processImage();

    const QImage& lastOutput() const { return _lastOutput; }

public slots:
    void setImageFile(QString filePath);
    void setImageData(QImage image);
    void setApplyAlgo(int algorithm);
    void setActivateInvertion(bool on);
    void setActivateRotation(bool on);
    void setApplyMask(int mode);
    void setCustomAreasMask(QImage arr);

signals:
    void imageOutput(QImage& image);
    void byteArrayOutput(QByteArray& bytes);

private:
    QImage _source;
    QImage _lastOutput;
    QImage _customMask;
    UvType _type = None;
    int _algorithm = 0;
    bool _invert = false;
    bool _rotate = false;
    int _maskMode = 0;
};
