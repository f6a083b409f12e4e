#include <nuvara/com/Device.h>

#include <nuvcore/Log.h>

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace nuvara {

namespace {

using device::BADGE;
using device::BRISCA;
using device::CORVEL2;
using device::KIVRA;
using device::TALMO2;

constexpr std::uint32_t kVid = Device::kUsbVendorId;

struct ManufacturerRow
{
    Device::Manufacturer value;
    std::string name;
    std::string altName;
};

struct MarkName
{
    nuvara_mark_e mark;
    const char* name;
};

// Display name of each mark the model table uses.
constexpr MarkName kMarkNames[] = {
    {NUVARA_MARK_INVALIDMARK, "InvalidMark"},
    {NUVARA_MARK_NUVARA, "Nuvara"},
    {NUVARA_MARK_JARVO, "Jarvo"},
    {NUVARA_MARK_ARDWYN, "Ardwyn"},
    {NUVARA_MARK_BELCRESTA, "Belcresta"},
    {NUVARA_MARK_CALVORO, "Calvoro"},
    {NUVARA_MARK_DRUMLET, "Drumlet"},
    {NUVARA_MARK_ESKOVA, "Eskova"},
    {NUVARA_MARK_FINNROW, "Finnrow"},
    {NUVARA_MARK_GAVISTO, "Gavisto"},
    {NUVARA_MARK_HOLLENBY, "Hollenby"},
    {NUVARA_MARK_ISTRAVA, "Istrava"},
};

struct RowSource
{
    Device::Manufacturer manufacturer;
    nuvara_mark_e mark;
    nuvara_model_e model;
    const char* modelName;
    std::uint32_t usbVendorId;
    std::uint32_t usbProductId;
    std::int32_t oemCode;
    const char* typeName;
    Brand::Name brand;
    std::uint32_t attributes;
};

constexpr Device::Manufacturer M0 = Device::MANUFACTURER_INVALID;
constexpr Device::Manufacturer M1 = Device::MANUFACTURER_NUVARA;
constexpr Device::Manufacturer M2 = Device::MANUFACTURER_ORVANTA;
constexpr Device::Manufacturer M3 = Device::MANUFACTURER_QUELLIN;

// The rows in lookup order. An OEM variant reports the type name of the
// maker's model it is built on (the Gavisto Entry excepted, whose base model
// answers to its full name "Jarvo Access" first) and is told apart from it
// by its OEM code alone.
// clang-format off
const RowSource kRows[] = {
    {M0, NUVARA_MARK_INVALIDMARK, NUVARA_MODEL_INVALIDMODEL, "InvalidModel", 0, 0x0000, 0, "InvalidModel", Brand::NONE, 0},
    {M1, NUVARA_MARK_NUVARA, NUVARA_MODEL_TAVIK100, "TAVIK100", kVid, 0x0B81, 0, "TAVIK100", Brand::NONE, 0},
    {M1, NUVARA_MARK_NUVARA, NUVARA_MODEL_TAVIK100B, "TAVIK100B", kVid, 0x0B81, 0, "TAVIK100B", Brand::NONE, 0},
    {M1, NUVARA_MARK_NUVARA, NUVARA_MODEL_TAVIK200, "TAVIK200", kVid, 0x0B80, 0, "TAVIK200", Brand::NONE, 0},
    {M1, NUVARA_MARK_NUVARA, NUVARA_MODEL_TAVIK200B, "TAVIK200B", kVid, 0x0B80, 0, "TAVIK200B", Brand::NONE, 0},
    {M1, NUVARA_MARK_NUVARA, NUVARA_MODEL_KESTRO500B, "KESTRO500B", kVid, 0x0480, 0, "KESTRO500B M/S", Brand::NONE, 0},
    {M1, NUVARA_MARK_NUVARA, NUVARA_MODEL_KESTRO2000B, "KESTRO2000B", kVid, 0x04C0, 0, "KESTRO2000B M/S", Brand::NONE, 0},
    {M1, NUVARA_MARK_NUVARA, NUVARA_MODEL_CORVEL, "Corvel", kVid, 0x0B00, 0, "Corvel", Brand::NONE, 0},
    {M1, NUVARA_MARK_NUVARA, NUVARA_MODEL_VELSOR, "Velsor", kVid, 0x0B02, 0, "Velsor", Brand::NONE, 0},
    {M1, NUVARA_MARK_NUVARA, NUVARA_MODEL_VELSOR_ELITE, "Velsor Elite", kVid, 0x0B02, 0, "Velsor Elite", Brand::NONE, 0},
    {M1, NUVARA_MARK_ARDWYN, NUVARA_MODEL_ARDWYN_PICO, "Pico", kVid, 0x0B00, 1, "Corvel", Brand::NONE, 0},
    {M1, NUVARA_MARK_BELCRESTA, NUVARA_MODEL_BELCRESTA_CX1, "CX1", kVid, 0x0B00, 2, "Corvel", Brand::NONE, 0},
    {M1, NUVARA_MARK_ARDWYN, NUVARA_MODEL_ARDWYN_PICO_DUO, "Pico Duo", kVid, 0x0B02, 1, "Velsor", Brand::NONE, 0},
    {M1, NUVARA_MARK_BELCRESTA, NUVARA_MODEL_BELCRESTA_CX2, "CX2", kVid, 0x0B02, 2, "Velsor", Brand::NONE, 0},
    {M1, NUVARA_MARK_NUVARA, NUVARA_MODEL_VELSOR_ID, "Velsor ID", kVid, 0x0B02, 19, "Velsor", Brand::NONE, 0},
    {M1, NUVARA_MARK_NUVARA, NUVARA_MODEL_FENWA, "Fenwa", kVid, 0x0D00, 0, "Fenwa", Brand::NONE, 0},
    {M2, NUVARA_MARK_CALVORO, NUVARA_MODEL_CALVORO_FX, "Fx", kVid, 0x0D00, 3, "Fenwa", Brand::NONE, 0},
    {M1, NUVARA_MARK_NUVARA, NUVARA_MODEL_TALMO, "Talmo", kVid, 0x0A00, 0, "Talmo", Brand::NONE, 0},
    {M2, NUVARA_MARK_DRUMLET, NUVARA_MODEL_DRUMLET_T10, "T10", kVid, 0x0A00, 4, "Talmo", Brand::NONE, 0},
    {M2, NUVARA_MARK_CALVORO, NUVARA_MODEL_CALVORO_TX, "Tx", kVid, 0x0A00, 3, "Talmo", Brand::NONE, 0},
    {M1, NUVARA_MARK_NUVARA, NUVARA_MODEL_MOLVI, "Molvi", kVid, 0x0721, 0, "Molvi", Brand::NONE, BADGE},
    {M3, NUVARA_MARK_ESKOVA, NUVARA_MODEL_ESKOVA_B1, "B1", kVid, 0x0721, 5, "Molvi", Brand::NONE, BADGE},
    {M3, NUVARA_MARK_DRUMLET, NUVARA_MODEL_DRUMLET_B10, "B10", kVid, 0x0721, 4, "Molvi", Brand::NONE, BADGE},
    {M1, NUVARA_MARK_JARVO, NUVARA_MODEL_JARVO_ACCESS, "Access", kVid, 0x0711, 6, "Jarvo Access", Brand::JVRS, BADGE},
    {M1, NUVARA_MARK_JARVO, NUVARA_MODEL_JARVO_FLEX, "Flex", kVid, 0x0F00, 6, "Jarvo Flex", Brand::JVRS, 0},
    {M1, NUVARA_MARK_JARVO, NUVARA_MODEL_JARVO_DUPLEX, "Duplex", kVid, 0x0B01, 6, "Jarvo Duplex", Brand::JVRS, 0},
    {M1, NUVARA_MARK_NUVARA, NUVARA_MODEL_HOLMA100, "Holma100", kVid, 0x0710, 0, "Holma100", Brand::HLMS, BADGE},
    {M1, NUVARA_MARK_NUVARA, NUVARA_MODEL_HOLMA200, "Holma200", kVid, 0x0720, 0, "Holma200", Brand::HLMS, BADGE},
    {M1, NUVARA_MARK_FINNROW, NUVARA_MODEL_FINNROW_BADGE_200, "Badge 200", kVid, 0x0720, 7, "Holma200", Brand::FNRS, BADGE},
    {M1, NUVARA_MARK_GAVISTO, NUVARA_MODEL_GAVISTO_ENTRY, "Entry", kVid, 0x0711, 8, "Gavisto Entry", Brand::GVSS, BADGE},
    {M1, NUVARA_MARK_NUVARA, NUVARA_MODEL_LAMINATION_MODULE, "Lamination Module", kVid, 0x0E00, 0, "Lamination Module", Brand::NONE, 0},
    {M1, NUVARA_MARK_NUVARA, NUVARA_MODEL_TAVIK_ESSENTIAL, "Tavik Essential", kVid, 0x0B90, 0, "Tavik Essential", Brand::NONE, 0},
    {M1, NUVARA_MARK_NUVARA, NUVARA_MODEL_TAVIK_PRIME, "Tavik Prime", kVid, 0x0B91, 0, "Tavik Prime", Brand::NONE, 0},
    {M3, NUVARA_MARK_ESKOVA, NUVARA_MODEL_ESKOVA_P2, "P2", kVid, 0x0B91, 5, "Tavik Prime", Brand::NONE, 0},
    {M1, NUVARA_MARK_NUVARA, NUVARA_MODEL_TAVIK_MAX, "Tavik Max", kVid, 0x0B93, 0, "Tavik Max", Brand::NONE, 0},
    {M1, NUVARA_MARK_NUVARA, NUVARA_MODEL_CORVEL_2, "Corvel 2", kVid, 0x0B20, 0, "Corvel 2", Brand::KVD, CORVEL2},
    {M1, NUVARA_MARK_NUVARA, NUVARA_MODEL_RUKLA, "Rukla", kVid, 0x0B20, 15, "Corvel 2", Brand::RKLS, CORVEL2},
    {M1, NUVARA_MARK_ARDWYN, NUVARA_MODEL_ARDWYN_PICO_2, "Pico 2", kVid, 0x0B20, 1, "Corvel 2", Brand::ARDS, CORVEL2},
    {M1, NUVARA_MARK_BELCRESTA, NUVARA_MODEL_BELCRESTA_CX3, "CX3", kVid, 0x0B20, 2, "Corvel 2", Brand::BLCS, CORVEL2},
    {M1, NUVARA_MARK_HOLLENBY, NUVARA_MODEL_HOLLENBY_H2, "H2", kVid, 0x0B20, 9, "Corvel 2", Brand::HLBS, CORVEL2},
    {M1, NUVARA_MARK_ISTRAVA, NUVARA_MODEL_ISTRAVA_ID_PRO, "ID Pro", kVid, 0x0B20, 10, "Corvel 2", Brand::ISTS, CORVEL2},
    {M1, NUVARA_MARK_FINNROW, NUVARA_MODEL_FINNROW_CARD_2, "Card 2", kVid, 0x0B20, 7, "Corvel 2", Brand::FNRS, CORVEL2},
    {M1, NUVARA_MARK_DRUMLET, NUVARA_MODEL_DRUMLET_C20, "C20", kVid, 0x0B20, 4, "Corvel 2", Brand::DRMS, CORVEL2},
    {M1, NUVARA_MARK_NUVARA, NUVARA_MODEL_QTX300, "QTX300", kVid, 0x0B20, 18, "QTX300", Brand::KVD, CORVEL2},
    {M1, NUVARA_MARK_NUVARA, NUVARA_MODEL_MONTARO, "Montaro", Device::kMontaroUsbVendorId, 0x0022, 0, "Montaro", Brand::NONE, 0},
    {M1, NUVARA_MARK_NUVARA, NUVARA_MODEL_BRISCA, "Brisca", kVid, 0x1001, 0, "Brisca", Brand::KVD, BRISCA},
    {M1, NUVARA_MARK_GAVISTO, NUVARA_MODEL_GAVISTO_RETRA, "Retra", kVid, 0x1001, 8, "Brisca", Brand::GVSS, BRISCA},
    {M1, NUVARA_MARK_NUVARA, NUVARA_MODEL_MONTARO2, "Montaro2", kVid, 0x1001, 0, "Montaro2", Brand::TRVS, BRISCA},
    {M1, NUVARA_MARK_NUVARA, NUVARA_MODEL_KIVRA2, "Kivra2", kVid, 0x0300, 0, "Kivra 2 M/S", Brand::NONE, KIVRA},
    {M1, NUVARA_MARK_NUVARA, NUVARA_MODEL_TALMO_2_CLASSIC, "Talmo 2 Classic", kVid, 0x0A20, 0, "Talmo 2 Classic", Brand::KVD, TALMO2},
    {M1, NUVARA_MARK_NUVARA, NUVARA_MODEL_TALMO_2_EXPERT, "Talmo 2 Expert", kVid, 0x0A21, 0, "Talmo 2 Expert", Brand::KVD, TALMO2},
    {M1, NUVARA_MARK_NUVARA, NUVARA_MODEL_QTX200, "QTX200", kVid, 0x0A20, 18, "QTX200", Brand::KVD, TALMO2},
    {M1, NUVARA_MARK_NUVARA, NUVARA_MODEL_NUVBOOT, "NuvBoot", kVid, 0x0001, 0, "NuvBoot", Brand::NONE, 0},
};
// clang-format on

std::string withoutBlanks(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c != ' ') {
            result += c;
        }
    }
    return result;
}

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

// Compares `text` with prefix + ' ' + rest without building that text.
bool equalsIgnoreCase(std::string_view text, std::string_view prefix, std::string_view rest)
{
    if (text.size() != prefix.size() + 1 + rest.size()) {
        return false;
    }
    return equalsIgnoreCase(text.substr(0, prefix.size()), prefix) && text[prefix.size()] == ' ' &&
           equalsIgnoreCase(text.substr(prefix.size() + 1), rest);
}

const char* markNameOf(nuvara_mark_e mark)
{
    for (const MarkName& entry : kMarkNames) {
        if (entry.mark == mark) {
            return entry.name;
        }
    }
    return kMarkNames[0].name;
}

std::vector<Device::ModelRow> buildModelTable()
{
    std::vector<Device::ModelRow> rows;
    rows.reserve(std::size(kRows));
    for (const RowSource& source : kRows) {
        Device::ModelRow row{};
        row.manufacturer = source.manufacturer;
        row.mark = source.mark;
        row.model = source.model;
        row.markName = markNameOf(source.mark);
        row.modelName = source.modelName;
        row.fullName = row.markName + " " + row.modelName;
        row.compactModelName = withoutBlanks(row.modelName);
        row.compactFullName = withoutBlanks(row.fullName);
        row.usbVendorId = source.usbVendorId;
        row.usbProductId = source.usbProductId;
        row.oemCode = source.oemCode;
        row.typeName = source.typeName;
        row.brand = source.brand;
        row.attributes = source.attributes;
        rows.push_back(std::move(row));
    }
    return rows;
}

const std::vector<ManufacturerRow>& manufacturerTable()
{
    // Never destroyed: lookups stay valid during static destruction.
    static const auto* table = new std::vector<ManufacturerRow>{
        {Device::MANUFACTURER_INVALID, "InvalidManufacturer", ""},
        {Device::MANUFACTURER_NUVARA, "Nuvara Card Printer", "Nuvara"},
        {Device::MANUFACTURER_ORVANTA, "Orvanta Card Systems", ""},
        {Device::MANUFACTURER_QUELLIN, "Quellin Identity Works", ""},
    };
    return *table;
}

const ManufacturerRow* findManufacturerRow(Device::Manufacturer manufacturer)
{
    for (const ManufacturerRow& row : manufacturerTable()) {
        if (row.value == manufacturer) {
            return &row;
        }
    }
    return nullptr;
}

const Device::ModelRow* findRow(nuvara_model_e model)
{
    for (const Device::ModelRow& row : Device::modelTable()) {
        if (row.model == model) {
            return &row;
        }
    }
    return nullptr;
}

const Device::ModelRow& rowZero()
{
    return Device::modelTable().front();
}

} // namespace

Device::~Device() = default;

const std::vector<Device::ModelRow>& Device::modelTable()
{
    // Never destroyed: lookups stay valid during static destruction.
    static const auto* table = new std::vector<ModelRow>(buildModelTable());
    return *table;
}

nuvara_mark_e Device::findMark(const std::string& markName)
{
    if (markName.empty()) {
        return NUVARA_MARK_INVALIDMARK;
    }
    for (const ModelRow& row : modelTable()) {
        if (equalsIgnoreCase(markName, row.markName)) {
            return row.mark;
        }
    }
    return NUVARA_MARK_INVALIDMARK;
}

nuvara_mark_e Device::findMark(nuvara_model_e model)
{
    const ModelRow* row = findRow(model);
    return row ? row->mark : rowZero().mark;
}

const std::string& Device::toString(nuvara_mark_e mark)
{
    for (const ModelRow& row : modelTable()) {
        if (row.mark == mark) {
            return row.markName;
        }
    }
    return rowZero().markName;
}

const std::string& Device::toString(nuvara_model_e model, bool fullName)
{
    const ModelRow* row = findRow(model);
    if (!row) {
        return rowZero().modelName;
    }
    return fullName ? row->fullName : row->modelName;
}

nuvara_model_e Device::findModel(const std::string& product, std::uint32_t vendorId, std::uint32_t productId)
{
    const std::string compact = withoutBlanks(product);
    for (const ModelRow& row : modelTable()) {
        if (row.usbVendorId != vendorId || row.usbProductId != productId) {
            continue;
        }
        if (equalsIgnoreCase(compact, row.compactModelName) ||
            equalsIgnoreCase(compact, row.compactFullName)) {
            return row.model;
        }
    }
    return NUVARA_MODEL_INVALIDMODEL;
}

nuvara_model_e Device::findModel(const std::string& name, int oemCode)
{
    if (!name.empty()) {
        for (const ModelRow& row : modelTable()) {
            if (equalsIgnoreCase(name, row.fullName)) {
                return row.model;
            }
            const ManufacturerRow* maker = findManufacturerRow(row.manufacturer);
            if (maker && (equalsIgnoreCase(name, maker->name, row.fullName) ||
                          equalsIgnoreCase(name, maker->altName, row.fullName))) {
                return row.model;
            }
            if (oemCode == -1) {
                if (equalsIgnoreCase(name, row.modelName)) {
                    return row.model;
                }
            } else if (row.oemCode == oemCode && equalsIgnoreCase(name, row.typeName)) {
                return row.model;
            }
        }
    }
    NUV_LOG("LibNuvara", Poco::Message::PRIO_TRACE) << "Could not find model ID matching \"" << name << "\"";
    return NUVARA_MODEL_INVALIDMODEL;
}

Device::Manufacturer Device::manufacturer(nuvara_model_e model)
{
    const ModelRow* row = findRow(model);
    return row ? row->manufacturer : MANUFACTURER_INVALID;
}

const std::string& Device::manufacturerName(Manufacturer manufacturer)
{
    const ManufacturerRow* row = findManufacturerRow(manufacturer);
    return row ? row->name : manufacturerTable().front().name;
}

const std::string& Device::manufacturerAltName(Manufacturer manufacturer)
{
    const ManufacturerRow* row = findManufacturerRow(manufacturer);
    return row ? row->altName : manufacturerTable().front().name;
}

Brand Device::findBrand(nuvara_model_e model)
{
    const ModelRow* row = findRow(model);
    return row ? Brand(row->brand) : Brand();
}

bool Device::isModelAttributeOn(nuvara_model_e model, device::Attribute attribute)
{
    const ModelRow* row = findRow(model);
    return row && (row->attributes & attribute) == attribute;
}

bool Device::isEmpty() const
{
    return id_.empty() && name_.empty() && displayName_.empty() && driverName_.empty() &&
           driverVersion_.empty() && model_ == NUVARA_MODEL_INVALIDMODEL && !supervised_ &&
           srvAddress_.empty() && !online_ && link_ == NUVARA_LINK_NONE && uri_.empty();
}

const std::string& Device::markName() const
{
    const ModelRow* row = findRow(model_);
    return row ? row->markName : rowZero().markName;
}

} // namespace nuvara
