#pragma once

#include <nuvara/c/nuvara_device_types.h>
#include <nuvara/com/Brand.h>

#include <cstdint>
#include <string>
#include <vector>

namespace nuvara {

namespace device {

// Bits of a model's attribute mask in the model table. A model may carry
// several; a value tested against a mask is on when the mask holds all its bits.
enum Attribute : std::uint32_t
{
    BADGE = 1,   // badge printers: no cleaning counters
    KIVRA = 2,   // Kivra family: no status reading, no session management
    BRISCA = 4,  // Brisca family
    CORVEL2 = 8, // Corvel 2 family
    TALMO2 = 16, // Talmo 2 family
};

} // namespace device

// One detected printer, and the model and manufacturer tables that tell what
// a printer is.
//
// The static lookups build both tables on their first call (by any thread,
// once) and only read them afterwards; they never fail: a model, mark or
// manufacturer without a row falls back on row 0's values or on 0. Names
// compare ignoring ASCII letter case; when several rows match, the first in
// table order wins. Texts returned by reference live until the process ends.
//
// A Device record has no lock: it is a value that each thread copies.
class Device
{
public:
    enum Manufacturer : std::int32_t
    {
        MANUFACTURER_INVALID = 0,
        MANUFACTURER_NUVARA = 1,
        MANUFACTURER_ORVANTA = 2, // OEM manufacturers
        MANUFACTURER_QUELLIN = 3,
    };

    // One row of the model table. The full and compact names are derived from
    // the others when the row is built.
    struct ModelRow
    {
        Manufacturer manufacturer;
        nuvara_mark_e mark;
        nuvara_model_e model;
        std::string markName;
        std::string modelName;
        std::string fullName;         // mark name, a blank, model name
        std::string compactModelName; // model name without blanks
        std::string compactFullName;  // full name without blanks
        std::uint32_t usbVendorId;
        std::uint32_t usbProductId;
        std::int32_t oemCode; // 0 for the maker's own printers
        std::string typeName; // the model name the printer reports
        Brand::Name brand;
        std::uint32_t attributes; // device::Attribute bits
    };

    // USB vendor id of the maker's printers, and the one of the Montaro model.
    static constexpr std::uint32_t kUsbVendorId = 0x3E2B;
    static constexpr std::uint32_t kMontaroUsbVendorId = 0x3F4D;

    Device() = default;
    Device(const Device&) = default;
    Device(Device&&) = default;
    Device& operator=(const Device&) = default;
    Device& operator=(Device&&) = default;
    virtual ~Device();

    // --- Table lookups --------------------------------------------------------

    // The 53 rows in table order.
    static const std::vector<ModelRow>& modelTable();

    // Mark of the first row whose mark name matches; 0 for none or an empty name.
    static nuvara_mark_e findMark(const std::string& markName);
    // Mark of the model's row; 0 when the model has no row.
    static nuvara_mark_e findMark(nuvara_model_e model);
    // A bare number is neither: findMark(0) would build a text from a null pointer.
    static nuvara_mark_e findMark(int) = delete;

    // Mark name of the first row with that mark; "InvalidMark" when none.
    static const std::string& toString(nuvara_mark_e mark);
    // Full name when `fullName` is set, else the model name; "InvalidModel"
    // for a model without a row.
    static const std::string& toString(nuvara_model_e model, bool fullName);

    // Model of a USB product string: the first row with these USB ids whose
    // compact model name or compact full name equals the string with its
    // blanks removed. 0 when none; nothing is logged.
    static nuvara_model_e findModel(const std::string& product, std::uint32_t vendorId,
                                    std::uint32_t productId);

    // Model of a make-and-model text, a model name or a printer's reported type
    // name. Per row the name is compared with the full name, the manufacturer's
    // name and alternative name each followed by a blank and the full name, and
    // last, when `oemCode` is -1, the model name, otherwise the type name with
    // the row's OEM code equal to `oemCode`. 0 when none (or an empty name); a
    // miss is traced on the "LibNuvara" logger.
    static nuvara_model_e findModel(const std::string& name, int oemCode);

    static Manufacturer manufacturer(nuvara_model_e model);
    // "InvalidManufacturer" for a value without a row.
    static const std::string& manufacturerName(Manufacturer manufacturer);
    // "InvalidManufacturer" (not the empty alternative name of value 0) for a
    // value without a row.
    static const std::string& manufacturerAltName(Manufacturer manufacturer);

    // Brand of the model's row; brand 0 when the model has no row.
    static Brand findBrand(nuvara_model_e model);

    // True when the row's mask holds every bit of `attribute` (so always for
    // 0); false for a model without a row.
    static bool isModelAttributeOn(nuvara_model_e model, device::Attribute attribute);

    // --- Fields -----------------------------------------------------------------

    const std::string& id() const { return id_; }
    void setId(const std::string& id) { id_ = id; }
    // The printer (queue) name; compared byte for byte by the finder.
    const std::string& name() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    // The display name, or the name when no display name is set.
    const std::string& displayName() const { return displayName_.empty() ? name_ : displayName_; }
    void setDisplayName(const std::string& displayName) { displayName_ = displayName; }
    const std::string& driverName() const { return driverName_; }
    void setDriverName(const std::string& driverName) { driverName_ = driverName; }
    const std::string& driverVersion() const { return driverVersion_; }
    void setDriverVersion(const std::string& driverVersion) { driverVersion_ = driverVersion; }
    nuvara_model_e model() const { return model_; }
    void setModel(nuvara_model_e model) { model_ = model; }
    bool isSupervised() const { return supervised_; }
    void setSupervised(bool supervised) { supervised_ = supervised; }
    // As stored, empty when none was set: the service client then uses the
    // default address of the device's brand.
    const std::string& getSrvAddress() const { return srvAddress_; }
    void setSrvAddress(const std::string& srvAddress) { srvAddress_ = srvAddress; }
    bool isOnline() const { return online_; }
    void setOnline(bool online) { online_ = online; }
    nuvara_link_e link() const { return link_; }
    void setLink(nuvara_link_e link) { link_ = link; }
    const std::string& uri() const { return uri_; }
    void setUri(const std::string& uri) { uri_ = uri; }

    // True when every field holds its default value.
    bool isEmpty() const;

    // --- Answers from the row of the device's model -------------------------

    Manufacturer manufacturer() const { return manufacturer(model_); }
    const std::string& manufacturerName() const { return manufacturerName(manufacturer()); }
    const std::string& manufacturerAltName() const { return manufacturerAltName(manufacturer()); }
    // "InvalidMark" when the model has no row.
    const std::string& markName() const;
    nuvara_mark_e mark() const { return findMark(model_); }
    // The full name ("Nuvara Corvel 2"); "InvalidModel" when the model has no row.
    const std::string& modelName() const { return toString(model_, true); }
    Brand::Name getBrandName() const { return findBrand(model_).name(); }
    Brand getBrand() const { return findBrand(model_); }
    // True when a supervision service can serve the model (its brand is not 0).
    bool isKvd2() const { return getBrandName() != Brand::NONE; }
    bool isAttributeOn(device::Attribute attribute) const { return isModelAttributeOn(model_, attribute); }

private:
    std::string id_;
    std::string name_;
    std::string displayName_;
    std::string driverName_;
    std::string driverVersion_;
    nuvara_model_e model_ = NUVARA_MODEL_INVALIDMODEL;
    bool supervised_ = false;
    std::string srvAddress_;
    bool online_ = false;
    nuvara_link_e link_ = NUVARA_LINK_NONE;
    std::string uri_;
};

} // namespace nuvara
