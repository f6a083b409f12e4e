#include <nuvara/settings/SettingsDocumentReader.h>

#include <expat.h>

#include <climits>
#include <cstring>
#include <exception>
#include <new>
#include <utility>

namespace nuvara {

namespace {

constexpr const char* kRoot = "settings";
constexpr const char* kEntry = "setting";

// The parser sees every value once: fed in small blocks, it would rescan a
// value cut across blocks from its start each time.
class Reader
{
public:
    Reader() : _parser(XML_ParserCreate(nullptr))
    {
        if (_parser == nullptr) {
            throw std::bad_alloc();
        }
        XML_SetUserData(_parser, this);
        XML_SetStartElementHandler(_parser, &Reader::onStart);
        XML_SetStartDoctypeDeclHandler(_parser, &Reader::onDoctype);
        XML_SetParamEntityParsing(_parser, XML_PARAM_ENTITY_PARSING_NEVER);
    }
    ~Reader() { XML_ParserFree(_parser); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    SettingsDocumentFault parse(std::string_view xml, std::string* message)
    {
        if (xml.size() > static_cast<std::size_t>(INT_MAX)) {
            *message = "the document has more than " + std::to_string(INT_MAX) + " bytes";
            return SettingsDocumentFault::NotWellFormed;
        }
        const bool parsed =
            XML_Parse(_parser, xml.data(), static_cast<int>(xml.size()), XML_TRUE) == XML_STATUS_OK;
        if (_failure) {
            std::rethrow_exception(_failure);
        }
        if (_doctype) {
            return SettingsDocumentFault::DocumentType;
        }
        if (!parsed) {
            *message = std::string(XML_ErrorString(XML_GetErrorCode(_parser))) + " [in line " +
                       std::to_string(XML_GetCurrentLineNumber(_parser)) + " column " +
                       std::to_string(XML_GetCurrentColumnNumber(_parser) + 1) + "]";
            return SettingsDocumentFault::NotWellFormed;
        }
        return _root == Root::Settings ? SettingsDocumentFault::None : SettingsDocumentFault::NotSettings;
    }

    std::vector<SettingsDocumentEntry> takeEntries() { return std::move(_entries); }

private:
    enum class Root
    {
        None,
        Settings,
        Other
    };

    // No exception may cross the parser: it is stopped and the failure raised
    // again once it has returned.
    template <typename Step>
    void guarded(Step step)
    {
        try {
            step();
        } catch (...) {
            _failure = std::current_exception();
            XML_StopParser(_parser, XML_FALSE);
        }
    }

    static void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char** attributes)
    {
        auto* self = static_cast<Reader*>(data);
        self->guarded([&] { self->_start(name, attributes); });
    }

    static void XMLCALL onDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int)
    {
        // Entity definitions (and their expansion) stay out of the reader.
        auto* self = static_cast<Reader*>(data);
        self->_doctype = true;
        XML_StopParser(self->_parser, XML_FALSE);
    }

    void _start(const XML_Char* name, const XML_Char** attributes)
    {
        if (_root == Root::None) {
            _root = std::strcmp(name, kRoot) == 0 ? Root::Settings : Root::Other;
            return;
        }
        if (_root != Root::Settings || std::strcmp(name, kEntry) != 0 || attributes[0] == nullptr) {
            return;
        }
        const XML_Char* entryName = nullptr;
        const XML_Char* value = nullptr;
        const XML_Char* isOption = nullptr;
        for (const XML_Char** attribute = attributes; *attribute != nullptr; attribute += 2) {
            if (std::strcmp(attribute[0], "name") == 0) {
                entryName = attribute[1];
            } else if (std::strcmp(attribute[0], "value") == 0) {
                value = attribute[1];
            } else if (std::strcmp(attribute[0], "is_option") == 0) {
                isOption = attribute[1];
            }
        }
        if (entryName != nullptr && value != nullptr) {
            _entries.push_back({entryName, value, isOption != nullptr && std::strcmp(isOption, "true") == 0});
        }
    }

    XML_Parser _parser;
    Root _root = Root::None;
    bool _doctype = false;
    std::vector<SettingsDocumentEntry> _entries;
    std::exception_ptr _failure;
};

} // namespace

SettingsDocumentFault readSettingsDocument(std::string_view xml, std::vector<SettingsDocumentEntry>* entries,
                                           std::string* message)
{
    // A cheap refusal before parsing; the parser's own handler catches a
    // declaration in an encoding this search misses.
    if (xml.find("<!DOCTYPE") != std::string_view::npos) {
        return SettingsDocumentFault::DocumentType;
    }
    try {
        Reader reader;
        const SettingsDocumentFault fault = reader.parse(xml, message);
        if (fault == SettingsDocumentFault::None) {
            *entries = reader.takeEntries();
        }
        return fault;
    } catch (const std::exception& failure) {
        *message = failure.what();
        return SettingsDocumentFault::NotWellFormed;
    }
}

} // namespace nuvara
