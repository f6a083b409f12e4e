#pragma once

// nuvsettings: reads and writes a printer's settings through the settings
// functions of the device library. Single-threaded; every line it prints
// ends with CR LF.

#include <nuvara/c/nuvara.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace nuvsettings {

// Action numbers of a run.
enum ActionType : int
{
    ACTION_NONE = 1,
    ACTION_GET = 3,
    ACTION_SET = 4,
    ACTION_HELP = 5,
    ACTION_VERSION = 6,
    ACTION_LIST_VALUES = 7,
    ACTION_LIST_KEYS = 8,
    ACTION_IMPORT = 9,
    ACTION_EXPORT = 10,
    ACTION_RESET = 12,
};

// One run, filled from the command line.
struct Action
{
    int action = ACTION_NONE;
    const char* program = "nuvsettings";
    std::string target;
    std::string printer;
    int connectors = 0;
    std::string file;
    bool driverMode = false;
    std::vector<std::string> keysToGet;
    std::vector<std::string> assignments;
    std::vector<std::string> binaryAssignments;
    std::vector<std::string> bitmapAssignments;
    nuvsettings_ctx* settings = nullptr;
    nuvara_ctx* context = nullptr;
};

// An operation of the action table: true for success.
using Operation = std::function<bool(Action&)>;

struct ActionEntry
{
    std::string name;
    Operation operation;
    int exitCode;
};

// The seven operations by action number, built at program start.
const std::map<int, ActionEntry>& actionTable();

// The connector mask of a "--devices-def" list: text from a ',' up to the
// next ';' is dropped, the rest split at ';' and each part's connector ORed.
int connectorsFromList(const std::string& list);

// Reads the arguments (argv[0] the program name) into an action, then falls
// back to ACTION_NONE when the action lacks what it needs.
Action parseArguments(int argc, char** argv);

// The exit status of one run for action.printer.
int runAction(Action& action);
// Every run of the command line: one printer, or each detected printer whose
// driver name is the target.
int runMain(Action& action);

// The operations.
bool getValues(Action& action);
bool setValues(Action& action);
bool enumerateValues(Action& action);
bool enumerateKeys(Action& action);
bool importSettings(Action& action);
bool exportSettings(Action& action);
bool resetSettings(Action& action);

// Output: the text and CR LF.
void printLine(std::FILE* stream, const std::string& text);
void printLine(const std::string& text);
void printVersion();
void printUsage(const char* program);

// The setting value of an assignment file, as Base64 text; false (and *why
// filled) when the file cannot be used. A binary file is taken whole; a
// bitmap becomes width, height and bits per pixel (32-bit little-endian
// each) followed by its pixel data.
bool binaryValue(const std::string& path, std::string* value, std::string* why);
bool bitmapValue(const std::string& path, std::string* value, std::string* why);
// The bitmap block of a file already in memory; false for bytes that are no
// bitmap of the accepted kinds.
bool bitmapBlock(const std::string& bytes, std::string* block, std::string* why);

} // namespace nuvsettings
