#include <nuvara/com/Brand.h>
#include <nuvara/com/Device.h>
#include <nuvcore/Log.h>

#include <gtest/gtest.h>
#include <nuvtest/Concurrency.h>
#include <nuvtest/LogCapture.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using nuvara::Brand;
using nuvara::Device;
namespace device = nuvara::device;

nuvara_model_e model(int value)
{
    return static_cast<nuvara_model_e>(value);
}

nuvara_mark_e mark(int value)
{
    return static_cast<nuvara_mark_e>(value);
}

Device::Manufacturer manufacturer(int value)
{
    return static_cast<Device::Manufacturer>(value);
}

device::Attribute attribute(std::uint32_t value)
{
    return static_cast<device::Attribute>(value);
}

const Device::ModelRow* rowOf(int id)
{
    for (const Device::ModelRow& row : Device::modelTable()) {
        if (row.model == id) {
            return &row;
        }
    }
    return nullptr;
}

// The 33 rows of the maker's and the sibling marks, typed in from the model
// list together with the names each one must build.
struct GoldenRow
{
    int model;
    int mark;
    const char* modelName;
    const char* typeName;
    std::uint32_t productId;
    int oemCode;
    int brand;
    std::uint32_t attributes;
    const char* fullName;
    const char* compactModelName;
    const char* compactFullName;
    int manufacturer;
};

// clang-format off
const GoldenRow kGoldenRows[] = {
    {0, 0, "InvalidModel", "InvalidModel", 0x0000, 0, 0, 0, "InvalidMark InvalidModel", "InvalidModel", "InvalidMarkInvalidModel", 0},
    {1, 1, "TAVIK100", "TAVIK100", 0x0B81, 0, 0, 0, "Nuvara TAVIK100", "TAVIK100", "NuvaraTAVIK100", 1},
    {2, 1, "TAVIK100B", "TAVIK100B", 0x0B81, 0, 0, 0, "Nuvara TAVIK100B", "TAVIK100B", "NuvaraTAVIK100B", 1},
    {3, 1, "TAVIK200", "TAVIK200", 0x0B80, 0, 0, 0, "Nuvara TAVIK200", "TAVIK200", "NuvaraTAVIK200", 1},
    {4, 1, "TAVIK200B", "TAVIK200B", 0x0B80, 0, 0, 0, "Nuvara TAVIK200B", "TAVIK200B", "NuvaraTAVIK200B", 1},
    {5, 1, "KESTRO500B", "KESTRO500B M/S", 0x0480, 0, 0, 0, "Nuvara KESTRO500B", "KESTRO500B", "NuvaraKESTRO500B", 1},
    {6, 1, "KESTRO2000B", "KESTRO2000B M/S", 0x04C0, 0, 0, 0, "Nuvara KESTRO2000B", "KESTRO2000B", "NuvaraKESTRO2000B", 1},
    {7, 1, "Corvel", "Corvel", 0x0B00, 0, 0, 0, "Nuvara Corvel", "Corvel", "NuvaraCorvel", 1},
    {8, 1, "Velsor", "Velsor", 0x0B02, 0, 0, 0, "Nuvara Velsor", "Velsor", "NuvaraVelsor", 1},
    {9, 1, "Velsor Elite", "Velsor Elite", 0x0B02, 0, 0, 0, "Nuvara Velsor Elite", "VelsorElite", "NuvaraVelsorElite", 1},
    {15, 1, "Fenwa", "Fenwa", 0x0D00, 0, 0, 0, "Nuvara Fenwa", "Fenwa", "NuvaraFenwa", 1},
    {17, 1, "Talmo", "Talmo", 0x0A00, 0, 0, 0, "Nuvara Talmo", "Talmo", "NuvaraTalmo", 1},
    {20, 1, "Molvi", "Molvi", 0x0721, 0, 0, 1, "Nuvara Molvi", "Molvi", "NuvaraMolvi", 1},
    {23, 3, "Access", "Jarvo Access", 0x0711, 6, 2, 1, "Jarvo Access", "Access", "JarvoAccess", 1},
    {24, 3, "Flex", "Jarvo Flex", 0x0F00, 6, 2, 0, "Jarvo Flex", "Flex", "JarvoFlex", 1},
    {25, 3, "Duplex", "Jarvo Duplex", 0x0B01, 6, 2, 0, "Jarvo Duplex", "Duplex", "JarvoDuplex", 1},
    {26, 1, "Holma100", "Holma100", 0x0710, 0, 1, 1, "Nuvara Holma100", "Holma100", "NuvaraHolma100", 1},
    {27, 1, "Holma200", "Holma200", 0x0720, 0, 1, 1, "Nuvara Holma200", "Holma200", "NuvaraHolma200", 1},
    {30, 1, "Lamination Module", "Lamination Module", 0x0E00, 0, 0, 0, "Nuvara Lamination Module", "LaminationModule", "NuvaraLaminationModule", 1},
    {31, 1, "Tavik Essential", "Tavik Essential", 0x0B90, 0, 0, 0, "Nuvara Tavik Essential", "TavikEssential", "NuvaraTavikEssential", 1},
    {32, 1, "Tavik Prime", "Tavik Prime", 0x0B91, 0, 0, 0, "Nuvara Tavik Prime", "TavikPrime", "NuvaraTavikPrime", 1},
    {34, 1, "Tavik Max", "Tavik Max", 0x0B93, 0, 0, 0, "Nuvara Tavik Max", "TavikMax", "NuvaraTavikMax", 1},
    {35, 1, "Corvel 2", "Corvel 2", 0x0B20, 0, 3, 8, "Nuvara Corvel 2", "Corvel2", "NuvaraCorvel2", 1},
    {36, 1, "Rukla", "Corvel 2", 0x0B20, 15, 10, 8, "Nuvara Rukla", "Rukla", "NuvaraRukla", 1},
    {43, 1, "QTX300", "QTX300", 0x0B20, 18, 3, 8, "Nuvara QTX300", "QTX300", "NuvaraQTX300", 1},
    {44, 1, "Montaro", "Montaro", 0x0022, 0, 0, 0, "Nuvara Montaro", "Montaro", "NuvaraMontaro", 1},
    {45, 1, "Brisca", "Brisca", 0x1001, 0, 3, 4, "Nuvara Brisca", "Brisca", "NuvaraBrisca", 1},
    {47, 1, "Montaro2", "Montaro2", 0x1001, 0, 15, 4, "Nuvara Montaro2", "Montaro2", "NuvaraMontaro2", 1},
    {48, 1, "Kivra2", "Kivra 2 M/S", 0x0300, 0, 0, 2, "Nuvara Kivra2", "Kivra2", "NuvaraKivra2", 1},
    {49, 1, "Talmo 2 Classic", "Talmo 2 Classic", 0x0A20, 0, 3, 16, "Nuvara Talmo 2 Classic", "Talmo2Classic", "NuvaraTalmo2Classic", 1},
    {50, 1, "Talmo 2 Expert", "Talmo 2 Expert", 0x0A21, 0, 3, 16, "Nuvara Talmo 2 Expert", "Talmo2Expert", "NuvaraTalmo2Expert", 1},
    {51, 1, "QTX200", "QTX200", 0x0A20, 18, 3, 16, "Nuvara QTX200", "QTX200", "NuvaraQTX200", 1},
    {52, 1, "NuvBoot", "NuvBoot", 0x0001, 0, 0, 0, "Nuvara NuvBoot", "NuvBoot", "NuvaraNuvBoot", 1},
};
// clang-format on

const std::set<int> kOemIds = {10, 11, 12, 13, 14, 16, 18, 19, 21, 22,
                               28, 29, 33, 37, 38, 39, 40, 41, 42, 46};
const std::set<std::uint32_t> kOemBaseProductIds = {0x0B00, 0x0B02, 0x0B20, 0x0B91, 0x0D00,
                                                    0x0A00, 0x0721, 0x0720, 0x0711, 0x1001};

std::string withoutBlanks(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c != ' ') {
            out += c;
        }
    }
    return out;
}

// --- Model table ---------------------------------------------------------------

TEST(DeviceModelTable, HoldsModels0To52OnceEachInIdentifierOrder)
{
    const auto& rows = Device::modelTable();
    ASSERT_EQ(rows.size(), 53u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].model, static_cast<int>(i)) << "row " << i;
    }
}

TEST(DeviceModelTable, GivenRowsMatchFieldByField)
{
    for (const GoldenRow& g : kGoldenRows) {
        SCOPED_TRACE("model " + std::to_string(g.model));
        const Device::ModelRow* row = rowOf(g.model);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->manufacturer, g.manufacturer);
        EXPECT_EQ(row->mark, g.mark);
        EXPECT_EQ(row->modelName, g.modelName);
        EXPECT_EQ(row->typeName, g.typeName);
        EXPECT_EQ(row->usbProductId, g.productId);
        EXPECT_EQ(row->oemCode, g.oemCode);
        EXPECT_EQ(row->brand, g.brand);
        EXPECT_EQ(row->attributes, g.attributes);
        EXPECT_EQ(row->fullName, g.fullName);
        EXPECT_EQ(row->compactModelName, g.compactModelName);
        EXPECT_EQ(row->compactFullName, g.compactFullName);
        EXPECT_EQ(row->markName, g.mark == 0 ? "InvalidMark" : g.mark == 1 ? "Nuvara" : "Jarvo");

        // Vendor id: none for row 0, a vendor id of its own for the Montaro,
        // the maker's for every other row.
        if (g.model == 0) {
            EXPECT_EQ(row->usbVendorId, 0u);
        } else if (g.model == 44) {
            EXPECT_NE(row->usbVendorId, 0u);
            EXPECT_NE(row->usbVendorId, Device::kUsbVendorId);
        } else {
            EXPECT_EQ(row->usbVendorId, Device::kUsbVendorId);
        }

        // The public lookups answer the same row.
        EXPECT_EQ(Device::toString(model(g.model), false), g.modelName);
        EXPECT_EQ(Device::toString(model(g.model), true), g.fullName);
        EXPECT_EQ(Device::findMark(model(g.model)), g.mark);
        EXPECT_EQ(Device::manufacturer(model(g.model)), g.manufacturer);
        EXPECT_EQ(Device::findBrand(model(g.model)).name(), g.brand);
        EXPECT_TRUE(Device::isModelAttributeOn(model(g.model), attribute(g.attributes)));
    }
}

TEST(DeviceModelTable, OemRowsKeepTheirBaseModelsIdsAndAttributes)
{
    // The maker's rows sharing a product id all carry the same attribute bits;
    // an OEM row built on that product id must carry them too.
    std::map<std::uint32_t, std::uint32_t> baseAttributes;
    for (const GoldenRow& g : kGoldenRows) {
        if (g.model != 0) {
            baseAttributes.emplace(g.productId, g.attributes);
        }
    }

    std::set<int> marks;
    std::map<int, std::string> markNames;
    int oemManufacturers = 0;
    for (const Device::ModelRow& row : Device::modelTable()) {
        if (!kOemIds.count(row.model)) {
            continue;
        }
        SCOPED_TRACE("model " + std::to_string(row.model));
        if (row.model == 14) {
            EXPECT_EQ(row.mark, NUVARA_MARK_NUVARA);
            for (const GoldenRow& g : kGoldenRows) {
                EXPECT_NE(row.modelName, g.modelName);
            }
        } else {
            EXPECT_GE(row.mark, 4);
            EXPECT_LE(row.mark, 12);
            marks.insert(row.mark);
            auto [it, inserted] = markNames.emplace(row.mark, row.markName);
            EXPECT_EQ(it->second, row.markName) << "one name per mark";
            EXPECT_NE(row.markName, "Nuvara");
            EXPECT_NE(row.markName, "Jarvo");
            EXPECT_NE(row.markName, "InvalidMark");
            EXPECT_FALSE(row.markName.empty());
        }
        if (row.manufacturer == Device::MANUFACTURER_ORVANTA ||
            row.manufacturer == Device::MANUFACTURER_QUELLIN) {
            ++oemManufacturers;
        } else {
            EXPECT_EQ(row.manufacturer, Device::MANUFACTURER_NUVARA);
        }
        EXPECT_EQ(row.usbVendorId, Device::kUsbVendorId);
        EXPECT_TRUE(kOemBaseProductIds.count(row.usbProductId)) << std::hex << row.usbProductId;
        ASSERT_TRUE(baseAttributes.count(row.usbProductId));
        EXPECT_EQ(row.attributes, baseAttributes[row.usbProductId]);
        EXPECT_GE(row.oemCode, 1);
        EXPECT_LE(row.oemCode, 19);
        EXPECT_TRUE(row.brand == Brand::NONE || (row.brand >= 6 && row.brand <= 14)) << row.brand;
        EXPECT_FALSE(row.modelName.empty());
        EXPECT_FALSE(row.typeName.empty());
        EXPECT_EQ(row.fullName, row.markName + " " + row.modelName);
        EXPECT_EQ(row.compactModelName, withoutBlanks(row.modelName));
        EXPECT_EQ(row.compactFullName, withoutBlanks(row.fullName));
    }
    EXPECT_EQ(oemManufacturers, 6);
    EXPECT_EQ(marks, (std::set<int>{4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

// Every row is reachable by its own names: no earlier row shadows it. For the
// OEM rows this is what tells them from the maker's model reporting the same
// type name.
TEST(DeviceModelTable, EveryRowIsFoundByItsOwnNames)
{
    for (const Device::ModelRow& row : Device::modelTable()) {
        SCOPED_TRACE("model " + std::to_string(row.model));
        EXPECT_EQ(Device::findModel(row.fullName, -1), row.model);
        EXPECT_EQ(Device::findModel(row.typeName, row.oemCode), row.model);
        EXPECT_EQ(Device::findModel(row.compactFullName, row.usbVendorId, row.usbProductId), row.model);
        EXPECT_EQ(Device::findMark(row.markName), row.mark);
        EXPECT_EQ(Device::toString(row.mark), row.markName);
    }
}

TEST(DeviceModelTable, ManufacturerNames)
{
    struct Case
    {
        int value;
        const char* name;
        const char* altName;
    };
    const Case cases[] = {
        {0, "InvalidManufacturer", ""},
        {1, "Nuvara Card Printer", "Nuvara"},
        {7, "InvalidManufacturer", "InvalidManufacturer"},
        {-1, "InvalidManufacturer", "InvalidManufacturer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Device::manufacturerName(manufacturer(c.value)), c.name);
        EXPECT_EQ(Device::manufacturerAltName(manufacturer(c.value)), c.altName);
    }
    for (int oem : {2, 3}) {
        const std::string& name = Device::manufacturerName(manufacturer(oem));
        EXPECT_FALSE(name.empty());
        EXPECT_NE(name, "InvalidManufacturer");
        EXPECT_NE(name, "Nuvara Card Printer");
        EXPECT_EQ(Device::manufacturerAltName(manufacturer(oem)), "");
    }
    EXPECT_NE(Device::manufacturerName(manufacturer(2)), Device::manufacturerName(manufacturer(3)));
}

// --- Lookups -------------------------------------------------------------------

TEST(DeviceLookup, UnknownModelAndMarkFallBack)
{
    EXPECT_EQ(Device::toString(model(99), true), "InvalidModel");
    EXPECT_EQ(Device::toString(model(99), false), "InvalidModel");
    EXPECT_EQ(Device::toString(model(-1), true), "InvalidModel");
    EXPECT_EQ(Device::toString(mark(2)), "InvalidMark");
    EXPECT_EQ(Device::toString(mark(13)), "InvalidMark");
    EXPECT_EQ(Device::findMark(model(99)), 0);
    EXPECT_EQ(Device::manufacturer(model(99)), 0);
    EXPECT_EQ(Device::findBrand(model(99)).name(), Brand::NONE);
    EXPECT_EQ(Device::manufacturerAltName(manufacturer(7)), "InvalidManufacturer");
    EXPECT_EQ(Device::manufacturerAltName(manufacturer(0)), "");
}

TEST(DeviceLookup, FindMarkByName)
{
    struct Case
    {
        const char* name;
        int mark;
    };
    const Case cases[] = {
        {"Nuvara", 1},
        {"nuvara", 1},
        {"JARVO", 3},
        {"Jarvo", 3},
        {"", 0},
        {"Unknown", 0},
        {"Nuvara ", 0},
        // Row 0's mark name names mark 0.
        {"InvalidMark", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Device::findMark(std::string(c.name)), c.mark) << '"' << c.name << '"';
    }
    EXPECT_EQ(Device::toString(mark(0)), "InvalidMark");
    EXPECT_EQ(Device::toString(mark(1)), "Nuvara");
    EXPECT_EQ(Device::toString(mark(3)), "Jarvo");
}

TEST(DeviceLookup, FindModelByNameAndOemCode)
{
    struct Case
    {
        const char* name;
        int oemCode;
        int model;
    };
    const Case cases[] = {
        {"nuvara corvel 2", -1, 35},
        {"CORVEL 2", -1, 35},
        {"Corvel 2", 0, 35},
        {"Corvel 2", 15, 36},
        {"Corvel 2", 99, 0},
        {"", -1, 0},
        {"", 0, 0},
        {"Jarvo Access", -1, 23},
        {"Access", -1, 23},
        {"Jarvo Access", 99, 23}, // the full name matches whatever the code
        // With a code the model name is not compared, only the type name.
        {"Rukla", -1, 36},
        {"Rukla", 15, 0},
        {"Kivra 2 M/S", 0, 48},
        {"Kivra 2 M/S", -1, 0},
        {"Kivra2", -1, 48},
        {"QTX300", 18, 43},
        {"QTX300", 0, 0},
        // Make-and-model texts with the manufacturer in front.
        {"Nuvara Card Printer Nuvara Corvel 2", -1, 35},
        {"nuvara card printer nuvara rukla", 99, 36},
        {"Nuvara Nuvara Corvel 2", 5, 35},
        {"Nuvara Jarvo Access", -1, 23},
        {"Nuvara Card Printer Corvel 2", -1, 0},
        {"Corvel  2", -1, 0},
        {" Corvel 2", -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Device::findModel(std::string(c.name), c.oemCode), c.model)
            << '"' << c.name << "\" code " << c.oemCode;
    }
}

TEST(DeviceLookup, EmptyAlternativeManufacturerNameLeavesTheLeadingBlank)
{
    // A manufacturer with an empty alternative name compares " " + full name.
    for (const Device::ModelRow& row : Device::modelTable()) {
        if (row.manufacturer != Device::MANUFACTURER_ORVANTA &&
            row.manufacturer != Device::MANUFACTURER_QUELLIN) {
            continue;
        }
        SCOPED_TRACE("model " + std::to_string(row.model));
        EXPECT_EQ(Device::findModel(" " + row.fullName, -1), row.model);
        EXPECT_EQ(Device::findModel(Device::manufacturerName(row.manufacturer) + " " + row.fullName, 42),
                  row.model);
    }
}

TEST(DeviceLookup, FindModelByUsbProduct)
{
    const std::uint32_t vid = Device::kUsbVendorId;
    const std::uint32_t montaroVid = rowOf(44)->usbVendorId;
    struct Case
    {
        const char* product;
        std::uint32_t vendorId;
        std::uint32_t productId;
        int model;
    };
    const Case cases[] = {
        {"Corvel2", vid, 0x0B20, 35},
        {"Corvel 2", vid, 0x0B20, 35},
        {" C orvel  2 ", vid, 0x0B20, 35},
        {"NUVARA CORVEL 2", vid, 0x0B20, 35},
        {"Corvel 2", vid, 0x0B21, 0},
        {"Corvel 2", vid + 1, 0x0B20, 0},
        {"Rukla", vid, 0x0B20, 36},
        {"TAVIK100", vid, 0x0B81, 1},
        {"tavik100b", vid, 0x0B81, 2},
        {"Nuvara TAVIK100B", vid, 0x0B81, 2},
        {"TAVIK100", vid, 0x0B80, 0},
        {"Montaro", montaroVid, 0x0022, 44},
        {"Montaro", vid, 0x0022, 0},
        {"", vid, 0x0B20, 0},
        // The type name is not compared here.
        {"Kivra 2 M/S", vid, 0x0300, 0},
        {"Kivra 2", vid, 0x0300, 48},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Device::findModel(std::string(c.product), c.vendorId, c.productId), c.model)
            << '"' << c.product << "\" " << std::hex << c.vendorId << ':' << c.productId;
    }
}

TEST(DeviceLookup, AttributeMaskHoldsEveryTestedBit)
{
    struct Case
    {
        int model;
        std::uint32_t attribute;
        bool on;
    };
    const Case cases[] = {
        {45, device::BRISCA, true},
        {45, 5, false},
        {45, 0, true},
        {99, 0, false},
        {47, device::BRISCA, true},
        {48, device::KIVRA, true},
        {20, device::BADGE, true},
        {35, device::CORVEL2, true},
        {49, device::TALMO2, true},
        {35, device::TALMO2, false},
        {7, device::BADGE, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Device::isModelAttributeOn(model(c.model), attribute(c.attribute)), c.on)
            << "model " << c.model << " attribute " << c.attribute;
    }
}

// --- Device record -------------------------------------------------------------

TEST(DeviceRecord, DefaultIsEmptyAndEveryFieldMakesItNonEmpty)
{
    Device empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.id(), "");
    EXPECT_EQ(empty.name(), "");
    EXPECT_EQ(empty.displayName(), "");
    EXPECT_EQ(empty.driverName(), "");
    EXPECT_EQ(empty.driverVersion(), "");
    EXPECT_EQ(empty.model(), 0);
    EXPECT_FALSE(empty.isSupervised());
    EXPECT_EQ(empty.getSrvAddress(), "");
    EXPECT_FALSE(empty.isOnline());
    EXPECT_EQ(empty.link(), NUVARA_LINK_NONE);
    EXPECT_EQ(empty.uri(), "");

    const std::pair<const char*, std::function<void(Device&)>> setters[] = {
        {"id", [](Device& d) { d.setId("q"); }},
        {"name", [](Device& d) { d.setName("q"); }},
        {"displayName", [](Device& d) { d.setDisplayName("q"); }},
        {"driverName", [](Device& d) { d.setDriverName("q"); }},
        {"driverVersion", [](Device& d) { d.setDriverVersion("1"); }},
        {"model", [](Device& d) { d.setModel(NUVARA_MODEL_CORVEL_2); }},
        {"supervised", [](Device& d) { d.setSupervised(true); }},
        {"srvAddress", [](Device& d) { d.setSrvAddress("Trmx2Server00"); }},
        {"online", [](Device& d) { d.setOnline(true); }},
        {"link", [](Device& d) { d.setLink(NUVARA_LINK_USB); }},
        {"uri", [](Device& d) { d.setUri("usb://x"); }},
    };
    for (const auto& [field, set] : setters) {
        Device device;
        set(device);
        EXPECT_FALSE(device.isEmpty()) << "only " << field << " set";
    }
}

TEST(DeviceRecord, FieldsKeepTheirOwnValuesThroughACopy)
{
    Device original;
    original.setId("id");
    original.setName("name");
    original.setDisplayName("display");
    original.setDriverName("driver");
    original.setDriverVersion("9.6");
    original.setModel(NUVARA_MODEL_BRISCA);
    original.setSupervised(true);
    original.setSrvAddress("Trmx2Server01");
    original.setOnline(true);
    original.setLink(NUVARA_LINK_NETWORK);
    original.setUri("socket://127.0.0.1:9100");

    const Device copy = original;
    original.setName("changed");
    EXPECT_EQ(copy.id(), "id");
    EXPECT_EQ(copy.name(), "name");
    EXPECT_EQ(copy.displayName(), "display");
    EXPECT_EQ(copy.driverName(), "driver");
    EXPECT_EQ(copy.driverVersion(), "9.6");
    EXPECT_EQ(copy.model(), NUVARA_MODEL_BRISCA);
    EXPECT_TRUE(copy.isSupervised());
    EXPECT_EQ(copy.getSrvAddress(), "Trmx2Server01");
    EXPECT_TRUE(copy.isOnline());
    EXPECT_EQ(copy.link(), NUVARA_LINK_NETWORK);
    EXPECT_EQ(copy.uri(), "socket://127.0.0.1:9100");
}

TEST(DeviceRecord, DisplayNameFallsBackOnTheName)
{
    Device device;
    device.setName("Queue_1");
    EXPECT_EQ(device.displayName(), "Queue_1");
    device.setDisplayName("Front desk");
    EXPECT_EQ(device.displayName(), "Front desk");
    device.setDisplayName("");
    EXPECT_EQ(device.displayName(), "Queue_1");
}

TEST(DeviceRecord, AnswersFromItsModelsRow)
{
    struct Case
    {
        int model;
        bool kvd2;
        int brand;
        const char* markName;
        int mark;
        const char* modelName;
        int manufacturer;
        const char* manufacturerName;
    };
    const Case cases[] = {
        {26, true, 1, "Nuvara", 1, "Nuvara Holma100", 1, "Nuvara Card Printer"},
        {7, false, 0, "Nuvara", 1, "Nuvara Corvel", 1, "Nuvara Card Printer"},
        {23, true, 2, "Jarvo", 3, "Jarvo Access", 1, "Nuvara Card Printer"},
        {47, true, 15, "Nuvara", 1, "Nuvara Montaro2", 1, "Nuvara Card Printer"},
        {99, false, 0, "InvalidMark", 0, "InvalidModel", 0, "InvalidManufacturer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("model " + std::to_string(c.model));
        Device device;
        device.setModel(model(c.model));
        EXPECT_EQ(device.isKvd2(), c.kvd2);
        EXPECT_EQ(device.getBrandName(), c.brand);
        EXPECT_EQ(device.getBrand().name(), c.brand);
        EXPECT_EQ(device.markName(), c.markName);
        EXPECT_EQ(device.mark(), c.mark);
        EXPECT_EQ(device.modelName(), c.modelName);
        EXPECT_EQ(device.manufacturer(), c.manufacturer);
        EXPECT_EQ(device.manufacturerName(), c.manufacturerName);
    }
    Device brisca;
    brisca.setModel(NUVARA_MODEL_BRISCA);
    EXPECT_TRUE(brisca.isAttributeOn(device::BRISCA));
    EXPECT_FALSE(brisca.isAttributeOn(device::TALMO2));
    EXPECT_EQ(brisca.manufacturerAltName(), "Nuvara");
    EXPECT_EQ(brisca.getBrand().serviceDefaultAddress(), "Trmx2Server00");
}

// --- Trace of a missed lookup ----------------------------------------------------

// Runs `body` in a fresh copy of the test program with the logging variables
// unset and NUVARA_ROOT on a new temporary folder, so the loggers start from
// their defaults whatever ran before in this process. The child reports
// failures on its standard error and exits with 1.
void inFreshProcess(const std::function<int(const std::string& folder)>& body)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto child = [&body] {
        for (const char* v :
             {"NUVARA_LOG_LEVEL", "NUVARA_LOG_PATTERN", "NUVARA_LOG_CONSOLE", "NUVARA_LOG_FILE"}) {
            unsetenv(v);
        }
        std::string folder = (std::filesystem::temp_directory_path() / "nuvdev-XXXXXX").string();
        if (mkdtemp(folder.data()) == nullptr) {
            std::_Exit(2);
        }
        setenv("NUVARA_ROOT", folder.c_str(), 1);
        const int failures = body(folder);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        std::cerr.flush();
        std::_Exit(failures == 0 ? 0 : 1);
    };
    EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
}

TEST(DeviceLookupTrace, MissIsTracedWithTheNameInQuotes)
{
    inFreshProcess([](const std::string& folder) {
        const nuvtest::LogCapture capture(folder + "/capture.log", Poco::Message::PRIO_TRACE, "%t");

        int failures = 0;
        auto check = [&failures](bool ok, const std::string& what) {
            if (!ok) {
                ++failures;
                std::cerr << "FAILED: " << what << '\n';
            }
        };
        check(nuvcore::Log::get("").isFileOutputEnabled(), "file output on");

        check(Device::findModel("Corvel 2", 99) == 0, "Corvel 2 code 99 gives 0");
        check(Device::findModel("", -1) == 0, "empty name gives 0");
        // Hits and USB lookups log nothing.
        check(Device::findModel("Corvel 2", 15) == 36, "Corvel 2 code 15 gives 36");
        check(Device::findModel("Nope", Device::kUsbVendorId, 0x0B20) == 0, "USB miss gives 0");

        const std::vector<std::string> expected = {
            "Could not find model ID matching \"Corvel 2\"",
            "Could not find model ID matching \"\"",
        };
        const std::vector<std::string> lines = capture.lines();
        check(lines == expected, "trace lines");
        for (const std::string& line : lines) {
            std::cerr << "line: [" << line << "]\n";
        }
        return failures;
    });
}

// --- Concurrency ---------------------------------------------------------------

// Each test runs in a process of its own, so the calls below are the first
// use of the tables: every thread must see them whole.
TEST(DeviceConcurrency, FirstUseFromManyThreads)
{
    constexpr int kThreads = 16;
    std::vector<int> wrong(kThreads, 0);
    nuvtest::runConcurrently(kThreads, [&wrong](int t) {
        for (int i = 0; i < 200; ++i) {
            bool ok = true;
            switch ((t + i) % 6) {
            case 0:
                ok = Device::findModel("Corvel 2", 15) == 36;
                break;
            case 1:
                ok = Device::findModel("Corvel2", Device::kUsbVendorId, 0x0B20) == 35;
                break;
            case 2:
                ok = Device::toString(NUVARA_MODEL_HOLMA100, true) == "Nuvara Holma100";
                break;
            case 3:
                ok = Device::manufacturerName(Device::MANUFACTURER_NUVARA) == "Nuvara Card Printer";
                break;
            case 4:
                ok = Device::findBrand(NUVARA_MODEL_CORVEL_2).serviceName() == "com.nuvara.nuvservice";
                break;
            default:
                ok = Device::modelTable().size() == 53 && Device::findMark(std::string("jarvo")) == 3;
                break;
            }
            wrong[t] += ok ? 0 : 1;
        }
    });
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(wrong[t], 0) << "thread " << t;
    }
}

} // namespace
