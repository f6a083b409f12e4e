// nuvtest_argv_echo [--linger] [--ignore-term] [--exit=N] OUT [ARG...]
// Writes every ARG, each followed by a NUL byte, into OUT; then exits with N
// or, with --linger, waits for a signal (with --ignore-term, for one other
// than SIGTERM). Tests run it to see exactly which arguments a program was
// started with.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

int main(int argc, char** argv)
{
    bool linger = false;
    bool ignoreTerm = false;
    int status = 0;
    int index = 1;
    for (; index < argc; ++index) {
        if (std::strcmp(argv[index], "--linger") == 0) {
            linger = true;
        } else if (std::strcmp(argv[index], "--ignore-term") == 0) {
            ignoreTerm = true;
        } else if (std::strncmp(argv[index], "--exit=", 7) == 0) {
            status = std::atoi(argv[index] + 7);
        } else {
            break;
        }
    }
    if (index >= argc) {
        std::fprintf(stderr, "usage: %s [--linger] [--ignore-term] [--exit=N] OUT [ARG...]\n", argv[0]);
        return 64;
    }
    if (ignoreTerm) {
        std::signal(SIGTERM, SIG_IGN);
    }
    const std::string out = argv[index++];
    const std::string temp = out + ".part";
    FILE* file = std::fopen(temp.c_str(), "wb");
    if (file == nullptr) {
        return 65;
    }
    for (; index < argc; ++index) {
        std::fwrite(argv[index], 1, std::strlen(argv[index]) + 1, file);
    }
    if (std::fclose(file) != 0 || std::rename(temp.c_str(), out.c_str()) != 0) {
        return 65;
    }
    if (linger) {
        for (;;) {
            pause();
        }
    }
    return status;
}
