#pragma once

#include "slice/ISliceEntryPoint.h"

#include <map>
#include <memory>
#include <string>

namespace nuvtest {
class ServiceStandIn;
}

// A scriptable stand-in for one slice of the service. It logs every call on
// the "NuvService" logger ("[TestSlice] [<slice name>] [<call> ...]") and
// follows the script file (one rule a line, "<slice name> <rule>"):
//   fail-initialize            Initialize answers 1
//   probe-bus                  Initialize first pushes method 0 to every slice
//                              name and logs "bus <name> <answer>"
//   answer <method> <code>     the inbound Push of that method answers <code>
//   delay <method> <ms>        that Push waits <ms> before it answers
// Methods without a rule answer 0. The Server slice also answers "ECHO.Echo"
// on the service's request socket while it exists, as the real one does, so
// that the service client sees the service running.
class TestSliceEntryPoint : public slice::ISliceEntryPoint
{
public:
    TestSliceEntryPoint(std::string sliceName, const std::string& scriptPath);
    ~TestSliceEntryPoint() override;

    int Push(nuvcore::slice::SliceMethodType method, const std::string& inObjectId,
             const std::string& outObjectId) override;
    void InterruptCommunication() override;
    int Initialize(interslice::com::IComProxy* proxy) override;
    int Push(const std::string& sliceName, nuvcore::slice::SliceMethodType method,
             const std::string& inObjectId, const std::string& outObjectId) override;

    // The script file inside NUVARA_ROOT.
    static std::string defaultScriptPath();

private:
    std::string name_;
    bool failInitialize_ = false;
    bool probeBus_ = false;
    std::map<int, int> answers_;
    std::map<int, int> delaysMs_;
    interslice::com::IComProxy* proxy_ = nullptr;
    std::unique_ptr<nuvtest::ServiceStandIn> requestSocket_;
};
