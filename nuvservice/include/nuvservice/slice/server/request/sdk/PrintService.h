#pragma once

#include <nuvservice/slice/server/request/sdk/AbstractService.h>
#include <nuvservice/slice/server/request/sdk/PrintSessionRecord.h>

#include <nuvcore/bundle/Bundle.h>
#include <nuvcore/slice/SliceMethodType.h>

#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace nuvcore {
class IObjectManager;
}
namespace nuvcore::slice {
class IOutSliceEntryPoint;
}

namespace sliceServer {

// "PRINT": a print session on a printer the service manages. A session is a
// job of the Print slice (its job id is the session id) and up to fifteen
// session items kept as bundles in the Resource slice under
// VSDK_BUNDLE_PREFIX + item word + session id: the options ("Set"), one
// bitmap per face and panel ("SetBitmap"), the colour profiles
// ("SetColorProfile") and the session record (PrintSessionRecord). "Print"
// hands the items to the job and prints every colour face; "End" removes the
// job and deletes the items. A session belongs to the peer that began it:
// requests of any other peer on it answer 1701. Every request blocks until
// the slices it calls over the bus have answered; the service keeps no state
// of its own between requests.
class PrintService : public TableService<PrintService>
{
public:
    // Session item names (prefix and item word; the session id follows).
    static constexpr const char* VSDK_BUNDLE_PREFIX = "$INT_VSDK_PRINT_";
    static constexpr const char* FRONT_COLOR_BDL = "$INT_VSDK_PRINT_FRONT_COLOR_";
    static constexpr const char* BACK_COLOR_BDL = "$INT_VSDK_PRINT_BACK_COLOR_";
    static constexpr const char* FRONT_RESIN_BDL = "$INT_VSDK_PRINT_FRONT_RESIN_";
    static constexpr const char* BACK_RESIN_BDL = "$INT_VSDK_PRINT_BACK_RESIN_";
    static constexpr const char* FRONT_VARNISH_BDL = "$INT_VSDK_PRINT_FRONT_VARNISH_";
    static constexpr const char* BACK_VARNISH_BDL = "$INT_VSDK_PRINT_BACK_VARNISH_";
    static constexpr const char* FRONT_VARNISH2_BDL = "$INT_VSDK_PRINT_FRONT_VARNISH_SECOND_";
    static constexpr const char* BACK_VARNISH2_BDL = "$INT_VSDK_PRINT_BACK_VARNISH_SECOND_";
    static constexpr const char* FRONT_UV_BDL = "$INT_VSDK_PRINT_FRONT_UV_";
    static constexpr const char* BACK_UV_BDL = "$INT_VSDK_PRINT_BACK_UV_";
    static constexpr const char* OPTIONS_BDL = "$INT_VSDK_PRINT_OPTIONS_";
    static constexpr const char* LEGACY_PROFILE_BDL = "$INT_VSDK_PRINT_COLOR_PROFILE_";
    static constexpr const char* FRONT_PROFILE_BDL = "$INT_VSDK_PRINT_FRONT_COLOR_PROFILE_";
    static constexpr const char* BACK_PROFILE_BDL = "$INT_VSDK_PRINT_BACK_COLOR_PROFILE_";
    static constexpr const char* OTHER_BDL = "$INT_VSDK_PRINT_OTHERS_";

    // Option keys and values the service sets.
    static constexpr const char* FRONT_BLACK_MGT = "FBlackManagement";
    static constexpr const char* BACK_BLACK_MGT = "BBlackManagement";
    static constexpr const char* FRONT_BALCK_CUSTOM = "IFBlackCustom";
    static constexpr const char* BACK_BALCK_CUSTOM = "IBBlackCustom";
    static constexpr const char* FRONT_OVERLAY_MGT = "FOverlayManagement";
    static constexpr const char* BACK_OVERLAY_MGT = "BOverlayManagement";
    static constexpr const char* FRONT_OVERLAY_CUSTOM = "IFOverlayCustom";
    static constexpr const char* BACK_OVERLAY_CUSTOM = "IBOverlayCustom";
    static constexpr const char* FRONT_OVERLAY2_MGT = "FOverlaySecondManagement";
    static constexpr const char* BACK_OVERLAY2_MGT = "BOverlaySecondManagement";
    static constexpr const char* FRONT_OVERLAY2_CUSTOM = "IFOverlaySecondCustom";
    static constexpr const char* BACK_OVERLAY2_CUSTOM = "IBOverlaySecondCustom";
    static constexpr const char* FRONT_UV_MGT = "FUvManagement";
    static constexpr const char* BACK_UV_MGT = "BUvManagement";
    static constexpr const char* FRONT_UV_CUSTOM = "IFUvCustom";
    static constexpr const char* BACK_UV_CUSTOM = "IBUvCustom";
    static constexpr const char* LEGACY_COLOR_PROFILE_MODE = "GColorProfileMode";
    static constexpr const char* LEGACY_COLOR_PROFILE = "GColorProfile";
    static constexpr const char* FRONT_COLOR_PROFILE_MODE = "IFColorProfileMode";
    static constexpr const char* FRONT_COLOR_PROFILE = "IFColorProfile";
    static constexpr const char* BACK_COLOR_PROFILE_MODE = "IBColorProfileMode";
    static constexpr const char* BACK_COLOR_PROFILE = "IBColorProfile";
    static constexpr const char* LEGACY_COLOR_PROFILE_CUSTOM = "IGColorProfileCustom";
    static constexpr const char* SEND_SPOOLER_SESSION = "IGSendSpoolerSession";
    static constexpr const char* FRONT_COLOR_PROFILE_CUSTOM = "IFColorProfileCustom";
    static constexpr const char* BACK_COLOR_PROFILE_CUSTOM = "IBColorProfileCustom";
    static constexpr const char* BMP_BLACK = "BMPBLACK";
    static constexpr const char* BMP_VARNISH = "BMPVARNISH";
    static constexpr const char* BMP_UV = "BMPUV";
    static constexpr const char* CUSTOM_KEY = "CUSTOM";
    static constexpr const char* DRIVER_PROFILE = "DRIVERPROFILE";
    static constexpr const char* NO_PROFILE = "NOPROFILE";
    static constexpr const char* NO_SPOOLER_SESSION = "OFF";
    static constexpr const char* BASE64_TOKEN = "base64";

    // Keys of the maps sent to the Print slice.
    static constexpr const char* DEVICE_NAME_TOKEN = "DeviceName";
    static constexpr const char* TRMX_JOB_ID_TOKEN = "TRMXJobId";
    static constexpr const char* DATA_ID_TOKEN = "DataId";
    static constexpr const char* AUTO_DELETE_TOKEN = "AutoDelete";
    static constexpr const char* DATA_TOKEN = "Data";

    // The bundle type of UV bitmaps (no name in nuvcore::Bundle::Type).
    static constexpr nuvcore::Bundle::Type kUvBundleType = static_cast<nuvcore::Bundle::Type>(17);
    // Request data is never larger than a request (JsonRequestSupervisor).
    static constexpr std::size_t kMaxDataSize = 64u * 1024u * 1024u;

    // Item to the Print slice method that hands it to the job (every item but OTHER_BDL).
    static const std::map<std::string, nuvcore::slice::SliceMethodType> PRINT_METHODS;
    // The items "Print" hands, in order: before the first successful Print of
    // a session, and after it.
    static const std::vector<const char*> kFirstPrintOrder;
    static const std::vector<const char*> kLaterPrintOrder;
    // The fifteen items in the order deleteResources deletes them.
    static const std::vector<const char*> kAllItems;

    using TextMap = std::map<std::string, std::string>;

    PrintService(nuvcore::transversal::IProviderTransversalObject* provider,
                 nuvcore::slice::IOutSliceEntryPoint* outboundEntryPoint);

    // Handlers: a session id; "OK"; the Print slice's answers (see Print*.cpp).
    bool begin(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);
    bool set(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);
    bool setBitmap(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);
    bool print(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);
    bool end(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);
    bool getJobID(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);
    bool setColorProfile(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error);

    // Request data as bytes: after "base64:" well-formed standard Base64,
    // otherwise the text's own bytes. False for empty data, data past
    // kMaxDataSize, Base64 that is not well formed or decodes to nothing.
    static bool getBufferFronString(const std::string& data, std::vector<unsigned char>* bytes);
    // A new bundle of `type` (owned by the caller) from request data (raw:
    // the rule above, and for the bitmap types 7, 8, 9 and 17 a BMP file
    // turned into width, height, bits per pixel and its pixel rows) or from a
    // text stored unchanged; null when the data makes none.
    static nuvcore::Bundle* makeBundle(nuvcore::Bundle::Type type, const std::string& data, bool raw);
    // The key/value buffer of "Set" data: items split at ";" (empty ones
    // skipped), each at its first "=", then the service's two pairs. False
    // for an item without "=", an empty key or a NUL anywhere.
    static bool buildOptionsBuffer(const std::string& data, std::string* buffer);
    // Parses a key/value buffer (key NUL value NUL ...) into *map; pairs with
    // an empty key or value are skipped and the first of a repeated key wins.
    // False for an odd number of tokens.
    static bool buildOptionsMap(const std::string& text, TextMap* map);
    // The key/value buffer of a map, in key order.
    static std::string optionsText(const TextMap& map);

    // Stores one bundle under `name` (target: the printer id; empty: the
    // session record's). 0 on success, else non-zero and nothing stored.
    int writeResource(const std::string& name, const std::string& target, const std::string& session,
                      nuvcore::Bundle::Type type, const std::string& data, bool raw);
    // 0 with *text (when given) the resource's payload; non-zero when absent.
    int readResource(const std::string& name, std::string* text);
    // The outcome is not reported.
    void deleteResource(const std::string& name);
    void deleteResources(const std::string& session);
    // Moves the source's payload to `destination` with another type.
    bool moveBundle(const std::string& source, const std::string& destination, const std::string& target,
                    nuvcore::Bundle::Type type, const std::string& session);
    // Adds to the stored options what `item` needs when it is handed; an
    // unchanged text is not written again (the job may hold it read-locked).
    bool updateGraphicalOptions(const std::string& item, const std::string& session,
                                const std::string& printerId);
    // Calls a Print slice method with the map (or its first value as a
    // single text); its answer text into *out. The slice's code, or 1 when
    // the call could not be made.
    int sendToSlicePrint(nuvcore::slice::SliceMethodType method, const TextMap& map, std::string* out,
                         bool singleText);

    // True when the session's record exists; its text into *recordText.
    bool isValidSession(const std::string& session, std::string* recordText);
    // Translates a slice's code into *error; unknown codes leave it.
    static void getVsdkResult(int code, int* error);
    // True when every listed "params" member is a non-empty text or number.
    static bool checkRequest(const Poco::JSON::Object& request, std::initializer_list<const char*> names);

private:
    static void _log(int priority, const std::string& text);
    // True when the request's peer is known and began the session.
    bool _ownsRecord(const PrintSessionRecord& record) const;
    // The request's "session" and its record, when every listed parameter
    // is given (else *error -32602) and the session is a valid one of the
    // request's peer (else 1701).
    bool _requestSession(const Poco::JSON::Object& request, std::initializer_list<const char*> names,
                         std::string* session, PrintSessionRecord* record, int* error);
    // The options parsed; false when absent or unparsable.
    bool _readOptions(const std::string& session, TextMap* options);
    // Writes a key/value buffer as the options unless it is already stored so.
    int _writeOptions(const std::string& session, const std::string& printerId, const std::string& text);
    // The printer's job id into *jobId; the Print slice's code.
    int _jobIdOf(const std::string& device, std::string* jobId);
    // One call to a slice over the outbound entry point, with `in` (freed
    // here) and an empty out-object. With outText, an answer 0 must come
    // with a text out-object, which goes into *outText (else 1).
    int _push(const std::string& sliceName, nuvcore::slice::SliceMethodType method, Poco::Any in,
              std::string* outText);

    nuvcore::IObjectManager* registry_ = nullptr;
    nuvcore::slice::IOutSliceEntryPoint* outboundEntryPoint_ = nullptr;
};

} // namespace sliceServer
