#pragma once

#include "print/PrnFile.h"

namespace nuvara {

// The print file of the standard family: escape-framed commands, tags and
// binary sections, read item by item.
class NuvPrnFile : public PrnFile
{
public:
    // The next item: a command (tag null) from ESC through CR, the payload of
    // a binary section (tag null), or another tag (data null). False at the
    // end or at anything that is none of these.
    bool parse(char** tag, char** data, unsigned long* length) const override;
    // Offset of the last ESC "Pcla;0" CR of the file, or -1.
    int indexOfPcla0() const override;

private:
    mutable unsigned long cursor_ = 0;
};

// The print file of the Montaro family: "D," declarations and "B," blocks.
class MtarPrnFile : public PrnFile
{
public:
    // The next item: a declaration (data null) or a binary block
    // (declaration null, a leading "Db?," dropped). False at the end or at
    // anything that is neither.
    bool parse(char** declaration, char** data, unsigned long* length) const override;

private:
    mutable unsigned long cursor_ = 0;
};

} // namespace nuvara
