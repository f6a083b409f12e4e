#pragma once

#include <nuvservice/slice/ISliceEntryPoint.h>
#include <nuvtest/TestResourceStore.h>

#include <Poco/Any.h>

#include <istream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace nuvcore::transversal {
class IProviderTransversalObject;
}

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
//   throw <method>             that Push throws std::runtime_error
//   out <method> <form> [text] that Push writes an out-object of the form:
//                              text (the rest of the line, default "true"),
//                              emptytext (the empty text),
//                              list ["a","b"], emptylist, map {a:1,b:2}
//                              (or the pairs of the text "k=v,k2=v2"),
//                              map1 {k:[a,b]}, map2 {k:{a:1,b:2}}, map3
//                              {a:"1",b:empty}, map3bad {a:5 (an int)},
//                              bytes (a byte vector)
//   no-request-socket          the Server slice opens no request socket
//   printer <name> <id>        (Devices slice) a known printer: GetDeviceData
//                              (15) answers its device data with that "Id"
// Methods without a rule answer 0, except the Devices and Resource slices'
// own methods, which the slice's TestResourceStore answers (GetDeviceData of
// a known printer; bundles kept in memory). With an object provider every
// call's in-object is read through the object registry and described in calls()
// ("<method> <description>", see describe()) and in the log line. The Server slice also answers "ECHO.Echo"
// on the service's request socket while it exists, as the real one does, so
// that the service client sees the service running.
class TestSliceEntryPoint : public slice::ISliceEntryPoint
{
public:
    TestSliceEntryPoint(std::string sliceName, const std::string& scriptPath,
                        nuvcore::transversal::IProviderTransversalObject* provider = nullptr);
    // A slice with the rules of `rules` (the script's form, without the
    // slice name in front of each rule), for tests inside one process.
    static std::unique_ptr<TestSliceEntryPoint>
    withRules(std::string sliceName, const std::string& rules,
              nuvcore::transversal::IProviderTransversalObject* provider);
    ~TestSliceEntryPoint() override;

    int Push(nuvcore::slice::SliceMethodType method, const std::string& inObjectId,
             const std::string& outObjectId) override;
    void InterruptCommunication() override;
    int Initialize(interslice::com::IComProxy* proxy) override;
    int Push(const std::string& sliceName, nuvcore::slice::SliceMethodType method,
             const std::string& inObjectId, const std::string& outObjectId) override;

    // The script file inside NUVARA_ROOT.
    static std::string defaultScriptPath();
    // True when the script holds "<sliceName> <rule>".
    static bool scriptHas(const std::string& scriptPath, const std::string& sliceName,
                          const std::string& rule);

    // "<method> <in-object>" per inbound call, in order.
    std::vector<std::string> calls() const;
    // An in-object: "none" (empty), "text:<t>", "list:[a,b]", "map:{a=1,b=2}",
    // "map1:{k=[a,b]}", "map2:{k={a=1}}", a devices event "event:<type> <name>
    // {k=v,...}" (its type number, printer name and device data), "other".
    static std::string describe(const void* any);

private:
    TestSliceEntryPoint(std::string sliceName, std::istream& rules, bool prefixed,
                        nuvcore::transversal::IProviderTransversalObject* provider);
    void _readRule(std::istream& words);
    void _writeOut(int method, const std::string& outObjectId);

    // The Devices and Resource slices' own methods; -1 for a method they do
    // not answer themselves.
    int _answerOwnMethod(nuvcore::slice::SliceMethodType method, const std::string& inObjectId,
                         const std::string& outObjectId);

    TestResourceStore store_;

    std::string name_;
    bool failInitialize_ = false;
    bool probeBus_ = false;
    std::map<int, int> answers_;
    std::map<int, int> delaysMs_;
    std::map<int, bool> throws_;
    std::map<int, std::pair<std::string, std::string>> outs_;
    bool noRequestSocket_ = false;
    nuvcore::transversal::IProviderTransversalObject* provider_ = nullptr;
    mutable std::mutex callsLock_;
    std::vector<std::string> calls_;
    interslice::com::IComProxy* proxy_ = nullptr;
    std::unique_ptr<nuvtest::ServiceStandIn> requestSocket_;
};
