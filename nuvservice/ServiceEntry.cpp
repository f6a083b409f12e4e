/*
 * Starts the service process: puts the command line into an order the option parser accepts, then
 * runs one TRMXService on it. The running-in-service flag and the brand of the shared client are
 * set first, because the start, stop and restart commands go through that client. The option set
 * comes from TRMXService itself, so both sides agree on which options take a value.
 */
#include <nuvservice/ServiceEntry.h>

#include "TRMXService.h"
#include <nuvara/com/Brand.h>
#include <nuvara/com/NuvService.h>
#include <nuvara/com/usb/NuvServiceFlag.h>

#include <Poco/Exception.h>
#include <Poco/Util/OptionSet.h>

#include <cctype>
#include <iostream>
#include <string>
#include <vector>

namespace {

// "-1": the level of set-log-level, which may be negative, not an option.
bool isNegativeNumber(const std::string& argument)
{
    // The size check comes first, so a lone "-" is never read past its end; "-1" passes, "-f" and
    // "--" do not.
    return argument.size() > 1 && argument[0] == '-' &&
           std::isdigit(static_cast<unsigned char>(argument[1])) != 0;
}

// Whether an option argument needs the next argument as its value
// ("--config FILE", "-f FILE"; not "--config=FILE" nor "-fFILE"). An unknown
// or ambiguous option needs none: the framework reports it.
bool takesNextArgument(const Poco::Util::OptionSet& options, const std::string& argument)
{
    try {
        if (argument.compare(0, 2, "--") == 0) {
            const std::string name = argument.substr(2);
            // A ':' or '=' means the value is already attached. The lookup by long name also takes
            // an unambiguous abbreviation.
            return name.find_first_of(":=") == std::string::npos &&
                   options.getOption(name, false).argumentRequired();
        }
        return argument.size() == 2 && options.getOption(argument.substr(1), true).argumentRequired();
    } catch (const Poco::Exception&) {
        return false;
    }
}

} // namespace

// Options first, then "--", then everything else: "svc set-log-level -1 --console" becomes "svc
// --console -- set-log-level -1". The "--" keeps the parser from reading "-1" as an option.
// Relative order inside each group is kept.
std::vector<std::string> orderServiceArguments(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return arguments;
    Poco::Util::OptionSet options;
    TRMXService::defineServiceOptions(options);
    std::vector<std::string> ordered{arguments[0]};
    std::vector<std::string> plain;
    bool onlyPlain = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (onlyPlain || argument.size() < 2 || argument[0] != '-' || isNegativeNumber(argument)) {
            plain.push_back(argument);
        } else if (argument == "--") {
            onlyPlain = true;
        } else {
            ordered.push_back(argument);
            if (takesNextArgument(options, argument)) {
                // Its value missing: left as given, for the framework to report.
                if (i + 1 == arguments.size())
                    return arguments;
                // The value is taken whatever it looks like, and advancing i keeps the loop from
                // sorting it a second time.
                ordered.push_back(arguments[++i]);
            }
        }
    }
    if (!plain.empty()) {
        ordered.emplace_back("--");
        ordered.insert(ordered.end(), plain.begin(), plain.end());
    }
    return ordered;
}

int runServiceEntry(int argc, char** argv)
{
    _nuvara_is_running_in_nuvservice = true;
    nuvara::NuvService::getSharedInstance()->initFromBrand(
        nuvara::Brand(static_cast<nuvara::Brand::Name>(3)));
    std::vector<std::string> arguments = orderServiceArguments(std::vector<std::string>(argv, argv + argc));
    std::vector<char*> args;
    for (std::string& argument : arguments)
        args.push_back(argument.data());
    // The pointers lead into the strings of arguments, which must stay unchanged until run
    // returns. The closing null mirrors argv and is not counted in the size passed on.
    args.push_back(nullptr);
    try {
        TRMXService service;
        return service.run(static_cast<int>(args.size()) - 1, args.data());
    } catch (const Poco::Exception& error) {
        std::cerr << error.displayText() << std::endl;
        return TRMXService::kExitStartupFailed;
    }
}
