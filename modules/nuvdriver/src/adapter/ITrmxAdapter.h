#pragma once

namespace driver::adapter {

inline constexpr unsigned char ERROR_BUNDLE[5] = {'E', 'R', 'R', 'O', 'R'};
inline constexpr unsigned int ERROR_BUNDLE_SIZE = 5;

// One declaration, one bundle. Each gives false when the bundle could not be
// built or the output buffer refused it; a declaration that has nothing to
// send (empty payload) gives true.
class ITrmxAdapter
{
public:
    virtual ~ITrmxAdapter() = default;
    virtual bool declareServerDefinition(char* text) = 0;
    virtual bool declareServerUniqueId(char* text) = 0;
    virtual bool declareOptions(unsigned char* data, unsigned int size) = 0;
    virtual bool declareBitmap(unsigned char* data, unsigned int size, unsigned int width,
                               unsigned int height, int bits) = 0;
    // A bitmap bundle of `size` pixel bytes (more than 0) whose pixels the
    // caller writes at the pointer given, before the face is sent or
    // discarded; null, and nothing taken, when the output buffer cannot hold it.
    virtual unsigned char* reserveBitmap(unsigned int size, unsigned int width, unsigned int height,
                                         int bits) = 0;
    virtual bool declareMagneticData(unsigned char track, unsigned char* data, unsigned int size) = 0;
    virtual bool declarePassthrough(unsigned char* data, unsigned int size) = 0;
    // Sends the face: true when every waiting byte reached the callback.
    virtual bool declareNewFace() = 0;
    virtual bool declarePublicDevmode(unsigned char* data, unsigned int size) = 0;
    virtual bool declareOverlay(unsigned char* data, unsigned int size, unsigned int width,
                                unsigned int height, int bits) = 0;
    virtual bool declareBlack(unsigned char* data, unsigned int size, unsigned int width, unsigned int height,
                              int bits) = 0;
    virtual bool declareUv(unsigned char* data, unsigned int size, unsigned int width, unsigned int height,
                           int bits) = 0;
    virtual bool declareColorProfile(unsigned char* data, unsigned int size) = 0;
    virtual bool declareDriverType(char* text, unsigned int length) = 0;
    virtual bool declareError() = 0;
    // Drops the bundles waiting for the current face.
    virtual void discardFace() = 0;
};

} // namespace driver::adapter
