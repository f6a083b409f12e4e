// Writes, one a line, whether this process runs in each group its arguments
// name ("1" or "0"), then whether it may use the suite.

#include "ManagerEntry.h"

#include <cstdio>

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        std::printf("%d\n", ManagerEntry::isInGroup(argv[i]) ? 1 : 0);
    }
    std::printf("%d\n", ManagerEntry::mayUseTheSuite() ? 1 : 0);
    return 0;
}
