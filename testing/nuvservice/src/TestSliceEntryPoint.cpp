/*
 * Plays one slice of the service according to script rules. The constructors feed each rule line
 * to _readRule(), which fills the tables that inbound Push() later consults by method number. Such
 * a Push records and logs the call, waits, throws, writes an out-object and then picks its code,
 * in that order, with the resource store answering where no rule does. Initialize() must succeed
 * before the outbound Push() can reach other slices, because it stores the proxy. calls_ is
 * guarded by callsLock_, while the rule tables are filled during construction and then just read.
 */
#include <nuvtest/TestSliceEntryPoint.h>

#include <nuvcore/IObjectManager.h>
#include <nuvcore/Log.h>
#include <nuvcore/SystemPaths.h>
#include <nuvcore/bundle/Bundle.h>
#include <nuvcore/slice/SlicesResource_BaseObject.h>
#include <nuvcore/slice/SlicesResource_WriteObject.h>
#include <nuvcore/transversal/IProviderTransversalObject.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>
#include <nuvcore/type/dictionary/StringStringDictionaryIterator.h>
#include <nuvservice/interslice/com/IComProxy.h>
#include <nuvservice/slice/devices/event/DevicesEvent.h>

#include <nuvtest/ServiceStandIn.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

void logCall(const std::string& slice, const std::string& call)
{
    nuvcore::LogMessage("NuvService", Poco::Message::PRIO_INFORMATION, __FILE__, __LINE__)
        .log("[TestSlice] [%s] [%s]", slice, call);
}

// Rule values are small numbers; anything else in the script is ignored.
constexpr int kMaxRuleValue = 600000;

} // namespace

std::string TestSliceEntryPoint::defaultScriptPath()
{
    return nuvcore::SystemPaths::resolve("/opt/nuvara/etc", "nuvservice-testslices.script");
}

bool TestSliceEntryPoint::scriptHas(const std::string& scriptPath, const std::string& sliceName,
                                    const std::string& rule)
{
    // A script that cannot be opened yields no lines, so the answer is false.
    std::ifstream script(scriptPath);
    std::string line;
    while (std::getline(script, line)) {
        std::istringstream words(line);
        std::string slice, word;
        // Compares just the first word of the rule: "DeviceSlice add p managed" matches the rule
        // "add", whatever its arguments are.
        if ((words >> slice >> word) && slice == sliceName && word == rule)
            return true;
    }
    return false;
}

TestSliceEntryPoint::TestSliceEntryPoint(std::string sliceName, const std::string& scriptPath,
                                         nuvcore::transversal::IProviderTransversalObject* provider)
    : name_(std::move(sliceName)), provider_(provider)
{
    std::ifstream script(scriptPath);
    std::string line;
    while (std::getline(script, line)) {
        std::istringstream words(line);
        std::string slice;
        // Reading the slice name moves the stream on to the rule word, which is where _readRule()
        // expects it.
        if ((words >> slice) && slice == name_)
            _readRule(words);
    }
    logCall(name_, "created");
}

TestSliceEntryPoint::TestSliceEntryPoint(std::string sliceName, std::istream& rules, bool,
                                         nuvcore::transversal::IProviderTransversalObject* provider)
    : name_(std::move(sliceName)), provider_(provider)
{
    std::string line;
    while (std::getline(rules, line)) {
        std::istringstream words(line);
        _readRule(words);
    }
    logCall(name_, "created");
}

std::unique_ptr<TestSliceEntryPoint>
TestSliceEntryPoint::withRules(std::string sliceName, const std::string& rules,
                               nuvcore::transversal::IProviderTransversalObject* provider)
{
    // The stream may be local because the constructor reads it to the end and keeps no reference
    // to it.
    std::istringstream lines(rules);
    return std::unique_ptr<TestSliceEntryPoint>(
        new TestSliceEntryPoint(std::move(sliceName), lines, false, provider));
}

// Expects the stream at the rule word. An incomplete rule is dropped without an error, and a
// repeated rule for the same method replaces the earlier one.
void TestSliceEntryPoint::_readRule(std::istream& words)
{
    std::string rule;
    int method = 0, value = 0;
    if (!(words >> rule))
        return;
    if (rule == "fail-initialize") {
        failInitialize_ = true;
    } else if (rule == "probe-bus") {
        probeBus_ = true;
    } else if (rule == "printer") {
        std::string printer, id;
        if (words >> printer >> id)
            store_.addPrinter(printer, id);
    } else if (rule == "no-request-socket") {
        noRequestSocket_ = true;
    } else if (rule == "throw") {
        if (words >> method)
            throws_[method] = true;
    } else if (rule == "out") {
        std::string form, text;
        if (words >> method >> form) {
            // Skips the blanks after the form and takes the rest of the line, spaces included:
            // "out 7 text hello world" stores the form "text" with "hello world". With nothing
            // left, the text stays empty and _writeOut() uses the form's default.
            std::getline(words >> std::ws, text);
            outs_[method] = {form, text};
        }
    } else if ((words >> method >> value) && value >= 0 && value <= kMaxRuleValue) {
        if (rule == "answer")
            answers_[method] = value;
        else if (rule == "delay")
            delaysMs_[method] = value;
    }
}

std::vector<std::string> TestSliceEntryPoint::calls() const
{
    // Returns a copy made under the lock, so a test can read it while further calls arrive.
    std::lock_guard<std::mutex> guard(callsLock_);
    return calls_;
}

// Compares the exact pointer type held in the Any, so a const pointer or a pointer to a derived
// class falls through to "other".
std::string TestSliceEntryPoint::describe(const void* object)
{
    // The void pointer must really point to a Poco::Any, since this cast checks nothing.
    const auto* any = static_cast<const Poco::Any*>(object);
    using TextMap = std::map<std::string, std::string>;
    auto list = [](const std::vector<std::string>& items) {
        std::string text = "[";
        for (std::size_t i = 0; i < items.size(); ++i)
            text += (i ? "," : "") + items[i];
        return text + "]";
    };
    // The value function renders each mapped item, which lets the nested forms reuse this lambda:
    // for {k:{a:1}} the inner call gives "{a=1}" and the outer one "{k={a=1}}".
    auto map = [](const auto& items, auto value) {
        std::string text = "{";
        bool first = true;
        for (const auto& [key, mapped] : items) {
            text += (first ? "" : ",") + key + "=" + value(mapped);
            first = false;
        }
        return text + "}";
    };
    auto same = [](const std::string& text) { return text; };
    if (any == nullptr || any->empty())
        return "none";
    if (any->type() == typeid(std::string*))
        return "text:" + *Poco::AnyCast<std::string*>(*any);
    if (any->type() == typeid(std::vector<std::string>*))
        return "list:" + list(*Poco::AnyCast<std::vector<std::string>*>(*any));
    if (any->type() == typeid(TextMap*))
        return "map:" + map(*Poco::AnyCast<TextMap*>(*any), same);
    if (any->type() == typeid(std::map<std::string, std::vector<std::string>*>*))
        return "map1:" + map(*Poco::AnyCast<std::map<std::string, std::vector<std::string>*>*>(*any),
                             [&](const std::vector<std::string>* items) { return list(*items); });
    if (any->type() == typeid(std::map<std::string, TextMap*>*))
        return "map2:" + map(*Poco::AnyCast<std::map<std::string, TextMap*>*>(*any),
                             [&](const TextMap* items) { return map(*items, same); });
    if (any->type() == typeid(slice::devices::DevicesEvent*)) {
        const auto* event = Poco::AnyCast<slice::devices::DevicesEvent*>(*any);
        if (event == nullptr)
            return "event:null";
        // Collecting the pairs in a std::map sorts them by key, so the text does not depend on the
        // dictionary's own order. An event without device data ends in "{}".
        TextMap pairs;
        if (event->GetDeviceData() != nullptr) {
            // The iterator comes back as a raw pointer, and the unique_ptr frees it after the
            // walk.
            std::unique_ptr<nuvcore::type::dictionary::StringStringDictionaryIterator> walk(
                event->GetDeviceData()->createIterator());
            while (walk->moveNext())
                pairs[*walk->current()->key()] = *walk->current()->value();
        }
        return "event:" + std::to_string(static_cast<int>(event->GetType())) + " " + event->GetKeyID() + " " +
               map(pairs, same);
    }
    return "other";
}

void TestSliceEntryPoint::_writeOut(int method, const std::string& outObjectId)
{
    auto rule = outs_.find(method);
    // Without a rule or a provider the out-object is left alone, and Push() still goes on to
    // choose its code.
    if (rule == outs_.end() || provider_ == nullptr)
        return;
    // The cast has no run-time check, so the item under this name has to be the object manager.
    auto* registry = static_cast<nuvcore::IObjectManager*>(provider_->GetItem("RegisteredObjectProvider"));
    Poco::Any* out = nullptr;
    if (registry == nullptr || registry->Get(outObjectId, &out) != 0 || out == nullptr)
        return;
    using TextMap = std::map<std::string, std::string>;
    // Each form stores a raw pointer made with new. Poco::Any does not free what it points to, so
    // that falls to the consumer, nested vectors and maps included. A form not listed below leaves
    // the out-object untouched.
    const auto& [form, text] = rule->second;
    if (form == "text")
        *out = new std::string(text.empty() ? "true" : text);
    else if (form == "emptytext")
        *out = new std::string;
    else if (form == "list")
        *out = new std::vector<std::string>{"a", "b"};
    else if (form == "emptylist")
        *out = new std::vector<std::string>;
    else if (form == "map" && text.empty())
        *out = new TextMap{{"a", "1"}, {"b", "2"}};
    else if (form == "map") {
        auto* pairs = new TextMap;
        std::istringstream items(text);
        std::string item;
        while (std::getline(items, item, ',')) {
            // Splits at the first equals sign: "k=v=w" gives key "k" and value "v=w". An item
            // without one is skipped, so "a=1,b" yields just a.
            const std::size_t equals = item.find('=');
            if (equals != std::string::npos)
                (*pairs)[item.substr(0, equals)] = item.substr(equals + 1);
        }
        *out = pairs;
    } else if (form == "map1")
        *out = new std::map<std::string, std::vector<std::string>*>{
            {"k", new std::vector<std::string>{"a", "b"}}};
    else if (form == "map2")
        *out = new std::map<std::string, TextMap*>{{"k", new TextMap{{"a", "1"}, {"b", "2"}}}};
    else if (form == "map3")
        *out = new std::map<std::string, Poco::Any>{{"a", Poco::Any(std::string("1"))}, {"b", Poco::Any()}};
    else if (form == "map3bad")
        *out = new std::map<std::string, Poco::Any>{{"a", Poco::Any(5)}};
    else if (form == "bytes")
        *out = new std::vector<unsigned char>{1, 2};
}

// Defined here because destroying the unique_ptr needs the complete ServiceStandIn type, which the
// header only declares.
TestSliceEntryPoint::~TestSliceEntryPoint()
{
    // Gives up the request socket first, so it is already destroyed when "deleted" appears in the
    // log.
    requestSocket_.reset();
    logCall(name_, "deleted");
}

int TestSliceEntryPoint::Initialize(interslice::com::IComProxy* proxy)
{
    logCall(name_, "Initialize");
    // Runs before the failure test below, so a slice with both probe-bus and fail-initialize still
    // logs its bus answers.
    if (probeBus_ && proxy != nullptr) {
        for (const char* target : {"DevicesSlice", "ResourceSlice", "PrintSlice", "DeviceSlice",
                                   "ReportingSlice", "ServerSlice"}) {
            const int answer = proxy->Push(target, nuvcore::slice::TrivialSlice_Echo, "", "");
            logCall(name_, std::string("bus ") + target + " " + std::to_string(answer));
        }
    }
    // Returns before proxy_ is set, so after this failure the outbound Push() answers 1.
    if (failInitialize_ || proxy == nullptr)
        return 1;
    proxy_ = proxy;
    if (name_ == "ServerSlice" && !noRequestSocket_) {
        // An exception while opening the socket becomes the answer 1 instead of leaving
        // Initialize().
        try {
            requestSocket_ = std::make_unique<nuvtest::ServiceStandIn>(
                nuvcore::SystemPaths::resolve("/var/run"), "Trmx2Server00");
            // Logged at trace priority, so that a test sees the log level change.
            requestSocket_->handle("ECHO.Echo", [](const nuvtest::ServiceRequest&) {
                nuvcore::LogMessage("NuvService", Poco::Message::PRIO_TRACE, __FILE__, __LINE__)
                    .log("[TestSlice] [ServerSlice] [ECHO.Echo]");
                return nuvtest::ServiceAnswer::result("Are you running ?");
            });
        } catch (const std::exception&) {
            return 1;
        }
    }
    return 0;
}

void TestSliceEntryPoint::InterruptCommunication()
{
    logCall(name_, "InterruptCommunication");
}

int TestSliceEntryPoint::Push(nuvcore::slice::SliceMethodType method, const std::string& inObjectId,
                              const std::string& outObjectId)
{
    std::string inObject;
    // Without a provider the in-object cannot be looked up; the call is then logged without a
    // description and is not added to calls_.
    if (provider_ != nullptr) {
        auto* registry =
            static_cast<nuvcore::IObjectManager*>(provider_->GetItem("RegisteredObjectProvider"));
        Poco::Any* in = nullptr;
        if (registry != nullptr && !inObjectId.empty() && registry->Get(inObjectId, &in) == 0)
            inObject = describe(in);
        else
            inObject = "none";
        // The lock ends with this block, ahead of the delay, so a waiting Push blocks neither
        // other calls nor calls(). Recording comes first, so a call that later throws is listed
        // too.
        std::lock_guard<std::mutex> guard(callsLock_);
        calls_.push_back(std::to_string(method) + " " + inObject);
    }
    logCall(name_, "Push " + std::to_string(method) + " in=" + inObjectId + " out=" + outObjectId +
                       (inObject.empty() ? std::string() : " " + inObject));
    if (auto delay = delaysMs_.find(method); delay != delaysMs_.end())
        std::this_thread::sleep_for(std::chrono::milliseconds(delay->second));
    // Comes after the delay and before any out-object is written, so a method with both rules
    // waits and then throws.
    if (throws_.count(method) != 0)
        throw std::runtime_error("test slice " + name_ + " throws in method " + std::to_string(method));
    _writeOut(method, outObjectId);
    // An answer rule wins over the store, which is then not run at all: "answer" on a Resource
    // write returns the code and stores nothing. An out rule has already taken effect by now.
    if (auto answer = answers_.find(method); answer != answers_.end())
        return answer->second;
    const int own = _answerOwnMethod(method, inObjectId, outObjectId);
    // The store's -1 means it does not handle the method, which becomes the default success code
    // 0.
    return own < 0 ? 0 : own;
}

int TestSliceEntryPoint::_answerOwnMethod(nuvcore::slice::SliceMethodType method,
                                          const std::string& inObjectId, const std::string& outObjectId)
{
    // An out rule has already filled the out-object; asking the store as well could overwrite it.
    if (outs_.count(method) != 0)
        return -1;
    // Without a provider the registry is null, and the store then answers 1 for the methods it
    // handles.
    auto* registry =
        provider_ == nullptr
            ? nullptr
            : static_cast<nuvcore::IObjectManager*>(provider_->GetItem("RegisteredObjectProvider"));
    return store_.answer(name_, method, registry, inObjectId, outObjectId);
}

// The outbound direction simply forwards to the proxy, and answers 1 while Initialize() has not
// stored one.
int TestSliceEntryPoint::Push(const std::string& sliceName, nuvcore::slice::SliceMethodType method,
                              const std::string& inObjectId, const std::string& outObjectId)
{
    return proxy_ == nullptr ? 1 : proxy_->Push(sliceName, method, inObjectId, outObjectId);
}
