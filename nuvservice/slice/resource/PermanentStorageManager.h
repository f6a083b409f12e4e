#pragma once

#include "slice/resource/AbstractStorageManager.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace slice::resource {

// The storage of persistent resources, kept in one file of records in id
// order: the id and a line feed, the target and a line feed, the bundle as
// in a bundle stream (u32 little-endian payload size + 8, u32 little-endian
// type, the payload) and a line feed. Ids and targets end at their line
// feed, so a persistent id or target that holds one (or an empty id) is
// refused. The file is loaded by initialize and written by saveResources
// and by the destructor.
class PermanentStorageManager : public AbstractStorageManager
{
public:
    // Largest permanent resources file that is loaded; a larger one loads nothing.
    static constexpr std::uint64_t kMaxFileSize = std::uint64_t{1} << 30;

    // The parameters are not read.
    PermanentStorageManager(nuvcore::transversal::IProviderTransversalObject* provider,
                            const std::map<std::string, std::string>* parameters);
    // Saves (when it has a path), then frees the entries.
    ~PermanentStorageManager() override;

    // Keeps the path when one is given and loads its file (a missing or
    // unreadable file loads nothing); 0.
    int initialize(const std::string* path) override;
    // 1 also for an empty id or an id or target holding a line feed.
    int write(const std::string& target, const std::string& id, nuvcore::Bundle* bundle) override;
    // Writes every entry to a new file beside the storage path and renames
    // it over the path, creating missing folders; 1 (the old file left as it
    // was) when a folder, the file or a write fails, or without a path.
    int saveResources() override;

    // Stores the records of a file image: a line feed between records is
    // skipped, one in place of a record's id ends the load, as does a record
    // cut short or one whose length is below 8 or runs past the image's end
    // (logged; the records before it stay). A record whose id is stored
    // already is dropped. The number of records read.
    int load(const unsigned char* data, std::size_t size);
    // The file image of the stored entries, as saveResources writes it.
    std::string image() const;

private:
    // Hands the pieces of the file image to `sink` in order; false as soon
    // as the sink refuses one.
    bool writeImage(const std::function<bool(const void*, std::size_t)>& sink) const;
};

} // namespace slice::resource
