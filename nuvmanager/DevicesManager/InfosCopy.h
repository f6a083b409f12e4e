#pragma once

// Takes `theirs` into `mine` when they differ; answers whether it did. The
// comparison comes first so that an unchanged result costs no copy.
template <typename T>
bool takeIfDifferent(T& mine, const T& theirs)
{
    if (mine == theirs) {
        return false;
    }
    mine = theirs;
    return true;
}
