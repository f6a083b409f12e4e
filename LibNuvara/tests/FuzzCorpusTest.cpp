// Replays the seeds of the status, firmware, service-reply, resource-reply,
// Montaro and settings-document fuzzers through their parsers in the normal
// build, with the harnesses' own checks, so that a fixed crash stays fixed
// without clang or libFuzzer.

#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/NuvFirmware.h>
#include <nuvara/com/NuvHwStatus.h>
#include <nuvara/com/NuvService.h>
#include <nuvara/com/NuvServiceReplyFramer.h>
#include <nuvara/settings/SettingsManager.h>
#include <nuvcore/bundle/ResourceReply.h>

#include "../fuzz/MtarRunRequest.h"

#include <Poco/JSON/Object.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// Returns (file name, content) pairs from one corpus folder and skips entries that are no regular
// files. A missing folder throws, since the iterator is built without an error code.
std::vector<std::pair<std::string, std::string>> corpus(const std::string& name)
{
    std::vector<std::pair<std::string, std::string>> inputs;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(NUVARA_FUZZ_CORPUS_DIR) + "/" + name)) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            inputs.emplace_back(entry.path().filename().string(),
                                std::string(std::istreambuf_iterator<char>(in), {}));
        }
    }
    // Directory order is unspecified; sorting by name makes each run replay the seeds in the same
    // order.
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

TEST(FuzzCorpusTest, StatusSeedsDecodeOrLeaveTheStatusAlone)
{
    const auto inputs = corpus("status");
    // Without this an empty folder would pass, as the loop would check nothing.
    ASSERT_FALSE(inputs.empty());
    for (const auto& [name, bytes] : inputs) {
        SCOPED_TRACE(name);
        // A heap buffer of exactly the seed's size lets a memory checker notice a read past the
        // end.
        const std::vector<char> exact(bytes.begin(), bytes.end());
        nuvara::NuvHwStatus status;
        const bool accepted = status.setData(exact.data(), exact.size());
        // The status must be unchanged when the seed is under 20 bytes or its first byte is not
        // 16. For other refusals its content is not checked.
        if (!accepted && (exact.size() < 20 || static_cast<unsigned char>(exact[0]) != 16)) {
            EXPECT_EQ(status, nuvara::NuvHwStatus());
        }
        // One seed feeds both arguments: "AB", a zero byte and "CD" give hex "AB" and session
        // "CD". Without a zero byte the whole seed is hex and the session is empty.
        const std::size_t split = bytes.find('\0');
        const std::string hex = bytes.substr(0, split);
        const std::string session = split == std::string::npos ? std::string() : bytes.substr(split + 1);
        nuvara::NuvHwStatus fromHex;
        if (!fromHex.setDataHex(hex.c_str(), session.c_str(), false)) {
            EXPECT_EQ(fromHex, nuvara::NuvHwStatus());
        }
        nuvara::NuvHwStatus fromText;
        // Text that was accepted must survive a round trip: printed and parsed again, it gives an
        // equal status.
        if (fromText.setString(hex.c_str())) {
            nuvara::NuvHwStatus again;
            EXPECT_TRUE(again.setString(fromText.toString(true).c_str()));
            EXPECT_EQ(again, fromText);
        }
    }
}

TEST(FuzzCorpusTest, FirmwareSeedsGiveADownloadOnlyForAKnownKind)
{
    const auto inputs = corpus("firmware");
    ASSERT_FALSE(inputs.empty());
    for (const auto& [name, bytes] : inputs) {
        SCOPED_TRACE(name);
        const std::vector<unsigned char> exact(bytes.begin(), bytes.end());
        // An empty seed is passed as a null pointer with length zero.
        const nuvara::NuvFirmware firmware(exact.empty() ? nullptr : exact.data(), exact.size());
        EXPECT_EQ(firmware.type() != 0, !firmware.dfCommand().empty());
        // Expectations go by file name, so a new seed of an unknown kind has to be listed here.
        const bool known = name != "too-short" && name != "empty";
        EXPECT_EQ(firmware.type() != 0, known);
    }
}

TEST(FuzzCorpusTest, ServiceReplySeedsNeverPassAnErrorForSuccess)
{
    const auto inputs = corpus("service_reply");
    ASSERT_FALSE(inputs.empty());
    const nuvara::NuvService service;
    for (const auto& [name, bytes] : inputs) {
        SCOPED_TRACE(name);
        // A new framer for each seed, so no bytes carry over from the one before.
        nuvara::NuvServiceReplyFramer framer;
        const auto state = framer.feed(bytes.data(), bytes.size());
        if (name == "not-an-object") {
            EXPECT_EQ(state, nuvara::NuvServiceReplyFramer::State::Malformed);
            continue;
        }
        ASSERT_EQ(state, nuvara::NuvServiceReplyFramer::State::Complete);
        // The frame must span the whole seed, with nothing left behind it.
        EXPECT_EQ(framer.length(), bytes.size());
        Poco::JSON::Object reply;
        ASSERT_TRUE(service.parse(bytes.substr(0, framer.length()), &reply));
        Poco::Any result;
        const int rc = service.decodeReply(reply, "1", &result);
        // Holds for any seed, whatever its name: a reply with an error member must not decode as
        // success.
        if (reply.has("error")) {
            EXPECT_NE(rc, NUVARA_RC_OK);
        }
        if (name == "text-result" || name == "object-result" || name == "brace-in-string") {
            EXPECT_EQ(rc, NUVARA_RC_OK);
        }
        if (name == "other-id") {
            EXPECT_EQ(rc, NUVARA_RC_SVC_EREPLY);
        }
    }
}

TEST(FuzzCorpusTest, MontaroSeedsAreTakenOnlyWhenWholeAndOfTheirRecord)
{
    const auto inputs = corpus("montaro");
    ASSERT_FALSE(inputs.empty());
    for (const auto& [name, bytes] : inputs) {
        SCOPED_TRACE(name);
        // Guards the two uses of the first byte below. That byte selects the request, and the rest
        // is passed as the data.
        ASSERT_FALSE(bytes.empty());
        const bool taken = fuzzsupport::runMtarRequest(static_cast<unsigned char>(bytes[0]),
                                                       std::vector<char>(bytes.begin() + 1, bytes.end()));
        const bool whole = name != "status-info-longer-than-record" && name != "status-info-other-code" &&
                           name != "status-info-cut" && name != "header-cut" && name != "status-read";
        // The result for this seed is left open; it only has to run through.
        if (name != "status-read") {
            EXPECT_EQ(taken, whole);
        }
    }
}

TEST(FuzzCorpusTest, ResourceReplySeedsAreTakenOnlyWithAllTheirData)
{
    const auto inputs = corpus("resource_reply");
    ASSERT_FALSE(inputs.empty());
    for (const auto& [name, bytes] : inputs) {
        SCOPED_TRACE(name);
        const std::vector<unsigned char> exact(bytes.begin(), bytes.end());
        nuvcore::ResourceReply reply{};
        std::vector<unsigned char> data;
        const bool taken = nuvara::NuvService::decodeResourceReply(exact.data(), exact.size(), &reply, &data);
        const bool whole = name != "data-cut" && name != "data-over-limit" && name != "record-cut";
        EXPECT_EQ(taken, whole);
        // A taken reply yields exactly the announced number of bytes, a refused one yields none.
        EXPECT_EQ(data.size(), taken ? reply.dataSize : 0u);
    }
}

TEST(FuzzCorpusTest, SettingsDocumentSeedsThatAreRefusedChangeNoRecord)
{
    const auto inputs = corpus("settings_document");
    ASSERT_FALSE(inputs.empty());
    for (const auto& [name, bytes] : inputs) {
        SCOPED_TRACE(name);
        // A fresh manager for each seed, so an import that succeeded cannot alter the starting
        // state of the next.
        nuvara::SettingsManager manager;
        manager.Initialize(static_cast<nuvara_model_e>(45));
        const std::string before = manager.Export({});
        std::map<std::string, std::string> options;
        const bool imported = manager.Import(bytes, &options);
        const bool wellFormed = name != "other-root" && name != "truncated" && name != "doctype";
        EXPECT_EQ(imported, wellFormed);
        if (!imported) {
            EXPECT_TRUE(options.empty());
            // The exported text stands for all records: equal exports before and after mean that
            // the refused import left nothing half applied.
            EXPECT_EQ(manager.Export({}), before);
        }
    }
}

} // namespace
