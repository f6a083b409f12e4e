/*
 * Implements the ITrmxAdapter declarations on top of a single OutputWriter, built around a write
 * callback and a buffer size. Bundles gather for the current face until declareNewFace() sends
 * them or discardFace() drops them, so the order of calls decides which face a bundle belongs to.
 * Pixels for reserveBitmap() must be in place before either call.
 */
#pragma once

#include "adapter/ITrmxAdapter.h"
#include "writer/OutputWriter.h"

#include <memory>

namespace driver::adapter {

class CupsTrmxAdapter : public ITrmxAdapter
{
public:
    CupsTrmxAdapter(writer::WriteCallback writer, unsigned int bufferSize);
    ~CupsTrmxAdapter() override;
    // A member-wise copy would leave two adapters holding the same writer_ pointer. Deleting the
    // copy operations also keeps the compiler from declaring moves.
    CupsTrmxAdapter(const CupsTrmxAdapter&) = delete;
    CupsTrmxAdapter& operator=(const CupsTrmxAdapter&) = delete;

    bool declareServerDefinition(char* text) override;
    bool declareServerUniqueId(char* text) override;
    bool declareOptions(unsigned char* data, unsigned int size) override;
    bool declareBitmap(unsigned char* data, unsigned int size, unsigned int width, unsigned int height,
                       int bits) override;
    unsigned char* reserveBitmap(unsigned int size, unsigned int width, unsigned int height,
                                 int bits) override;
    bool declareMagneticData(unsigned char track, unsigned char* data, unsigned int size) override;
    bool declarePassthrough(unsigned char* data, unsigned int size) override;
    bool declareNewFace() override;
    bool declarePublicDevmode(unsigned char* data, unsigned int size) override;
    bool declareOverlay(unsigned char* data, unsigned int size, unsigned int width, unsigned int height,
                        int bits) override;
    bool declareBlack(unsigned char* data, unsigned int size, unsigned int width, unsigned int height,
                      int bits) override;
    bool declareUv(unsigned char* data, unsigned int size, unsigned int width, unsigned int height,
                   int bits) override;
    bool declareColorProfile(unsigned char* data, unsigned int size) override;
    bool declareDriverType(char* text, unsigned int length) override;
    bool declareError() override;
    void discardFace() override;

    // Needs a non-null writer_; the caller gets a reference to the adapter's own writer, not a
    // copy.
    writer::OutputWriter& outputWriter() { return *writer_; }

private:
    bool writeBuffer(const char* operation, bool built, const unsigned char* bundle, unsigned int size,
                     const char* end = "");
    // The bundle type is an argument, so one helper can serve image kinds that share the same
    // size, dimensions and depth parameters.
    bool declareImage(const char* operation, unsigned int type, unsigned char* data, unsigned int size,
                      unsigned int width, unsigned int height, int bits, const char* end = "");

    writer::OutputWriter* writer_;
};

} // namespace driver::adapter
