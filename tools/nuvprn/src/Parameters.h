#pragma once

#include <string>

// The command line of nuvprn. Each argument is accepted when it begins with
// the option's text:
//   -d <family> -prn <prnFile>
//   -e <family> -bundle <bundleFile> -output <outputFile> [-default <file>]
//   -e <family> -options <optionsFile> -front <image> [-back <image>]
//      -output <outputFile> [-default <file>]
// with the family -mtar or -nuv.
struct Parameters
{
    enum Mode
    {
        DECODE = 0,
        ENCODE_BUNDLES = 1,
        ENCODE_IMAGES = 2,
    };
    Mode mode = DECODE;
    bool montaro = false;
    // The print file (decode), the bundle file or the options file.
    std::string input;
    std::string output;
    std::string front;
    std::string back;
    std::string defaultOptions;
};

// False for any other form or count (argc counts the program name).
bool getParameters(int argc, const char** argv, Parameters* parameters);

// The usage text, one puts per line.
void printUsage();
