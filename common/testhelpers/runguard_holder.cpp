// A second instance for the run guard's tests: takes a key, answers
// "run true" or "run false" for tryToRun(), then obeys its standard input
// line by line ("release", "try", "exit") until the end of it.
#include <nuvcommon/RunGuard.h>

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: runguard_holder <key>\n";
        return 2;
    }
    RunGuard guard(QString::fromUtf8(argv[1]));
    std::cout << "run " << (guard.tryToRun() ? "true" : "false") << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
        if (line == "release") {
            guard.release();
            std::cout << "released" << std::endl;
        } else if (line == "try") {
            std::cout << "run " << (guard.tryToRun() ? "true" : "false") << std::endl;
        } else if (line == "exit") {
            break;
        }
    }
    return 0;
}
