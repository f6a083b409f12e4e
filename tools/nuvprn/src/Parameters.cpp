/*
 * Turns the command line into a Parameters value by position: the first argument picks decode or
 * encode, the third picks the form, and the argument count decides which optional parts can be
 * present. The count is checked before the later arguments are read, and the caller's structure is
 * filled only when the whole line fits.
 */
#include "Parameters.h"

#include <cstdio>
#include <cstring>

namespace {

bool is(const char* argument, const char* option)
{
    // Compares only the option's length: "-nuvx" passes for "-nuv", but "-nu" does not, as its NUL
    // differs from the "v".
    return std::strncmp(argument, option, std::strlen(option)) == 0;
}

// The encode-from-images forms after "-e <family> -options <file>": the
// front image, then the back image and the output in either count.
bool imageForm(int count, const char** argv, Parameters* parameters)
{
    if (!is(argv[5], "-front")) {
        return false;
    }
    parameters->front = argv[6];
    int at = 7;
    // Ten arguments are ambiguous, with either -back or -default as the optional pair, so the
    // seventh decides; twelve must have both.
    if (count == 12 || (count == 10 && is(argv[7], "-back"))) {
        if (!is(argv[7], "-back")) {
            return false;
        }
        parameters->back = argv[8];
        at = 9;
    }
    if (!is(argv[at], "-output")) {
        return false;
    }
    parameters->output = argv[at + 1];
    // True only when a pair is left over: for 10 arguments without -back, at is 7 and 9 <= 10;
    // with -back, at is 9 and 11 > 10.
    if (at + 2 <= count) {
        if (!is(argv[at + 2], "-default")) {
            return false;
        }
        parameters->defaultOptions = argv[at + 3];
    }
    return true;
}

} // namespace

bool getParameters(int argc, const char** argv, Parameters* parameters)
{
    const int count = argc - 1;
    if (argv == nullptr || parameters == nullptr || count < 4) {
        return false;
    }
    // Filled in place of *parameters, which therefore keeps its old values on each failing return.
    Parameters read;
    if (!is(argv[2], "-mtar") && !is(argv[2], "-nuv")) {
        return false;
    }
    read.montaro = is(argv[2], "-mtar");
    read.input = argv[4];
    if (is(argv[1], "-d")) {
        if (count != 4 || !is(argv[3], "-prn")) {
            return false;
        }
        read.mode = Parameters::DECODE;
    } else if (is(argv[1], "-e") && is(argv[3], "-bundle")) {
        if ((count != 6 && count != 8) || !is(argv[5], "-output")) {
            return false;
        }
        read.mode = Parameters::ENCODE_BUNDLES;
        read.output = argv[6];
        if (count == 8) {
            if (!is(argv[7], "-default")) {
                return false;
            }
            read.defaultOptions = argv[8];
        }
    } else if (is(argv[1], "-e") && is(argv[3], "-options")) {
        if ((count != 8 && count != 10 && count != 12) || !imageForm(count, argv, &read)) {
            return false;
        }
        read.mode = Parameters::ENCODE_IMAGES;
    } else {
        return false;
    }
    *parameters = read;
    return true;
}

void printUsage()
{
    static const char* const kLines[] = {
        "\r\nUSAGE 1 : -d -printer -prn prnFile",
        "\r\nUSAGE 2 : -e -printer -bundle inputBundleFile -output outputPrnFile [-default "
        "defaultOptionsFile]\r",
        "\r\nUSAGE 3 : -e -printer -options optionsFile -front frontImage [-back backImage] -output "
        "outputPrnFile "
        "[-default defaultOptionsFile]\r",
        "\r\nParameters : \r",
        "\r\n-d : decode Prn\r",
        "\r\n-e : encode Prn\r",
        "\r\nprinter : printer family (mtar or nuv)\r",
        "\r\noptionals: -back and -default\r",
    };
    // puts adds the LF, so an entry ending in CR comes out as CR LF.
    for (const char* line : kLines) {
        std::puts(line);
    }
}
