#include <nuvtest/ScannerDouble.h>

#include <fstream>
#include <iterator>

namespace nuvtest {

// A session of the double: the script's images for each acquisition.
class ScannerSessionDouble : public nuvara::ScanSession
{
public:
    ScannerSessionDouble(nuvara::Connection& connection, std::shared_ptr<ScannerScript> script)
        : ScanSession(connection), script_(std::move(script))
    {
        const std::lock_guard<std::mutex> lock(script_->mutex_);
        ++script_->sessions_;
    }

    std::string firmwareVersion() const override
    {
        const std::lock_guard<std::mutex> lock(script_->mutex_);
        return script_->firmwareVersion_;
    }

    bool firmwareUpdate(const std::string& path) override
    {
        std::ifstream file(path, std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(file), {});
        const std::lock_guard<std::mutex> lock(script_->mutex_);
        script_->updates_.push_back({path, std::move(bytes)});
        return script_->firmwareResult_;
    }

    using ScanSession::sendCommand;
    int sendCommand(const char*, std::size_t, char*, std::size_t) override { return -1; }

    bool acquireImage() override
    {
        std::vector<char> front;
        std::vector<char> back;
        {
            const std::lock_guard<std::mutex> lock(script_->mutex_);
            script_->options_.push_back(
                {option(NUVARA_SCAN_OPT_CARD_OFFSET), option(NUVARA_SCAN_OPT_CARD_SPEED)});
            if (script_->failing_.count(++script_->acquisitions_) != 0) {
                return false;
            }
            front = script_->front_;
            back = script_->back_;
        }
        setImage(NUVARA_SCAN_IMAGE_TOP, std::move(front));
        setImage(NUVARA_SCAN_IMAGE_BOTTOM, std::move(back));
        return true;
    }

private:
    std::shared_ptr<ScannerScript> script_;
};

void ScannerScript::setImages(std::vector<char> front, std::vector<char> back)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    front_ = std::move(front);
    back_ = std::move(back);
}

void ScannerScript::failAcquisition(int number)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    failing_.insert(number);
}

void ScannerScript::setFirmwareVersion(std::string version)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    firmwareVersion_ = std::move(version);
}

void ScannerScript::setFirmwareUpdateResult(bool result)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    firmwareResult_ = result;
}

int ScannerScript::sessions() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return sessions_;
}

int ScannerScript::acquisitions() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return acquisitions_;
}

std::vector<ScannerScript::CardOptions> ScannerScript::acquisitionOptions() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return options_;
}

std::vector<ScannerScript::FirmwareUpdate> ScannerScript::firmwareUpdates() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return updates_;
}

ScannerDouble::ScannerDouble() : script_(std::make_shared<ScannerScript>())
{
    nuvara::ScanSession::setMakerForTests([script = script_](nuvara::Connection& connection) {
        return std::unique_ptr<nuvara::ScanSession>(
            std::make_unique<ScannerSessionDouble>(connection, script));
    });
}

ScannerDouble::~ScannerDouble()
{
    nuvara::ScanSession::setMakerForTests({});
}

} // namespace nuvtest
