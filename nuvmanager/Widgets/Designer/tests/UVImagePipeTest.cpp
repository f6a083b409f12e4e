// The UV image pipeline: its header, its inversion and turn, and the masks.

#include "UVImagePipe.h"
#include "DesignerFixture.h"

#include <QSignalSpy>

#include <cstdint>

namespace {

using UVImagePipeTest = DesignerTest;

std::uint32_t le32(const QByteArray& bytes, int at)
{
    // Each char goes through uint8 first, since a signed char with its top bit set would fill the
    // higher bytes with ones. 2032 is stored as F0 07 00 00 and read as 240 + 7 x 256.
    return std::uint32_t(std::uint8_t(bytes[at])) | std::uint32_t(std::uint8_t(bytes[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(bytes[at + 2])) << 16 |
           std::uint32_t(std::uint8_t(bytes[at + 3])) << 24;
}

QImage white(int w = 400, int h = 300)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The last picture and bytes that the pipe delivered.
struct Outputs
{
    explicit Outputs(UVImagePipe& pipe)
    {
        // The lambdas keep this object's address, so an Outputs must stay where it was built for
        // as long as the pipe delivers.
        QObject::connect(&pipe, &UVImagePipe::imageOutput, [this](QImage& image) {
            // The signal hands over a reference, so the picture is copied to be there after the
            // call.
            picture = image;
            order.append("image");
        });
        QObject::connect(&pipe, &UVImagePipe::byteArrayOutput, [this](QByteArray& data) {
            bytes = data;
            order.append("bytes");
        });
    }
    QImage picture;
    QByteArray bytes;
    QStringList order;
};

TEST_F(UVImagePipeTest, HeadersAndTheUntypedPipe)
{
    struct Case
    {
        UVImagePipe::UvType type;
        int size;
    };
    // The header of a typed pipe is three 32-bit numbers, 12 bytes: width, height and bits per
    // pixel. An untyped pipe writes none.
    const Case cases[] = {{UVImagePipe::UvEffect, 12}, {UVImagePipe::UvPrinting, 12}, {UVImagePipe::None, 0}};
    for (const Case& c : cases) {
        UVImagePipe pipe;
        EXPECT_EQ(pipe.uvType(), UVImagePipe::None) << "a defined type from the start";
        pipe.setUvType(c.type);
        Outputs outputs(pipe);
        // Setting the rotation makes the pipe deliver even without a source: a null picture first,
        // then the header alone.
        pipe.setActivateRotation(true);
        EXPECT_TRUE(outputs.picture.isNull());
        EXPECT_EQ(outputs.bytes.size(), c.size) << int(c.type);
        EXPECT_EQ(outputs.order, (QStringList{"image", "bytes"}));
    }
    UVImagePipe untyped;
    Outputs outputs(untyped);
    untyped.setImageData(white(10, 10));
    EXPECT_EQ(outputs.picture.size(), QSize(10, 10)) << "no scaling";
    // Without a type the 32-bit pixels stay as they are, four bytes each.
    EXPECT_EQ(outputs.bytes.size(), 10 * 10 * 4) << "the rows alone";
}

TEST_F(UVImagePipeTest, AWhitePrintingSourceShowsBlackAndStoresWhite)
{
    UVImagePipe pipe;
    pipe.setUvType(UVImagePipe::UvPrinting);
    Outputs outputs(pipe);
    pipe.setImageData(white());
    ASSERT_EQ(outputs.picture.size(), QSize(2032, 1296));
    EXPECT_EQ(qGray(outputs.picture.pixel(100, 100)), 0);
    // One byte per dot after the header. The width 2032 is a multiple of four, so the rows need no
    // padding.
    ASSERT_EQ(outputs.bytes.size(), 12 + 2032 * 1296);
    EXPECT_EQ(le32(outputs.bytes, 0), 2032u);
    EXPECT_EQ(le32(outputs.bytes, 4), 1296u);
    EXPECT_EQ(le32(outputs.bytes, 8), 8u);
    // The shown picture is black while the stored bytes are 0xff: what is stored is the inverse of
    // what is shown.
    EXPECT_EQ(outputs.bytes.mid(12).count(char(0xff)), 2032 * 1296);

    // The pipe delivers again from the source it holds. True turns the default inversion off, so
    // white is now shown as white.
    pipe.setActivateInvertion(true);
    EXPECT_EQ(qGray(outputs.picture.pixel(100, 100)), 255);
}

// A grey palette design (the built-in ones are) scaled to the printing size:
// the shown picture is the scaled design, inverted unless asked not to and
// turned when asked; the bytes after the header are its rows as printed
// (the shown levels inverted), bottom row first, every one of them.
TEST_F(UVImagePipeTest, AGreyDesignIsScaledAndStoredBottomRowFirst)
{
    // Four times 508 x 324 is exactly 2032 x 1296. The palette maps each index to the same grey
    // level, so the numbers set below are the levels themselves.
    QImage grey(508, 324, QImage::Format_Indexed8);
    QList<QRgb> palette;
    for (int level = 0; level < 256; ++level) {
        palette.append(qRgb(level, level, level));
    }
    grey.setColorTable(palette);
    for (int y = 0; y < grey.height(); ++y) {
        for (int x = 0; x < grey.width(); ++x) {
            // The level depends on x and y in different ways, so a flipped, turned or shifted
            // picture does not compare equal. At x = 10, y = 3 it is 30 + 15 + 13 = 58.
            grey.setPixel(x, y, uint((x * 3 + y * 5 + (x * y) % 17) % 256));
        }
    }
    // Smooth scaling does not keep the palette format, so the result is brought back to one grey
    // byte per pixel, which the row loop below relies on.
    const QImage scaled = grey.scaled(2032, 1296, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_Grayscale8);
    for (const bool invert : {false, true}) {
        for (const bool turn : {false, true}) {
            SCOPED_TRACE(testing::Message() << "invert " << invert << " turn " << turn);
            UVImagePipe pipe;
            pipe.setUvType(UVImagePipe::UvPrinting);
            pipe.setActivateInvertion(invert);
            pipe.setActivateRotation(turn);
            Outputs outputs(pipe);
            pipe.setImageData(grey);
            // Mirroring in both directions is a half turn.
            QImage shown = turn ? scaled.mirrored(true, true) : scaled;
            if (!invert) {
                shown.invertPixels();
            }
            EXPECT_EQ(outputs.picture, shown);
            QByteArray rows;
            for (int y = 1295; y >= 0; --y) {
                for (int x = 0; x < 2032; ++x) {
                    // A shown level of 200 is stored as 55. The loop starts at row 1295, the
                    // bottom one.
                    rows.append(char(255 - shown.constScanLine(y)[x]));
                }
            }
            ASSERT_EQ(outputs.bytes.size(), 12 + 2032 * 1296);
            // Compared inside EXPECT_TRUE so that a failure does not print two arrays of over 2.6
            // million bytes.
            EXPECT_TRUE(outputs.bytes.mid(12) == rows);
        }
    }
}

TEST_F(UVImagePipeTest, TurningIsAState)
{
    UVImagePipe pipe;
    pipe.setUvType(UVImagePipe::UvPrinting);
    Outputs outputs(pipe);
    QImage source = white();
    source.setPixel(0, 0, qRgb(0, 0, 0));
    pipe.setImageData(source);
    pipe.setActivateRotation(true);
    const QImage first = outputs.picture;
    // Asking for the same state again must not turn the picture back.
    pipe.setActivateRotation(true);
    EXPECT_EQ(outputs.picture, first);
    // The black source dot is shown bright by the inversion, and the half turn takes it from the
    // top left to the bottom right, so that corner must be the brighter one.
    EXPECT_GT(qGray(first.pixel(2031, 1295)), qGray(first.pixel(0, 0))) << "the dark corner went round";
}

TEST_F(UVImagePipeTest, MasksMakeTheirFeatureTransparent)
{
    UVImagePipe pipe;
    pipe.setUvType(UVImagePipe::UvEffect);
    Outputs outputs(pipe);
    pipe.setApplyAlgo(1);
    pipe.setImageData(white());
    pipe.setApplyMask(1);
    ASSERT_EQ(outputs.picture.size(), QSize(1016, 648));
    // Rows 43 to 212 are the white rectangle that make_designer_pictures.cpp draws into mag.bmp.
    // The rows tested here and below include the first and last one and their neighbours outside.
    for (const int row : {43, 100, 212}) {
        EXPECT_EQ(qAlpha(outputs.picture.pixel(500, row)), 0) << row;
    }
    for (const int row : {0, 42, 213, 647}) {
        EXPECT_EQ(qAlpha(outputs.picture.pixel(500, row)), 255) << row;
    }
    EXPECT_EQ(le32(outputs.bytes, 8), 1u);
    // One bit per dot: 1016 / 8 = 127 bytes, filled up to 128 as rows end on a multiple of four.
    EXPECT_EQ(outputs.bytes.size(), 12 + 128 * 648);

    // The designer's mask: transparent inside its areas only.
    auto designer = make(NuvCustomAreasWidget::UvAreas);
    designer->setAreas("100x100x299x199");
    // Mask 4 uses the picture handed over here, so it has to be set before that mask is chosen.
    pipe.setCustomAreasMask(designer->getBitmap());
    pipe.setApplyMask(4);
    EXPECT_EQ(qAlpha(outputs.picture.pixel(200, 150)), 0);
    EXPECT_EQ(qAlpha(outputs.picture.pixel(50, 50)), 255);
    // The point (200, 250) lies in the rectangle of iso.bmp, columns 86 to 285 and rows 192 to
    // 379. The point (200, 150) lies above it but inside the custom area, so it tells the two
    // masks apart.
    pipe.setApplyMask(3);
    EXPECT_EQ(qAlpha(outputs.picture.pixel(200, 250)), 0) << "inside the ISO contacts";
    EXPECT_EQ(qAlpha(outputs.picture.pixel(200, 150)), 255) << "the custom mask is not used";
}

} // namespace
