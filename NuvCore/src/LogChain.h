#pragma once

#include <Poco/AutoPtr.h>
#include <Poco/FormattingChannel.h>
#include <Poco/PatternFormatter.h>
#include <Poco/SplitterChannel.h>

#include <mutex>

namespace nuvcore {

// The output chain of a root: one formatter in front of the list of outputs.
// A root and every logger that writes through it share one chain.
//
// The mutex serialises the writing of a line with every change made to the
// chain: formatter properties, outputs added or removed, and the level and
// channel of the Poco loggers attached to it. PatternFormatter rebuilds its
// parsed pattern in place, so a line formatted during setProperty("pattern")
// would read a half-built pattern.
struct LogChain
{
    static constexpr const char* kDefaultPattern = "%q>%d/%m-%H:%M:%S:%i>%[logger]> %t (%U:%u)";

    LogChain();

    std::mutex mutex;
    Poco::AutoPtr<Poco::SplitterChannel> splitter;
    Poco::AutoPtr<Poco::PatternFormatter> formatter;
    Poco::AutoPtr<Poco::FormattingChannel> formatting;
};

} // namespace nuvcore
