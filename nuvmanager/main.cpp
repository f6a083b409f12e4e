/*
 * Hands the process arguments to ManagerEntry::run, whose result becomes the exit code.
 */
#include "ManagerEntry.h"

int main(int argc, char** argv)
{
    return ManagerEntry::run(argc, argv);
}
