// A second instance for the run guard's tests: takes a key, answers
// "run true" or "run false" for tryToRun() ("run false: " and the guard's
// error when the lock file could not be used), then obeys its standard input
// line by line ("release", "try", "exit") until the end of it.
#include <nuvcommon/RunGuard.h>

#include <iostream>
#include <string>

namespace {

void tryToRun(RunGuard& guard)
{
    const bool running = guard.tryToRun();
    std::cout << "run " << (running ? "true" : "false");
    if (!guard.errorString().isEmpty()) {
        std::cout << ": " << guard.errorString().toStdString();
    }
    std::cout << std::endl;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: runguard_holder <key>\n";
        return 2;
    }
    RunGuard guard(QString::fromUtf8(argv[1]));
    tryToRun(guard);
    for (std::string line; std::getline(std::cin, line);) {
        if (line == "release") {
            guard.release();
            std::cout << "released" << std::endl;
        } else if (line == "try") {
            tryToRun(guard);
        } else if (line == "exit") {
            break;
        }
    }
    return 0;
}
