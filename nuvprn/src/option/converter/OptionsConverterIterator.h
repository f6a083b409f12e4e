#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// The feature converters in the order they run. Later converters read what
// earlier ones set (model group, ribbon code, printing mode, duplex and
// blank-panel keys), so the order is binding.
class OptionsConverterIterator
{
public:
    using Converter = void (*)(OptionsConverterData*);
    static constexpr int kCount = 63;
    static const Converter mapping[kCount];
};

} // namespace nuvprn::processor::raw::option::converter
