/*
 * Resolves group names to ids and chooses between "_lp" and "lp" as the printing group.
 */
#include <nuvara/utils/PrintingGroup.h>

#include <cerrno>
#include <grp.h>
#include <unistd.h>
#include <vector>

namespace nuvara {

namespace {

// Group entries bigger than this are refused rather than grown into.
constexpr std::size_t kMaxGroupEntryBytes = 1u << 20;

} // namespace

// gid changes only on Found.
PrintingGroup::Lookup PrintingGroup::lookUp(const std::string& group, gid_t& gid, int& error)
{
    long suggested = ::sysconf(_SC_GETGR_R_SIZE_MAX);
    std::vector<char> storage(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    for (;;) {
        struct group entry;
        struct group* found = nullptr;
        error = ::getgrnam_r(group.c_str(), &entry, storage.data(), storage.size(), &found);
        // Too small a buffer is doubled and tried again: 16384 reaches the limit of 1048576 after
        // six rounds, and a further ERANGE ends as Failed.
        if (error == ERANGE && storage.size() < kMaxGroupEntryBytes) {
            storage.resize(storage.size() * 2);
            continue;
        }
        if (error != 0)
            return Lookup::Failed;
        if (found == nullptr)
            return Lookup::Missing;
        gid = found->gr_gid;
        return Lookup::Found;
    }
}

std::string PrintingGroup::name()
{
    gid_t gid = 0;
    int error = 0;
    // A failed lookup also settles on "_lp"; "lp" is tried only when "_lp" is known to be missing.
    if (lookUp("_lp", gid, error) != Lookup::Missing)
        return "_lp";
    if (lookUp("lp", gid, error) == Lookup::Found)
        return "lp";
    return "_lp";
}

} // namespace nuvara
