#pragma once

#include <nuvcore/type/DeviceStatusEnum.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace nuvcore::device {
class IDeviceStatus;
}

namespace slice::device {

// Where a Montaro printer's status block (the 60 bytes of its 'T' request)
// carries the device states and options the job monitor reads and no
// printer record names: one bit each, in bytes 1 to 40 and 42 to 59, which
// nothing else decodes. Every Montaro status map holds every state of the
// table, raised or not.
class MontaroStateBits
{
public:
    struct Bit
    {
        int value; // the DeviceStatusEnum number
        std::size_t byte;
        std::uint8_t mask;
    };
    struct OptionBit
    {
        const char* name;
        std::size_t byte;
        std::uint8_t mask;
    };
    using StatusMap = std::map<nuvcore::type::DeviceStatusEnum, nuvcore::device::IDeviceStatus*>;

    static constexpr std::size_t kBlockSize = 60;
    using Block = std::array<std::uint8_t, kBlockSize>;

    static const std::vector<Bit>& States();
    static const std::vector<OptionBit>& Options();

    // Puts every state of the table into `map` (replacing an entry it held),
    // raised when its bit is set in the `size` bytes of `block`; a bit past
    // them reads as not raised. The caller owns the new entries.
    static void AddStates(const std::uint8_t* block, std::size_t size, StatusMap& map);
    // False for a name the table does not hold; otherwise true, *present
    // telling whether the option's bit is set.
    static bool OptionPresent(const std::uint8_t* block, std::size_t size, const std::string& name,
                              bool* present);
};

} // namespace slice::device
