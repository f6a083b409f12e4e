#pragma once

namespace nuvprn::processor::raw::gprocessor::gammatable {

/// The built-in calibration table: 256 rows of cyan, magenta and yellow entries.
extern const unsigned char gammaArray1[256][3];

} // namespace nuvprn::processor::raw::gprocessor::gammatable
