/*
 * Starts the updater on the platform classes of the real system.
 */
#include "UpdaterPlatform.h"
#include "UpdaterProgram.h"

int main(int argc, char** argv)
{
    return updaterMain(argc, argv, UpdaterPlatform::system());
}
