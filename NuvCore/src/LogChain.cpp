#include "LogChain.h"

namespace nuvcore {

LogChain::LogChain()
    : splitter(new Poco::SplitterChannel), formatter(new Poco::PatternFormatter(kDefaultPattern)),
      formatting(new Poco::FormattingChannel(formatter, splitter))
{
    formatter->setProperty(Poco::PatternFormatter::PROP_TIMES, "local");
}

} // namespace nuvcore
