#pragma once

#include <nuvservice/slice/server/RequestSupervisorSource.h>
#include <nuvservice/slice/server/request/IRequestSupervisor.h>

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace nuvtest {

// What the request supervisor doubles of one source saw: how many were made
// and every request processed, in order. Any thread.
class RequestSupervisorRecord
{
public:
    void made()
    {
        std::lock_guard<std::mutex> guard(mutex_);
        ++made_;
    }
    void processed(std::string request)
    {
        std::lock_guard<std::mutex> guard(mutex_);
        processed_.push_back(std::move(request));
    }
    int madeCount() const
    {
        std::lock_guard<std::mutex> guard(mutex_);
        return made_;
    }
    std::vector<std::string> requests() const
    {
        std::lock_guard<std::mutex> guard(mutex_);
        return processed_;
    }

private:
    mutable std::mutex mutex_;
    int made_ = 0;
    std::vector<std::string> processed_;
};

// A request supervisor that frames as the service's JSON-RPC supervisor does
// (a "{" or "[" makes the type valid; a request ends where its braces
// balance, strings not excepted) and answers each request with its own text,
// so that a test sees exactly which bytes were taken as one request. Past
// `sizeCap` gathered bytes it is oversized, with the service's -32600 reply.
class RequestSupervisorDouble : public sliceServer::IRequestSupervisor
{
public:
    static constexpr std::size_t kDefaultSizeCap = 64u * 1024u * 1024u;
    static constexpr const char* kOversizedReply =
        R"({"error":"-32600","id":"","jsonrpc":"2.0","message":"(E) Invalid Request"})";

    RequestSupervisorDouble(std::shared_ptr<RequestSupervisorRecord> record, std::size_t sizeCap)
        : record_(std::move(record)), sizeCap_(sizeCap)
    {
        record_->made();
    }

    void PushData(const char* data, size_t length) override { data_.append(data, length); }
    const std::string& GetData() const override { return data_; }
    bool IsRpcRequestTypeValid() override { return data_.find_first_of("{[") != std::string::npos; }
    // The scan goes on where the previous call stopped.
    bool IsRpcRequestComplete(int* length) override
    {
        for (; scanned_ < data_.size(); ++scanned_) {
            if (data_[scanned_] == '{') {
                ++depth_;
            } else if (data_[scanned_] == '}') {
                if (depth_ == 1) {
                    *length = static_cast<int>(scanned_ + 1);
                    return true;
                }
                --depth_;
            }
        }
        return false;
    }
    void ProcessRpcRequest(int length, std::string* reply) override
    {
        *reply = data_.substr(0, static_cast<std::size_t>(length));
        record_->processed(*reply);
    }
    bool IsRequestOversized(std::string* reply) override
    {
        if (data_.size() <= sizeCap_)
            return false;
        *reply = kOversizedReply;
        return true;
    }
    std::string GetRemainder(int length) const override
    {
        return static_cast<std::size_t>(length) < data_.size()
                   ? data_.substr(static_cast<std::size_t>(length))
                   : std::string();
    }

private:
    std::shared_ptr<RequestSupervisorRecord> record_;
    std::size_t sizeCap_;
    std::string data_;
    std::size_t scanned_ = 0;
    int depth_ = 0;
};

// A source of echoing doubles that all report to `record`.
inline sliceServer::RequestSupervisorSource
echoSupervisors(std::shared_ptr<RequestSupervisorRecord> record,
                std::size_t sizeCap = RequestSupervisorDouble::kDefaultSizeCap)
{
    return [record, sizeCap](auto*, auto*, const std::map<std::string, std::string>&, bool) {
        return sliceServer::RequestSupervisorMaker(
            [record, sizeCap]() -> std::unique_ptr<sliceServer::IRequestSupervisor> {
                return std::make_unique<RequestSupervisorDouble>(record, sizeCap);
            });
    };
}

} // namespace nuvtest
