// A Nuvara-family job through the Print slice with the service's own
// language monitor and print-data processor, on the Device slice and a
// managed printer of the emulator.

#include "DeviceSliceFixture.h"
#include "PrintBus.h"

#include <nuvservice/slice/device/ExtendedStatusFlags.h>

#include <nuvtest/Poll.h>

#include <gtest/gtest.h>

namespace {

using namespace nuvcore::slice;
using printtest::Bytes;
using printtest::TextMap;

// A 24-bit face bundle: a dark band on a light card.
nuvcore::Bundle* face(unsigned width, unsigned height)
{
    Bytes pixels(std::size_t{width} * height * 3, 0xC0);
    for (std::size_t i = 0; i < pixels.size() / 4; ++i)
        pixels[i] = 0x10;
    nuvcore::BufferBundleEncoder encoder(false);
    if (!encoder.digest(nuvcore::Bundle::BITMAP, pixels.data(), static_cast<unsigned int>(pixels.size()),
                        width, height, 24))
        return nullptr;
    return new nuvcore::Bundle(encoder.buffer, encoder.size, nuvcore::Bundle::Destructibility::Owned);
}

class PrintSliceEmulatorTest : public devicetest::DeviceSliceTest
{
public:
    PrintSliceEmulatorTest()
        : journal_(std::make_shared<nuvtest::JobJournal>()), family_(&registry_), store_(&registry_, journal_)
    {
        slice::print::job::JobParts parts = slice::print::job::JobParts::standard();
        parts.detectedModel = [](const std::string&) { return 0; };
        print_slice_ = std::make_unique<slice::PrintSliceEntryPoint>(&provider_, parts);
        print_slice_->Initialize(&bus_);
        bus_.RemoveItem("PrintSlice");
        bus_.AddItem("PrintSlice", print_slice_.get());
        family_.addPrinter("P", "StdNuvara");
        for (nuvtest::ForwardingSlice* slice :
             std::initializer_list<nuvtest::ForwardingSlice*>{&family_, &store_})
            slice->Initialize(&bus_);
    }
    ~PrintSliceEmulatorTest() override
    {
        bus_.RemoveItem("PrintSlice");
        print_slice_.reset();
    }

    int call(int method, Poco::Any in)
    {
        Poco::Any out;
        const int result = push(method, std::move(in), &out);
        if (!out.empty() && out.type() == typeid(std::string*))
            answer_ = *Poco::AnyCast<std::string*>(out);
        release(&out);
        return result;
    }
    int push(int method, Poco::Any in, Poco::Any* out)
    {
        std::string inId, outId;
        registry_.Register(&in, &inId);
        registry_.Register(out, &outId);
        const int result = bus_.Push("PrintSlice", static_cast<SliceMethodType>(method), inId, outId);
        registry_.Unregister(inId);
        registry_.Unregister(outId);
        return result;
    }
    std::string store(nuvcore::Bundle* bundle) { return printtest::storeIn(store_, registry_, bundle); }

    std::shared_ptr<nuvtest::JobJournal> journal_;
    nuvtest::FamilyDevicesSlice family_;
    printtest::StoreSlice store_;
    std::unique_ptr<slice::PrintSliceEntryPoint> print_slice_;
    std::string answer_;
};

TEST_F(PrintSliceEmulatorTest, ADuplexCardIsPrintedAndItsResourcesReleased)
{
    // The emulator does not model the printer's raw-data synchronisation
    // flag, which the standard family's checkpoints wait for: it stays on;
    // the card's resolution needs the extended-resolution option.
    for (const char* flag : {"INF_SYNCH_CARDELO", "CFG_EXTENDED_RESOLUTION"})
        ASSERT_TRUE(printer().raiseFlag(flag)) << flag;
    // The printer's device thread supervises it, as in the service.
    withThread_ = true;
    ASSERT_EQ(startSlice(), 0);
    manager().AddDevice("P", true);
    ASSERT_TRUE(nuvtest::pollUntil([this] {
        auto printer = manager().GetDevice(QString("P"));
        return printer != nullptr && printer->GetHardwareStatus().isOn(slice::device::NUVARA_ESV_MANAGED);
    })) << "supervised";
    bus_.RemoveItem("DevicesSlice");
    bus_.AddItem("DevicesSlice", &family_);
    bus_.RemoveItem("ResourceSlice");
    bus_.AddItem("ResourceSlice", &store_);

    TextMap job{{"DeviceName", "P"}, {"DriverName", "Corvel 2"}};
    ASSERT_EQ(call(PrintSlice_AddJob, &job), 0);
    const std::string id = answer_;
    const std::string options = store(printtest::makeBundle(
        nuvcore::Bundle::OPTIONS,
        printtest::optionsPayload({{"GRibbonType", "RC_YMCKO"}, {"GDuplexMode", "DUPLEX_CC"}})));
    TextMap setOptions{{"TRMXJobId", id}, {"DataId", options}, {"AutoDelete", "true"}};
    ASSERT_EQ(call(PrintSlice_SetOptions, &setOptions), 0);
    std::vector<std::string> faces;
    for (int side = 0; side < 2; ++side) {
        faces.push_back(store(face(1016, 648)));
        TextMap setBitmap{{"TRMXJobId", id}, {"DataId", faces.back()}};
        ASSERT_EQ(call(PrintSlice_SetBitmap, &setBitmap), 0);
        std::string jobId = id;
        ASSERT_EQ(call(PrintSlice_PrintFace, &jobId), 0) << side;
    }
    TextMap remove{{"TRMXJobId", id}};
    ASSERT_EQ(call(PrintSlice_RemoveJob, &remove), 0);

    // The printer took the whole print file, both faces in it, to its end,
    // and delivered the card.
    const nuvemu::JobState printed = printer().state().job;
    ASSERT_EQ(printed.ledger.size(), 1u);
    EXPECT_EQ(printed.ledger[0].outcome, nuvemu::JobState::kDelivered);
    EXPECT_FALSE(printed.following) << "the print file ended";
    std::size_t faceSections = 0;
    for (std::size_t at = printed.streamReceived.find("<FACE>"); at != std::string::npos;
         at = printed.streamReceived.find("<FACE>", at + 1))
        ++faceSections;
    EXPECT_EQ(faceSections, 2u);
    EXPECT_NE(printed.streamReceived.find("</DOC>"), std::string::npos);
    // The stored bundles were released, the options deleted as asked.
    EXPECT_EQ(store_.store.readLocks(options), -1);
    for (const std::string& stored : faces)
        EXPECT_EQ(store_.store.readLocks(stored), 0);
}

} // namespace
