// The job data of a print: options, bundles handed to the processor, the
// resource and colour-profile rules, against the emulator's connection.

#include "print/BuiltinProfiles.h"
#include "print/NuvPrnFile.h"
#include "print/PrintExecutionData.h"
#include <nuvara/print/PrintSession.h>

#include "nuvprn/Bundle.h"
#include <nuvprn/processor/IJobProcessor.h>

#include "ConnectionTestSupport.h"
#include "PrintTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

namespace {

using Calls = std::vector<std::string>;

// Records every call; each processed face writes "FACE" into the file.
class RecordingProcessor : public nuvprn::processor::IJobProcessor
{
public:
    explicit RecordingProcessor(Calls* calls, int initializeAnswer = 0)
        : calls_(calls), initializeAnswer_(initializeAnswer)
    {
    }
    ~RecordingProcessor() override { calls_->push_back("destroyed"); }

    int initialize(nuvprn::writer::IWriter<unsigned char*>* writer) override
    {
        writer_ = writer;
        return record("initialize", initializeAnswer_);
    }
    int processNewFace() override
    {
        unsigned char face[] = {'F', 'A', 'C', 'E'};
        unsigned written = 0;
        writer_->Write(face, 4, &written);
        return record("processNewFace");
    }
    int setOptions(nuvprn::bundle::Bundle* b) override
    {
        options = std::string(reinterpret_cast<char*>(b->getBuffer()), b->getSize());
        return record("setOptions");
    }
    int setDefaultOptions(std::string*) override { return record("setDefaultOptions"); }
    int setBitmap(nuvprn::bundle::Bundle* b) override { return record("setBitmap", 0, b); }
    int setOverlay(nuvprn::bundle::Bundle* b) override { return record("setOverlay", 0, b); }
    int setBlack(nuvprn::bundle::Bundle* b) override { return record("setBlack", 0, b); }
    int setSilver(nuvprn::bundle::Bundle* b) override { return record("setSilver", 0, b); }
    int setUv(nuvprn::bundle::Bundle* b) override { return record("setUv", 0, b); }
    int addMagneticData(nuvprn::bundle::Bundle*) override { return record("addMagneticData"); }
    int addPassthroughData(nuvprn::bundle::Bundle*) override { return record("addPassthroughData"); }
    int addTextRectangle(nuvprn::bundle::Bundle*) override { return record("addTextRectangle"); }
    int setPublicDevMode(nuvprn::bundle::Bundle*) override { return record("setPublicDevMode"); }
    int setColorProfile(nuvprn::bundle::Bundle* b) override { return record("setColorProfile", 0, b); }

    static inline std::string options;

private:
    int record(const std::string& name, int answer = 0, nuvprn::bundle::Bundle* b = nullptr)
    {
        calls_->push_back(b != nullptr ? name + ":" + std::to_string(b->getType()) : name);
        return answer;
    }

    Calls* calls_;
    int initializeAnswer_;
    nuvprn::writer::IWriter<unsigned char*>* writer_ = nullptr;
};

// The calls without the colour profiles the model's defaults bring.
Calls withoutProfiles(Calls calls)
{
    calls.erase(std::remove(calls.begin(), calls.end(), "setColorProfile:12"), calls.end());
    return calls;
}

class TestSession : public nuvara::PrintSession
{
public:
    explicit TestSession(nuvara::Connection& connection) : PrintSession(connection) {}
    int printTestCard(int) override { return -1; }
    int printExec(int) override { return -1; }
    std::unique_ptr<nuvprn::processor::IJobProcessor> getJobProcessor() const override
    {
        return std::make_unique<RecordingProcessor>(&calls, initializeAnswer);
    }
    mutable Calls calls;
    int initializeAnswer = 0;
};

// The job data with its rules open to the test.
class ProbeData : public nuvara::NuvPrintExecutionData
{
public:
    using NuvPrintExecutionData::NuvPrintExecutionData;
    using PrintExecutionData::_applyResourceRules;
    using PrintExecutionData::_forceSetting;
    using PrintExecutionData::_handleColorProfile;
    using PrintExecutionData::_setImage;
    using PrintExecutionData::_setSetting;
};

class ProbeMtarData : public nuvara::MtarPrintExecutionData
{
public:
    using MtarPrintExecutionData::MtarPrintExecutionData;
    using PrintExecutionData::_applyResourceRules;
};

class PrintJobDataTest : public conntest::EmulatorConnection
{
protected:
    void SetUp() override
    {
        EmulatorConnection::SetUp();
        connection_ = connect();
        session_ = std::make_unique<TestSession>(*connection_);
    }

    int setImage(nuvara::Face face, nuvara::Panel panel, const std::vector<unsigned char>& bytes)
    {
        return session_->setImage(face, reinterpret_cast<const char*>(bytes.data()), bytes.size(), panel);
    }

    std::unique_ptr<ProbeData> probe() { return std::make_unique<ProbeData>(*session_, *connection_); }

    std::unique_ptr<nuvara::NuvConnection> connection_;
    std::unique_ptr<TestSession> session_;
};

TEST_F(PrintJobDataTest, FrontOnlyJobHandsOptionsOneBitmapAndOneFace)
{
    ASSERT_EQ(setImage(nuvara::Face::Front, nuvara::Panel::MainImage, printtest::bitmap(4, 2, 24)), 1);
    session_->settings().WriteSetting(NUVSETTINGS_KEY_GRibbonType, "RC_YMCKO");
    auto data = session_->executionData();
    ASSERT_EQ(data->lastError(nuvara::PrintExecutionData::PREPARATION), 0);
    EXPECT_TRUE(session_->calls.empty()); // nothing generated yet
    EXPECT_EQ(data->getSetting("Duplex"), "NONE");

    ASSERT_GT(session_->getPrnSize(), 0);
    EXPECT_EQ(withoutProfiles(session_->calls),
              (Calls{"initialize", "setOptions", "setBitmap:7", "processNewFace", "destroyed"}));
    // The options payload: name NUL value NUL per setting.
    EXPECT_NE(RecordingProcessor::options.find(std::string("GRibbonType") + '\0' + "RC_YMCKO" + '\0'),
              std::string::npos);

    // A second request reuses the file.
    nuvara::NuvPrnFile out;
    EXPECT_EQ(session_->printTo(out), 0);
    EXPECT_EQ(std::string(out.constData(), out.size()), "FACE");
    EXPECT_EQ(withoutProfiles(session_->calls).size(), 5u);
}

TEST_F(PrintJobDataTest, BackOverlayOnlyMakesADuplexCardWithABlankFront)
{
    session_->settings().WriteSetting(NUVSETTINGS_KEY_GRibbonType, "RC_YMCKO");
    ASSERT_EQ(setImage(nuvara::Face::Front, nuvara::Panel::MainImage, printtest::bitmap(4, 2, 24)), 1);
    ASSERT_EQ(setImage(nuvara::Face::Back, nuvara::Panel::Overlay, printtest::bitmap(8, 2, 1)), 1);
    auto data = session_->executionData();
    ASSERT_EQ(data->lastError(nuvara::PrintExecutionData::PREPARATION), 0);
    EXPECT_EQ(data->getSetting("Duplex"), "HORIZONTAL");
    EXPECT_EQ(data->image(nuvara::Face::Back, nuvara::Panel::MainImage), nuvara::getBlankImage());
    EXPECT_EQ(data->getSetting(NUVSETTINGS_KEY_BOverlayManagement), "BMPVARNISH");
    EXPECT_EQ(data->getSetting(NUVSETTINGS_KEY_IBOverlayCustom), "BMPVARNISH");
    ASSERT_EQ(data->lastError(nuvara::PrintExecutionData::GENERATION), 0);
    EXPECT_EQ(withoutProfiles(session_->calls),
              (Calls{"initialize", "setOverlay:8", "setOptions", "setBitmap:7", "processNewFace",
                     "setBitmap:7", "processNewFace", "destroyed"}));
}

TEST_F(PrintJobDataTest, PreparationFailuresAndGenerationErrors)
{
    // No image at all: refused before any generation.
    EXPECT_EQ(session_->getPrnSize(), -26);
    EXPECT_TRUE(session_->calls.empty());

    // A processor that refuses to start: -1, no bundle handed over.
    ASSERT_EQ(setImage(nuvara::Face::Front, nuvara::Panel::MainImage, printtest::bitmap(4, 2, 24)), 1);
    session_->settings().WriteSetting(NUVSETTINGS_KEY_GRibbonType, "RC_YMCKO");
    session_->initializeAnswer = 1;
    session_->calls.clear();
    auto data = session_->executionData();
    EXPECT_EQ(data->lastError(nuvara::PrintExecutionData::PREPARATION), 0);
    EXPECT_EQ(data->lastError(nuvara::PrintExecutionData::GENERATION), -1);
    EXPECT_EQ(session_->calls, (Calls{"initialize", "destroyed"}));
    EXPECT_TRUE(logged("Error|Fail to initialize processor"));

    // A duplex job whose back image is no bitmap is refused, not printed
    // one-sided as a success.
    session_->initializeAnswer = 0;
    ASSERT_EQ(session_->setImage(nuvara::Face::Back, "not a bitmap", 12, nuvara::Panel::MainImage), 1);
    EXPECT_EQ(session_->getPrnSize(), -20);
    EXPECT_TRUE(logged("Error|Expecting duplex but only the front face is available"));
}

TEST_F(PrintJobDataTest, UnknownRibbonAndMontaroWithoutRibbon)
{
    ASSERT_EQ(setImage(nuvara::Face::Front, nuvara::Panel::MainImage, printtest::bitmap(4, 2, 24)), 1);
    session_->settings().remove(NUVSETTINGS_KEY_GRibbonType);
    auto standard = probe();
    EXPECT_EQ(standard->_applyResourceRules(nullptr, NUVARA_MODEL_RUKLA), -25);
    ProbeMtarData montaro(*session_, *connection_);
    EXPECT_EQ(montaro._applyResourceRules(nullptr, NUVARA_MODEL_RUKLA), -25);
}

TEST_F(PrintJobDataTest, SettingsTextsAndForcedValues)
{
    auto data = probe();
    data->_setSetting("A", "x;y", false);
    data->_forceSetting("B", "kept");
    data->_setSetting("B", "changed", false);
    EXPECT_EQ(data->getSetting("B"), "kept");
    const std::string vsdk = data->settingsToVsdk();
    EXPECT_NE(vsdk.find("A=x:y;"), std::string::npos);
    EXPECT_NE(vsdk.find("B=kept"), std::string::npos);
    EXPECT_NE(vsdk.back(), ';');
    const std::string payload = data->settingsToString('\0', '\0');
    EXPECT_NE(payload.find(std::string("A\0x;y\0", 6)), std::string::npos);
    // A magnetic track's text goes into the texts, and into no log line.
    const std::string track = "%B4111111111111111^HOLDER/CARD^2512?";
    data->_setSetting("Track1Data", track, false);
    EXPECT_NE(data->settingsToVsdk().find("Track1Data=" + track), std::string::npos);
    EXPECT_TRUE(logged("Debug|toString: Track1Data=" + std::string(track.size(), '*'))) << logText();
    EXPECT_EQ(logText().find("4111111111111111"), std::string::npos) << logText();
}

TEST_F(PrintJobDataTest, MonochromeRibbonMovesTheBlackLayerIntoTheMainImage)
{
    auto data = probe();
    const auto black = nuvara::intoShared(printtest::bitmap(8, 2, 1));
    data->_setImage(nuvara::Face::Front, nuvara::Panel::Black, black);
    data->_setSetting(NUVSETTINGS_KEY_GRibbonType, "RM_KBLACK", false);
    ASSERT_EQ(data->_applyResourceRules(nullptr, NUVARA_MODEL_RUKLA), 0);
    EXPECT_EQ(data->image(nuvara::Face::Front, nuvara::Panel::MainImage), black);
    EXPECT_EQ(data->image(nuvara::Face::Front, nuvara::Panel::Black), nullptr);
}

TEST_F(PrintJobDataTest, OnlyABackOverlayMakesADuplexCardWithABlankFront)
{
    auto data = probe();
    data->_setImage(nuvara::Face::Back, nuvara::Panel::Overlay,
                    nuvara::intoShared(printtest::bitmap(8, 2, 1)));
    data->_setSetting(NUVSETTINGS_KEY_GRibbonType, "RC_YMCKO", false);
    data->_setSetting("Duplex", "NONE", false);
    ASSERT_EQ(data->_applyResourceRules(nullptr, NUVARA_MODEL_RUKLA), 0);
    EXPECT_EQ(data->getSetting("Duplex"), "HORIZONTAL");
    EXPECT_EQ(data->image(nuvara::Face::Front, nuvara::Panel::MainImage), nuvara::getBlankImage());
    EXPECT_EQ(data->image(nuvara::Face::Back, nuvara::Panel::MainImage), nuvara::getBlankImage());
    EXPECT_EQ(data->getSetting(NUVSETTINGS_KEY_BOverlayManagement), "BMPVARNISH");
}

TEST_F(PrintJobDataTest, PanelLayersFollowImagesAndStoredBitmaps)
{
    auto data = probe();
    data->_setImage(nuvara::Face::Front, nuvara::Panel::MainImage,
                    nuvara::intoShared(printtest::bitmap(4, 2, 24)));
    data->_setSetting(NUVSETTINGS_KEY_GRibbonType, "RC_YMCKO", false);
    data->_setSetting(NUVSETTINGS_KEY_FOverlayManagement, "BMPVARNISH", false);
    data->_setSetting(NUVSETTINGS_KEY_IFOverlayCustom, "/no/such/overlay.bmp", false);
    data->_forceSetting(NUVSETTINGS_KEY_IFUvCustom, "mine");
    ASSERT_EQ(data->_applyResourceRules(nullptr, NUVARA_MODEL_RUKLA), 0);
    EXPECT_EQ(data->getSetting(NUVSETTINGS_KEY_FOverlayManagement), "NOVARNISH");
    EXPECT_EQ(data->getSetting(NUVSETTINGS_KEY_IFOverlayCustom), "NOVARNISH");
    // Outside rewritable mode the rewrite layer only writes.
    EXPECT_EQ(data->getSetting(NUVSETTINGS_KEY_FRwManagement), "WRITEONLY");
    // The back has no image: every layer of it is off, a forced key stays.
    const std::pair<nuvsettings_key_e, const char*> back[] = {
        {NUVSETTINGS_KEY_BBlackManagement, "NOBLACKPOINT"},
        {NUVSETTINGS_KEY_BOverlayManagement, "NOVARNISH"},
        {NUVSETTINGS_KEY_BOverlaySecondManagement, "NOVARNISH"},
        {NUVSETTINGS_KEY_BRwManagement, "WRITEONLY"},
        {NUVSETTINGS_KEY_BSilverManagement, "NOSILVER"},
        {NUVSETTINGS_KEY_BUvManagement, "NOUV"},
    };
    for (const auto& [key, value] : back)
        EXPECT_EQ(data->getSetting(key), value) << key;
    EXPECT_EQ(data->getSetting(NUVSETTINGS_KEY_IBUvCustom), "NOUV");
    EXPECT_EQ(data->getSetting(NUVSETTINGS_KEY_IFUvCustom), "mine");
}

TEST_F(PrintJobDataTest, CustomOverlayReadFromAFile)
{
    nuvtest::TempDir dir("overlay");
    const std::string path = dir.path() + "/overlay.bmp";
    const auto overlay = printtest::bitmap(8, 2, 1);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(overlay.data()), overlay.size());
    auto data = probe();
    data->_setImage(nuvara::Face::Front, nuvara::Panel::MainImage,
                    nuvara::intoShared(printtest::bitmap(4, 2, 24)));
    data->_setSetting(NUVSETTINGS_KEY_GRibbonType, "RC_YMCKO", false);
    data->_setSetting(NUVSETTINGS_KEY_FOverlayManagement, "BMPVARNISH", false);
    data->_setSetting(NUVSETTINGS_KEY_IFOverlayCustom, path, false);
    ASSERT_EQ(data->_applyResourceRules(nullptr, NUVARA_MODEL_RUKLA), 0);
    EXPECT_EQ(data->getSetting(NUVSETTINGS_KEY_FOverlayManagement), "BMPVARNISH");
    ASSERT_NE(data->image(nuvara::Face::Front, nuvara::Panel::Overlay), nullptr);
    EXPECT_EQ(*data->image(nuvara::Face::Front, nuvara::Panel::Overlay), overlay);
}

TEST_F(PrintJobDataTest, StandardColourProfileByModel)
{
    struct Case
    {
        nuvara_model_e model;
        const unsigned char* profile;
    };
    const Case cases[] = {
        {NUVARA_MODEL_RUKLA, nuvara::profiles::kStandardProfileB},
        {NUVARA_MODEL_LAMINATION_MODULE, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        auto data = probe();
        data->_setSetting(NUVSETTINGS_KEY_GColorProfileMode, "DRIVERPROFILE", false);
        data->_setSetting(NUVSETTINGS_KEY_GColorProfile, "STDPROFILE", false);
        data->_setImage(nuvara::Face::Front, nuvara::Panel::MainImage,
                        nuvara::intoShared(printtest::bitmap(4, 2, 24)));
        data->_setImage(nuvara::Face::Back, nuvara::Panel::MainImage,
                        nuvara::intoShared(printtest::bitmap(4, 2, 24)));
        for (auto target : {nuvara::ColorProfileTarget::Card, nuvara::ColorProfileTarget::Front,
                            nuvara::ColorProfileTarget::Back})
            data->_handleColorProfile(c.model, target);
        EXPECT_EQ(data->getSetting(NUVSETTINGS_KEY_IFColorProfileMode), "DRIVERPROFILE");
        EXPECT_EQ(data->getSetting(NUVSETTINGS_KEY_IBColorProfile), "STDPROFILE");
        EXPECT_EQ(data->colorProfile(nuvara::ColorProfileTarget::Front).data, c.profile);
        EXPECT_EQ(data->colorProfile(nuvara::ColorProfileTarget::Back).data, c.profile);
    }
}

TEST_F(PrintJobDataTest, ColourProfileModesPerFace)
{
    auto data = probe();
    // No main image on the front: its profile is switched off.
    data->_setSetting(NUVSETTINGS_KEY_GColorProfileMode, "CUSTOM", false);
    data->_handleColorProfile(NUVARA_MODEL_RUKLA, nuvara::ColorProfileTarget::Front);
    EXPECT_EQ(data->getSetting(NUVSETTINGS_KEY_IFColorProfileMode), "NOPROFILE");
    // A custom profile without a custom value is no profile either.
    data->_handleColorProfile(NUVARA_MODEL_RUKLA, nuvara::ColorProfileTarget::Card);
    EXPECT_EQ(data->getSetting(NUVSETTINGS_KEY_GColorProfileMode), "NOPROFILE");
    // Adobe RGB on any model.
    data->_setSetting(NUVSETTINGS_KEY_GColorProfileMode, "DRIVERPROFILE", false);
    data->_setSetting(NUVSETTINGS_KEY_GColorProfile, "ADOBEPROFILE", false);
    data->_handleColorProfile(NUVARA_MODEL_LAMINATION_MODULE, nuvara::ColorProfileTarget::Card);
    EXPECT_EQ(data->colorProfile(nuvara::ColorProfileTarget::Card).data, nuvara::profiles::kAdobeRGB1998);
    EXPECT_EQ(data->colorProfile(nuvara::ColorProfileTarget::Card).size, nuvara::profiles::kAdobeRGB1998Size);
}

TEST_F(PrintJobDataTest, SessionImageSetters)
{
    const auto image = printtest::bitmap(4, 2, 24);
    // Null data is refused before anything changes; a front image leaves
    // duplex alone, a back image switches it on.
    EXPECT_EQ(session_->setImage(nuvara::Face::Front, static_cast<const char*>(nullptr), 4,
                                 nuvara::Panel::MainImage),
              0);
    ASSERT_EQ(setImage(nuvara::Face::Front, nuvara::Panel::MainImage, image), 1);
    session_->settings().WriteSetting(NUVSETTINGS_KEY_Duplex, "NONE");
    ASSERT_EQ(setImage(nuvara::Face::Front, nuvara::Panel::MainImage, image), 1);
    EXPECT_EQ(session_->settings().value(NUVSETTINGS_KEY_Duplex), "NONE");
    ASSERT_EQ(setImage(nuvara::Face::Back, nuvara::Panel::MainImage, image), 1);
    EXPECT_EQ(session_->settings().value(NUVSETTINGS_KEY_Duplex), "HORIZONTAL");

    // A panel the model has no setting for is refused and its image dropped.
    const bool silver = session_->settings().isKeyValid(NUVSETTINGS_KEY_FSilverManagement);
    EXPECT_EQ(setImage(nuvara::Face::Front, nuvara::Panel::Silver, printtest::bitmap(8, 2, 1)),
              silver ? 1 : 0);
    EXPECT_EQ(session_->images().at(nuvara::Face::Front).at(nuvara::Panel::Silver) != nullptr, silver);
    EXPECT_EQ(session_->setBlankImage(nuvara::Face::Back), 1);
    EXPECT_EQ(session_->images().at(nuvara::Face::Back).at(nuvara::Panel::MainImage),
              nuvara::getBlankImage());
}

TEST(NuvPrnFileTest, ItemsAndClaimRelease)
{
    nuvara::NuvPrnFile file;
    std::string bytes = std::string("\x1bZ\r<BINARY Size=3>abc</BINARY><CARD>\x1bPcla;0\r\x1bX\r");
    unsigned written = 0;
    file.Write(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<unsigned>(bytes.size()), &written);
    char* tag = nullptr;
    char* data = nullptr;
    unsigned long length = 0;
    Calls items;
    while (file.parse(&tag, &data, &length))
        items.push_back(tag != nullptr ? std::string(tag, length) : std::string(data, length));
    EXPECT_EQ(items, (Calls{"\x1bZ\r", "abc", "<CARD>", "\x1bPcla;0\r", "\x1bX\r"}));
    EXPECT_EQ(file.indexOfPcla0(), static_cast<int>(bytes.find("\x1bPcla")));

    // A binary size past the end is no item.
    nuvara::NuvPrnFile cut;
    std::string cutBytes = "<BINARY Size=99>abc";
    cut.Write(reinterpret_cast<unsigned char*>(cutBytes.data()), static_cast<unsigned>(cutBytes.size()),
              &written);
    EXPECT_FALSE(cut.parse(&tag, &data, &length));
    EXPECT_EQ(cut.indexOfPcla0(), -1);
}

TEST(MtarPrnFileTest, DeclarationsAndBlocks)
{
    nuvara::MtarPrnFile file;
    std::string bytes = std::string("D,DOC_BEGIN\nB,6,Dbk,ab\nB,2,xy\nB,9,short");
    unsigned written = 0;
    file.Write(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<unsigned>(bytes.size()), &written);
    char* declaration = nullptr;
    char* data = nullptr;
    unsigned long length = 0;
    Calls items;
    while (file.parse(&declaration, &data, &length))
        items.push_back(declaration != nullptr ? "D:" + std::string(declaration, length)
                                               : "B:" + std::string(data, length));
    EXPECT_EQ(items, (Calls{"D:DOC_BEGIN", "B:ab", "B:xy"}));
}

} // namespace
