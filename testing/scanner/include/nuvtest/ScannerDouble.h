#pragma once

#include <nuvara/print/ScanSession.h>

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace nuvtest {

// What the scanner double does, shared by every session it makes (the device
// library makes a new session at each scan set-up). Any thread.
class ScannerScript
{
public:
    struct FirmwareUpdate
    {
        std::string path;
        // The file's bytes when the update was asked; empty when unreadable.
        std::string bytes;
    };

    // The card options a session held at an acquisition.
    struct CardOptions
    {
        int offset;
        int speed;
    };

    // The encoded images of each acquisition, front and back; an empty face
    // is an image of 0 bytes.
    void setImages(std::vector<char> front, std::vector<char> back);
    // Acquisition number `number` (from 1, over the double's lifetime) fails.
    void failAcquisition(int number);
    void setFirmwareVersion(std::string version);
    // What firmwareUpdate() answers (true by default).
    void setFirmwareUpdateResult(bool result);

    int sessions() const;
    int acquisitions() const; // asked, failed ones included
    std::vector<CardOptions> acquisitionOptions() const;
    std::vector<FirmwareUpdate> firmwareUpdates() const;

private:
    friend class ScannerSessionDouble;

    mutable std::mutex mutex_;
    std::vector<char> front_;
    std::vector<char> back_;
    std::set<int> failing_;
    std::string firmwareVersion_;
    bool firmwareResult_ = true;
    int sessions_ = 0;
    int acquisitions_ = 0;
    std::vector<CardOptions> options_;
    std::vector<FirmwareUpdate> updates_;
};

// While alive, every scan session that the device library builds for a
// printer whose status shows a scanner is a double following script(); the
// library's own sessions come back when it is destroyed. One at a time.
class ScannerDouble
{
public:
    ScannerDouble();
    ~ScannerDouble();
    ScannerDouble(const ScannerDouble&) = delete;
    ScannerDouble& operator=(const ScannerDouble&) = delete;

    ScannerScript& script() { return *script_; }

private:
    std::shared_ptr<ScannerScript> script_;
};

} // namespace nuvtest
