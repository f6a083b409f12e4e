/*
 * Turns a bundle's payload into a list of rectangles, making one GRect per record and leaving
 * StdLGRect::Add to decide whether it joins an earlier band.
 */
#include "rectangle/RectangleBundleCodec.h"

#include <nuvcore/bundle/BundleRecord.h>

#include <cstdint>

namespace nuvprn::processor::raw::graphic::rectangle {

StdLGRect* RectangleBundleCodec::decode(bundle::Bundle* bundle)
{
    if (bundle == nullptr || bundle->getSize() % kRecordSize != 0 || bundle->getBuffer() == nullptr) {
        return nullptr;
    }
    const unsigned char* payload = bundle->getBuffer();
    auto* list = new StdLGRect();
    // A 40-byte payload gives records at offsets 0 and 20; a size of 0 with a buffer gives an
    // empty list, not null.
    for (unsigned offset = 0; offset < bundle->getSize(); offset += kRecordSize) {
        std::int32_t values[5];
        for (int i = 0; i < 5; ++i) {
            values[i] = static_cast<std::int32_t>(
                nuvcore::BundleRecord::readLittleEndian32(payload + offset + 4 * i));
        }
        list->Add(new GRect(values[0], values[1], values[2], values[3], 0, values[4]));
    }
    return list;
}

} // namespace nuvprn::processor::raw::graphic::rectangle
