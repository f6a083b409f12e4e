#pragma once

#include <string>

namespace nuvara {

// Replaces a file of a configuration folder as one step: the content goes to
// a hidden temporary file beside it, which is flushed to disk and renamed
// over the file, so readers in other processes meet the old or the new
// content, never a mix. The new file keeps the group, mode and access list
// of the file it replaces, or takes the folder's group, mode 0660 and no
// extra access entry when there was none. Blocks on the disk; never throws.
class AtomicFileWriter
{
public:
    AtomicFileWriter() = delete;

    // False, with an error line naming the path, when any step fails; the
    // file then holds its old content and no temporary file is left.
    static bool Replace(const std::string& path, const std::string& content);
};

} // namespace nuvara
