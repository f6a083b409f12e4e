/*
 * Passes the arguments on; the result becomes the exit code.
 */
#include "PermissionsProgram.h"

int main(int argc, char** argv)
{
    return PermissionsProgram::run(argc, argv);
}
