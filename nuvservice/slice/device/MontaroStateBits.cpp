/*
 * Maps single bits of a Montaro status block to device statuses and to installed options, using
 * two fixed tables of byte index and mask. AddStates() and OptionPresent() read the block through
 * the same bounds-checked test, so a missing or short block yields cleared bits, not an error.
 */
#include <nuvservice/slice/device/MontaroStateBits.h>

#include "slice/device/DeviceStatus.h"

namespace slice::device {

namespace {

// The order of the tests matters: the byte is read only after null and the size are ruled out.
// With a size of 7, whatever is in byte 7 counts as clear.
bool bitSet(const std::uint8_t* block, std::size_t size, std::size_t byte, std::uint8_t mask)
{
    return block != nullptr && byte < size && (block[byte] & mask) != 0;
}

} // namespace

const std::vector<MontaroStateBits::Bit>& MontaroStateBits::States()
{
    // A row is the status value, the byte and the mask: {236, 1, 0x20} raises status 236 when byte
    // 1 has bit 0x20.
    static const std::vector<Bit> states = {
        {204, 1, 0x01}, {206, 1, 0x02}, {207, 1, 0x04}, {229, 1, 0x08}, {231, 1, 0x10}, {236, 1, 0x20},
        {238, 1, 0x40}, {260, 1, 0x80}, {295, 2, 0x01}, {296, 2, 0x02}, {297, 2, 0x04}, {298, 2, 0x08},
        {299, 2, 0x10}, {300, 2, 0x20}, {301, 2, 0x40}, {302, 2, 0x80}, {303, 3, 0x01}, {304, 3, 0x02},
        {305, 3, 0x04}, {306, 3, 0x08}, {307, 3, 0x10}, {308, 3, 0x20}, {309, 3, 0x40}, {310, 3, 0x80},
        {311, 4, 0x01}, {312, 4, 0x02}, {313, 4, 0x04}, {314, 4, 0x08}, {315, 4, 0x10}, {316, 4, 0x20},
        {344, 4, 0x40}, {345, 4, 0x80}, {13, 5, 0x01},  {14, 5, 0x02},  {15, 5, 0x04},  {16, 5, 0x08},
        {17, 5, 0x10},  {18, 5, 0x20},  {19, 5, 0x40},  {20, 5, 0x80},  {21, 6, 0x01},  {22, 6, 0x02},
        {23, 6, 0x04},  {24, 6, 0x08},  {25, 6, 0x10},  {26, 6, 0x20},  {27, 6, 0x40},  {28, 6, 0x80},
        {29, 7, 0x01},  {30, 7, 0x02},  {31, 7, 0x04},  {32, 7, 0x08},  {33, 7, 0x10},
    };
    return states;
}

const std::vector<MontaroStateBits::OptionBit>& MontaroStateBits::Options()
{
    // These share byte 7 with the last states: a value of 0x28 there means status 32 (0x08) and a
    // laminator (0x20).
    static const std::vector<OptionBit> options = {
        {"Laminator", 7, 0x20},
        {"ISOMagEncoder", 7, 0x40},
        {"JIS2MagEncoder", 7, 0x80},
    };
    return options;
}

void MontaroStateBits::AddStates(const std::uint8_t* block, std::size_t size, StatusMap& map)
{
    for (const Bit& bit : States()) {
        const auto status = static_cast<nuvcore::type::DeviceStatusEnum>(bit.value);
        auto* entry = new DeviceStatus(status, bitSet(block, size, bit.byte, bit.mask));
        auto [place, inserted] = map.emplace(status, entry);
        // emplace() leaves an existing entry alone, so the old object, which the map owns, is
        // deleted and replaced; the block's state wins.
        if (!inserted) {
            delete place->second;
            place->second = entry;
        }
    }
}

bool MontaroStateBits::OptionPresent(const std::uint8_t* block, std::size_t size, const std::string& name,
                                     bool* present)
{
    for (const OptionBit& option : Options()) {
        if (name == option.name) {
            // Left untouched for an unknown name; the return value tells whether the name is
            // known, not whether the option is fitted.
            if (present != nullptr)
                *present = bitSet(block, size, option.byte, option.mask);
            return true;
        }
    }
    return false;
}

} // namespace slice::device
