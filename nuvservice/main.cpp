#include "ServiceEntry.h"

// The real slices register their builders with slice::SliceEntryPointFactory
// here as they are built; until a slice type has one, the service's start-up
// fails at that slice (exit code 70).
int main(int argc, char** argv)
{
    return runServiceEntry(argc, argv);
}
