#pragma once

// A scan session whose scanner is a script: the scan service's tests make it
// the session of every printer (ScanManager::SetSessionFactory) and read
// what the service asked of the scanner from the script, which outlives the
// sessions it serves. Sessions stand on a model-only connection: nothing
// reaches a printer.

#include <nuvara/com/NuvConnection.h>
#include <nuvara/com/io/NuvModelConnectionIo.h>
#include <nuvara/print/ScanSession.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace nuvtest {

// What the scanner answers and what it was asked. Shared by the sessions
// and the test; every member is read and written under `lock`.
struct ScanScript
{
    std::mutex lock;
    // Answers.
    std::string version = "SCAN-FW 1.0";
    bool firmwareAccepted = true;
    // The bytes of the reply to every command, or a failure code of 0 or less.
    std::string reply;
    int replyCode = 1; // > 0: answer `reply`
    bool acquisitionAccepted = true;
    std::map<nuvara_scan_image_e, std::vector<char>> images;
    // Called (without the lock) inside sendCommand before it answers.
    std::function<void()> duringCommand;

    // Record.
    std::vector<std::string> commands;
    std::vector<std::string> firmwarePaths;
    int acquisitions = 0;
    int sessionsMade = 0;
    int sessionsAlive = 0;
    std::map<nuvara_scan_opt_e, int> optionsAtLastAcquisition;
};

// The connection a session stands on, made before the session.
struct ModelOnlyConnection
{
    nuvara::NuvConnection modelConnection{std::make_unique<nuvara::NuvModelConnectionIo>("model://Corvel 2")};
};

class TestScanSession : private ModelOnlyConnection, public nuvara::ScanSession
{
public:
    explicit TestScanSession(std::shared_ptr<ScanScript> script)
        : nuvara::ScanSession(modelConnection), script_(std::move(script))
    {
        std::lock_guard<std::mutex> hold(script_->lock);
        ++script_->sessionsMade;
        ++script_->sessionsAlive;
    }
    ~TestScanSession() override
    {
        std::lock_guard<std::mutex> hold(script_->lock);
        --script_->sessionsAlive;
    }

    std::string firmwareVersion() const override
    {
        std::lock_guard<std::mutex> hold(script_->lock);
        return script_->version;
    }
    bool firmwareUpdate(const std::string& path) override
    {
        std::lock_guard<std::mutex> hold(script_->lock);
        script_->firmwarePaths.push_back(path);
        return script_->firmwareAccepted;
    }
    using nuvara::ScanSession::sendCommand;
    int sendCommand(const char* command, std::size_t commandSize, char* reply, std::size_t replyMax) override
    {
        std::function<void()> during;
        {
            std::lock_guard<std::mutex> hold(script_->lock);
            script_->commands.emplace_back(command, commandSize);
            during = script_->duringCommand;
        }
        if (during)
            during();
        std::lock_guard<std::mutex> hold(script_->lock);
        if (script_->replyCode <= 0)
            return script_->replyCode;
        const std::size_t count = std::min(script_->reply.size(), replyMax - 1);
        std::memcpy(reply, script_->reply.data(), count);
        reply[count] = '\0';
        return static_cast<int>(count);
    }
    bool acquireImage() override
    {
        std::lock_guard<std::mutex> hold(script_->lock);
        ++script_->acquisitions;
        script_->optionsAtLastAcquisition = options();
        if (!script_->acquisitionAccepted)
            return false;
        for (const auto& [kind, bytes] : script_->images)
            setImage(kind, bytes);
        return true;
    }

private:
    std::shared_ptr<ScanScript> script_;
};

} // namespace nuvtest
