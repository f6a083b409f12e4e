#pragma once

#include <map>
#include <string>

namespace nuvara {

// The brand whose service, system group and folders serve a printer.
//
// A Brand is a plain value holding one key of the brand table. Every member
// answers from the table, which is built on the first use by any thread and
// then only read until the process ends; nothing blocks, fails or logs. A key
// without a row (outside 0 to 15) answers like key 0: empty texts.
//
// The root folders are fixed system paths: pass them through
// nuvcore::SystemPaths::resolve() before touching the file system.
class Brand
{
public:
    // Key of the brand table; the enumerators are named after the brand codes.
    enum Name : int
    {
        NONE = 0, // no brand: the model is not served by any service
        HLMS = 1,
        JVRS = 2,
        KVD = 3,     // the maker's own brand
        KVDSP = 4,   // service-provider variant of KVD
        KVD_DEV = 5, // development variant of KVD
        ARDS = 6,    // 6 to 15: OEM brand variants
        BLCS = 7,
        CLVS = 8,
        DRMS = 9,
        RKLS = 10,
        FNRS = 11,
        GVSS = 12,
        HLBS = 13,
        ISTS = 14,
        TRVS = 15,
    };

    // One row of the brand table.
    struct Record
    {
        std::string brandCode;     // written into the printers' configuration folders
        std::string displayName;   // the brand as shown to people
        std::string groupName;     // system group owning the brand's folders
        std::string lowerCaseName; // brand word of the service's launchd label
        std::string serviceNumber; // suffix of the service's default address
        int alternateLabel = 0;    // 0 in every row
        std::string alternateCompany;
        std::string rootFolder; // root of the brand's installation
    };

    constexpr Brand() = default;
    constexpr Brand(Name name) : name_(name) {}

    constexpr Name name() const { return name_; }

    const std::string& brandName() const;
    const std::string& groupName() const;
    const std::string& brandRoot() const;
    // The launchd label of the brand's service: "com.<lower-case name>.nuvservice",
    // empty when the brand has no lower-case name.
    std::string serviceName() const;
    // The service's address when a printer names none: "Trmx2Server<number>",
    // empty when the brand has no service number.
    std::string serviceDefaultAddress() const;

    // The whole table, keys 0 to 15 in order.
    static const std::map<Name, Record>& table();

private:
    const Record& record() const;

    Name name_ = NONE;
};

} // namespace nuvara
