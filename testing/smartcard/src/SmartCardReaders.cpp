#include <nuvtest/SmartCardReaders.h>

#include <nuvmanager/PortablePCSC.h>

#include <algorithm>
#include <mutex>
#include <set>

namespace nuvtest {

class SmartCardScript : public PortablePCSC::TestReaders
{
public:
    explicit SmartCardScript(std::vector<std::string> names) : names_(std::move(names)) {}

    PortablePCSC::ReaderList names() override { return names_; }

    bool connect(const std::string& readerName) override
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        connections_.push_back(readerName);
        const int number = static_cast<int>(connections_.size());
        return failing_.count(number) == 0 &&
               std::find(names_.begin(), names_.end(), readerName) != names_.end();
    }

    void failConnection(int number)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        failing_.insert(number);
    }

    std::vector<std::string> connections() const
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return connections_;
    }

private:
    const std::vector<std::string> names_;
    mutable std::mutex mutex_;
    std::set<int> failing_;
    std::vector<std::string> connections_;
};

SmartCardReaders::SmartCardReaders(std::vector<std::string> names)
    : script_(std::make_shared<SmartCardScript>(std::move(names)))
{
    PortablePCSC::setReadersForTests(script_);
}

SmartCardReaders::~SmartCardReaders()
{
    PortablePCSC::setReadersForTests(nullptr);
}

void SmartCardReaders::failConnection(int number)
{
    script_->failConnection(number);
}

std::vector<std::string> SmartCardReaders::connections() const
{
    return script_->connections();
}

} // namespace nuvtest
