/*
 * Turns the parts of a print job into typed bundles and collects them in an OutputWriter until a
 * face is complete. Most declare methods build a bundle in a local encoder and pass it to
 * writeBuffer, which copies it into the writer. reserveBitmap skips that copy by writing the
 * bundle head straight into the writer's buffer and letting the caller fill in the pixels. Nothing
 * reaches the callback until declareNewFace flushes; discardFace and declareError throw away what
 * is waiting.
 */
#include "adapter/CupsTrmxAdapter.h"

#include "bundle/BufferBundleEncoder.h"
#include "bundle/Bundle.h"
#include "log/NuvLog.h"
#include "util/LittleEndian.h"

#include <cstdint>
#include <cstring>

namespace driver::adapter {

using bundle::BufferBundleEncoder;
using bundle::Bundle;

namespace {
// Gives a pointer the integer type that the %lx in the log formats expects.
unsigned long ptr(const void* p)
{
    return reinterpret_cast<unsigned long>(p);
}
} // namespace

CupsTrmxAdapter::CupsTrmxAdapter(writer::WriteCallback writer, unsigned int bufferSize)
{
    NuvLog::print(LOG_DEBUG_T, "[Object LifeLine] +CupsTrmxAdapter (%lx)", ptr(this));
    writer_ = new writer::OutputWriter(bufferSize);
    NuvLog::print(LOG_DEBUG_T, "[OutputWriterFactory] ALLOCATOR MEM - NEW OutputWriter PTR: %lx",
                  ptr(writer_));
    // The writer refuses all data until it has a callback, so this must happen before the first
    // declare call. A buffer that could not be allocated is not reported here; it shows later as
    // refused writes.
    writer_->setWriter(writer);
}

CupsTrmxAdapter::~CupsTrmxAdapter()
{
    NuvLog::print(LOG_DEBUG_T, "[Object LifeLine] -CupsTrmxAdapter (%lx)", ptr(this));
    NuvLog::print(LOG_DEBUG_T, "outputWriter FREE - PTR: %lx", ptr(writer_));
    // Deleting the writer does not flush it, so bundles added since the last declareNewFace are
    // lost.
    delete writer_;
}

// Appends one built bundle; a bundle with no payload is not written at all.
bool CupsTrmxAdapter::writeBuffer(const char* operation, bool built, const unsigned char* bundle,
                                  unsigned int size, const char* end)
{
    // `built` is the encoder's result and is tested before the pointer, so a failed build is not
    // mistaken for a bundle without payload. `operation` and `end` only shape the log lines.
    if (!built) {
        NuvLog::print(LOG_WARNING_T, "[CupsTrmxAdapter::%s] bundle creation failed%s", operation, end);
        return false;
    }
    // This counts as success, so a caller cannot tell from the result whether an empty part was
    // left out or a full one was added.
    if (bundle == nullptr) {
        return true;
    }
    NuvLog::print(LOG_DEBUG_T, "[CupsTrmxAdapter::%s] Write bundle (ptr:%lx sz:%lu)%s", operation,
                  ptr(bundle), static_cast<unsigned long>(size), end);
    NuvLog::print(LOG_DEBUG_T, "[CupsTrmxAdapter::writeBuffer] write %lu bytes of ptr:%lx",
                  static_cast<unsigned long>(size), ptr(bundle));
    // The writer takes a bundle whole or not at all, so a mismatch means nothing was added and the
    // earlier bundles are still intact. The cast is harmless here because write only reads from
    // the pointer.
    if (writer_->write(const_cast<unsigned char*>(bundle), size) != size) {
        NuvLog::print(LOG_WARNING_T, "[CupsTrmxAdapter::writeBuffer] WARNING - (prt:%lx) - error write",
                      ptr(this));
        return false;
    }
    return true;
}

bool CupsTrmxAdapter::declareServerDefinition(char* text)
{
    BufferBundleEncoder encoder;
    // The null test comes first so that strlen never sees a null pointer; a null text makes the
    // call fail. The closing NUL is part of the payload, so "abc" takes 4 bytes.
    bool built =
        text != nullptr && encoder.digest(Bundle::SERVER_DEFINITION, reinterpret_cast<unsigned char*>(text),
                                          static_cast<unsigned int>(std::strlen(text) + 1));
    return writeBuffer("declareServerDefinition", built, encoder.getBundle(), encoder.getBundleSize());
}

bool CupsTrmxAdapter::declareServerUniqueId(char* text)
{
    NuvLog::print(LOG_DEBUG_T, "[CupsTrmxAdapter::declareServerUniqueId] (%s)",
                  text != nullptr ? text : "null");
    BufferBundleEncoder encoder;
    // Same rule as for the server definition: null fails, and the terminator is sent along with
    // the text.
    bool built =
        text != nullptr && encoder.digest(Bundle::SERVERID_DEFINITION, reinterpret_cast<unsigned char*>(text),
                                          static_cast<unsigned int>(std::strlen(text) + 1));
    return writeBuffer("declareServerUniqueId", built, encoder.getBundle(), encoder.getBundleSize());
}

bool CupsTrmxAdapter::declareOptions(unsigned char* data, unsigned int size)
{
    NuvLog::print(LOG_DEBUG_T, "[CupsTrmxAdapter::declareOptions] (ptr:%lx sz:%lu)", ptr(data),
                  static_cast<unsigned long>(size));
    BufferBundleEncoder encoder;
    // A null pointer forces the size to 0, so the encoder is not told to read bytes that are not
    // there. The other methods taking data and size do the same.
    bool built = encoder.digest(Bundle::OPTIONS, data, data != nullptr ? size : 0);
    return writeBuffer("declareOptions", built, encoder.getBundle(), encoder.getBundleSize());
}

// Common path of the four declare methods for images, which differ only in bundle type, log name
// and log ending. The encoder gets width, height and bits as separate values beside the pixel
// data.
bool CupsTrmxAdapter::declareImage(const char* operation, unsigned int type, unsigned char* data,
                                   unsigned int size, unsigned int width, unsigned int height, int bits,
                                   const char* end)
{
    NuvLog::print(LOG_DEBUG_T, "[CupsTrmxAdapter::%s] (ptr:%lx sz:%lu w:%lu h:%lu bit:%d)%s", operation,
                  ptr(data), static_cast<unsigned long>(size), static_cast<unsigned long>(width),
                  static_cast<unsigned long>(height), bits, end);
    BufferBundleEncoder encoder;
    bool built = encoder.digest(type, data, data != nullptr ? size : 0, width, height,
                                static_cast<unsigned int>(bits));
    // writeBuffer copies the bytes before returning, so the bundle may disappear with the local
    // encoder.
    return writeBuffer(operation, built, encoder.getBundle(), encoder.getBundleSize(), end);
}

bool CupsTrmxAdapter::declareBitmap(unsigned char* data, unsigned int size, unsigned int width,
                                    unsigned int height, int bits)
{
    return declareImage("declareBitmap", Bundle::BITMAP, data, size, width, height, bits);
}

// Returns the place for the pixels inside the writer's own buffer, which saves building and
// copying a second full image. The caller must fill all `size` bytes before declareNewFace, must
// not free the pointer, and must not use it after a flush, declareError or discardFace, as the
// space is then given out again.
unsigned char* CupsTrmxAdapter::reserveBitmap(unsigned int size, unsigned int width, unsigned int height,
                                              int bits)
{
    NuvLog::print(LOG_DEBUG_T, "[CupsTrmxAdapter::reserveBitmap] (sz:%lu w:%lu h:%lu bit:%d)",
                  static_cast<unsigned long>(size), static_cast<unsigned long>(width),
                  static_cast<unsigned long>(height), bits);
    // The bundle declareBitmap would build: length, type, the three words, the pixels.
    constexpr unsigned int kHead = 20;
    // The sum is made in 64 bits because it could wrap in 32: a size of 4,294,967,290 plus 20
    // would become 14 and seem to fit. Such a total is refused instead.
    const uint64_t total = uint64_t{kHead} + size;
    // A size of 0 yields null here, whereas declareBitmap hands an empty image to the encoder.
    unsigned char* bundle =
        size > 0 && total <= UINT32_MAX ? writer_->reserve(static_cast<unsigned int>(total)) : nullptr;
    if (bundle == nullptr) {
        NuvLog::print(LOG_WARNING_T, "[CupsTrmxAdapter::reserveBitmap] WARNING - (prt:%lx) - no room",
                      ptr(this));
        return nullptr;
    }
    // The length word includes the head itself: 1,975,104 bytes of pixels give 1,975,124. The head
    // is complete at this point even though the pixels are not, so a caller that gives up must
    // discard the face.
    util::putLe32(bundle, static_cast<uint32_t>(total));
    util::putLe32(bundle + 4, Bundle::BITMAP);
    util::putLe32(bundle + 8, width);
    util::putLe32(bundle + 12, height);
    util::putLe32(bundle + 16, static_cast<uint32_t>(bits));
    return bundle + kHead;
}

bool CupsTrmxAdapter::declareOverlay(unsigned char* data, unsigned int size, unsigned int width,
                                     unsigned int height, int bits)
{
    return declareImage("declareOverlay", Bundle::OVERLAY, data, size, width, height, bits);
}

bool CupsTrmxAdapter::declareBlack(unsigned char* data, unsigned int size, unsigned int width,
                                   unsigned int height, int bits)
{
    return declareImage("declareBlack", Bundle::BLACK, data, size, width, height, bits);
}

bool CupsTrmxAdapter::declareUv(unsigned char* data, unsigned int size, unsigned int width,
                                unsigned int height, int bits)
{
    // The line ending goes only into the log messages, not into the bundle.
    return declareImage("declareUv", Bundle::UV, data, size, width, height, bits, "\r\n");
}

bool CupsTrmxAdapter::declareMagneticData(unsigned char track, unsigned char* data, unsigned int size)
{
    NuvLog::print(LOG_DEBUG_T, "[CupsTrmxAdapter::declareMagneticData] (track:%d data:%lx sz:%lu)", track,
                  ptr(data), static_cast<unsigned long>(size));
    BufferBundleEncoder encoder;
    // The track number is handed to the encoder on its own, so `size` counts the track's data
    // alone.
    bool built = encoder.digest(Bundle::MAGNETIC_TRACK, track, data, data != nullptr ? size : 0);
    return writeBuffer("declareMagneticData", built, encoder.getBundle(), encoder.getBundleSize());
}

bool CupsTrmxAdapter::declarePassthrough(unsigned char* data, unsigned int size)
{
    NuvLog::print(LOG_DEBUG_T, "[CupsTrmxAdapter::declarePassthrough] (ptr:%lx sz:%lu)", ptr(data),
                  static_cast<unsigned long>(size));
    BufferBundleEncoder encoder;
    bool built = encoder.digest(Bundle::PASSTHROUGH, data, data != nullptr ? size : 0);
    return writeBuffer("declarePassthrough", built, encoder.getBundle(), encoder.getBundleSize());
}

bool CupsTrmxAdapter::declarePublicDevmode(unsigned char* data, unsigned int size)
{
    NuvLog::print(LOG_DEBUG_T, "[CupsTrmxAdapter::declarePublicDevmode] devmode: %lx", ptr(data));
    BufferBundleEncoder encoder;
    bool built = encoder.digest(Bundle::PUBLIC_DEV_MODE, data, data != nullptr ? size : 0);
    return writeBuffer("declarePublicDevmode", built, encoder.getBundle(), encoder.getBundleSize());
}

bool CupsTrmxAdapter::declareColorProfile(unsigned char* data, unsigned int size)
{
    NuvLog::print(LOG_DEBUG_T, "[CupsTrmxAdapter::declareColorProfile] buffer: %lx", ptr(data));
    BufferBundleEncoder encoder;
    bool built = encoder.digest(Bundle::COLOR_PROFILE, data, data != nullptr ? size : 0);
    return writeBuffer("declareColorProfile", built, encoder.getBundle(), encoder.getBundleSize());
}

bool CupsTrmxAdapter::declareDriverType(char* text, unsigned int length)
{
    NuvLog::print(LOG_DEBUG_T, "[CupsTrmxAdapter::declareDriverType] buffer: %lx", ptr(text));
    BufferBundleEncoder encoder;
    // The length comes from the caller, with no strlen, so a terminator is sent only if `length`
    // counts it.
    bool built = encoder.digest(Bundle::DRIVER_TYPE, reinterpret_cast<unsigned char*>(text),
                                text != nullptr ? length : 0);
    return writeBuffer("declareDriverType", built, encoder.getBundle(), encoder.getBundleSize());
}

bool CupsTrmxAdapter::declareError()
{
    // Emptying the buffer first drops the bundles of the unfinished face, so the error bundle
    // stands alone in it and does not compete with them for room. It is still only waiting
    // afterwards; declareNewFace has to send it.
    writer_->resetBuffer();
    BufferBundleEncoder encoder;
    bool built = encoder.digest(Bundle::ERROR, ERROR_BUNDLE, ERROR_BUNDLE_SIZE);
    return writeBuffer("declareError", built, encoder.getBundle(), encoder.getBundleSize());
}

bool CupsTrmxAdapter::declareNewFace()
{
    NuvLog::print(LOG_DEBUG_T, "[CupsTrmxAdapter::declareNewFace] - flush ptr:%lx", ptr(writer_));
    // False when nothing was waiting or the callback took only part. The buffer is empty after a
    // partial send too, so calling again does not resend the face.
    return writer_->flush();
}

void CupsTrmxAdapter::discardFace()
{
    // The callback is not called; the memory stays allocated and the next face starts at its
    // beginning.
    writer_->resetBuffer();
}

} // namespace driver::adapter
