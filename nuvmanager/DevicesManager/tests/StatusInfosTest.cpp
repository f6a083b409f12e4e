/*
 * Checks how a status snapshot answers questions about its flags and how a cached snapshot takes
 * over a newer one. Most tests build their snapshots from flag names, which are turned into status
 * words through the emulator's flag table; the last one reads the words from an emulated printer.
 * One table pairs each question with its flags and serves both the flag test and the test of a
 * fresh snapshot. The remaining tests call recopy() on a cached snapshot and look at its result,
 * the previous values and the mark for changed options, all of which depend on the copies made
 * before.
 */
#include "InfosClasses.h"

#include <nuvemu/ControlChannel.h>
#include <nuvemu/Emulator.h>
#include <nuvemu/StatusFlags.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A status record with the named flags on, the bits taken from the
// emulator's own flag table.
nuvara_status_s statusWith(const std::vector<std::string>& flags)
{
    nuvemu::StatusWords words;
    for (const std::string& name : flags) {
        // An unknown name fails the test but is then skipped, so the record is still built from
        // the other names.
        const std::optional<nuvemu::StatusFlag> flag = nuvemu::StatusFlags::find(name);
        EXPECT_TRUE(flag.has_value()) << name;
        if (flag) {
            flag->set(words, true);
        }
    }
    // Filled by position: the values must follow the member order of nuvara_status_s.
    return {words.cfg,   words.inf,   words.war,   words.err, words.ex[0],
            words.ex[1], words.ex[2], words.ex[3], 0};
}

// Builds a snapshot that counts as a successful read. The default major state of 1 keeps it from
// looking switched off, as a fresh snapshot does.
std::unique_ptr<StatusInfos> snapshot(const std::vector<std::string>& flags, int major = 1)
{
    auto status = std::make_unique<StatusInfos>();
    status->_majorState = major;
    status->_statusValid = true;
    status->_status = statusWith(flags);
    return status;
}

using Question = bool (StatusInfos::*)() const;

// A question and the flags that answer it. The flags are alternatives: any one of them alone must
// make the question true.
struct FlagQuestion
{
    const char* name;
    Question question;
    std::vector<const char*> flags;
};

// Built once, on the first call, and then shared by reference between the tests.
const std::vector<FlagQuestion>& questions()
{
    static const std::vector<FlagQuestion> table = {
        {"canEjectCard",
         &StatusInfos::canEjectCard,
         {"INF_CARD_FLIP", "INF_CARD_CONTACTLESS", "INF_CARD_SMART", "INF_CARD_PRINT", "INF_CARD_EJECT"}},
        {"isPrintingRunning",
         &StatusInfos::isPrintingRunning,
         {"INF_PRINTING_RUNNING", "INF_RETRANSFER_RUNNING", "INF_BUSY"}},
        {"doRibbonMustBeRemove", &StatusInfos::doRibbonMustBeRemove, {"WAR_REMOVE_RIBBON"}},
        {"hasCardInPrint", &StatusInfos::hasCardInPrint, {"INF_CARD_PRINT"}},
        {"hasCardInFlip", &StatusInfos::hasCardInFlip, {"INF_CARD_FLIP"}},
        {"hasCleaningRequired", &StatusInfos::hasCleaningRequired, {"INF_CLEANING_REQUIRED"}},
        {"hasNoFilm", &StatusInfos::hasNoFilm, {"WAR_NO_CLEAR"}},
        {"hasNoRibbon", &StatusInfos::hasNoRibbon, {"WAR_NO_RIBBON"}},
        {"hasRibbonChanged", &StatusInfos::hasRibbonChanged, {"INF_RIBBON_CHANGED"}},
        {"isCardEject", &StatusInfos::isCardEject, {"INF_CARD_EJECT"}},
        {"isCardHopper", &StatusInfos::isCardHopper, {"INF_CARD_HOPPER"}},
        {"isCleanLastOutwarranty", &StatusInfos::isCleanLastOutwarranty, {"INF_CLEAN_LAST_OUTWARRANTY"}},
        {"isCleanOutwarranty", &StatusInfos::isCleanOutwarranty, {"INF_CLEAN_OUTWARRANTY"}},
        {"isConfigFeedByFeeder", &StatusInfos::isConfigFeedByFeeder, {"CFG_FEED_BY_FEEDER"}},
        {"isConfigFeedManually", &StatusInfos::isConfigFeedManually, {"CFG_FEED_MANUALLY"}},
        {"isConfigRewrite", &StatusInfos::isConfigRewrite, {"CFG_REWRITE"}},
        {"isCoverOpen", &StatusInfos::isCoverOpen, {"WAR_COVER_OPEN"}},
        {"isFeederCoverOpened", &StatusInfos::isFeederCoverOpened, {"WAR_FEEDER_OPEN"}},
        {"isFeederEmpty", &StatusInfos::isFeederEmpty, {"WAR_FEEDER_EMPTY"}},
        {"isReadyForCleaning", &StatusInfos::isReadyForCleaning, {"INF_READY_FOR_CLEANING"}},
        {"isUpdating", &StatusInfos::isUpdating, {"INF_UPDATING_FIRMWARE"}},
        {"isS01Type", &StatusInfos::isS01Type, {"CFG_S01"}},
        {"hasContactLess", &StatusInfos::hasContactLess, {"CFG_CONTACTLESS"}},
        {"hasEthernet", &StatusInfos::hasEthernet, {"CFG_ETHERNET"}},
        {"hasFlip", &StatusInfos::hasFlip, {"CFG_FLIP"}},
        {"hasLisquel", &StatusInfos::hasLisquel, {"CFG_LISQ"}},
        {"hasLam", &StatusInfos::hasLam, {"CFG_LAMINATOR"}},
        {"hasLCD", &StatusInfos::hasLCD, {"CFG_LCD"}},
        {"hasLock", &StatusInfos::hasLock, {"CFG_LOCK"}},
        {"hasMag", &StatusInfos::hasMag, {"CFG_MAGNETIC"}},
        {"hasJISMag", &StatusInfos::hasJISMag, {"CFG_JIS_MAG_HEAD"}},
        {"hasScanner", &StatusInfos::hasScanner, {"CFG_SCANNER"}},
        {"hasSecondLam", &StatusInfos::hasSecondLam, {"CFG_LAMINATION_MODULE_2"}},
        {"hasSmart", &StatusInfos::hasSmart, {"CFG_SMART"}},
        {"hasWIFI", &StatusInfos::hasWIFI, {"CFG_WIFI"}},
        {"lamHasCard", &StatusInfos::lamHasCard, {"INF_LAMI_CARD"}},
        {"lamHasFilmEnded", &StatusInfos::lamHasFilmEnded, {"ERR_LAMINATE_END"}},
        {"lamHasFilmError", &StatusInfos::lamHasFilmError, {"ERR_LAMINATE"}},
        {"lamHasHopperFull", &StatusInfos::lamHasHopperFull, {"WAR_LAMI_HOPPER_FULL"}},
        {"lamHasLaminationRunning", &StatusInfos::lamHasLaminationRunning, {"INF_LAMINATING_RUNNING"}},
        {"lamHasMechanicalError", &StatusInfos::lamHasMechanicalError, {"ERR_LAMI_MECHANICAL"}},
        {"lamHasNoFilm", &StatusInfos::lamHasNoFilm, {"WAR_NO_LAMINATE"}},
        {"lamHasTemperatureError", &StatusInfos::lamHasTemperatureError, {"ERR_LAMI_TEMPERATURE"}},
        {"lamHasUnsupportedFilm", &StatusInfos::lamHasUnsupportedFilm, {"WAR_LAMINATE_UNSUPPORTED"}},
        {"lamIsAllowedToInsert", &StatusInfos::lamIsAllowedToInsert, {"INF_LAMI_ALLOW_TO_INSERT"}},
        {"lamHasCoverOpen", &StatusInfos::lamHasCoverOpen, {"WAR_LAMI_COVER_OPEN"}},
        {"lamHasCoverOpenError", &StatusInfos::lamHasCoverOpenError, {"ERR_LAMI_COVER_OPEN"}},
        {"lamHasFilmUnknown", &StatusInfos::lamHasFilmUnknown, {"INF_LAMINATE_UNKNOWN"}},
        {"lamIsReadyForCleaning", &StatusInfos::lamIsReadyForCleaning, {"INF_LAMI_READY_FOR_CLEANING"}},
        {"lamHasTempNotReady", &StatusInfos::lamHasTempNotReady, {"INF_LAMI_TEMP_NOT_READY"}},
        {"lamIsUpdating", &StatusInfos::lamIsUpdating, {"INF_LAMI_UPDATING_FIRMWARE"}},
    };
    return table;
}

TEST(StatusInfos, EachQuestionTestsItsOwnFlags)
{
    // Each flag is tried in a snapshot of its own, so a question that needed two flags at once, or
    // tested a neighbouring bit, would fail here.
    for (const FlagQuestion& entry : questions()) {
        SCOPED_TRACE(entry.name);
        for (const char* flag : entry.flags) {
            EXPECT_TRUE(((*snapshot({flag})).*entry.question)()) << flag;
        }
        // Every other question's flags leave it false.
        for (const FlagQuestion& other : questions()) {
            for (const char* flag : other.flags) {
                // Questions may have flags in common, and those must not be expected to give
                // false. For hasCardInFlip, canEjectCard's INF_CARD_FLIP is shared and skipped,
                // while its INF_CARD_PRINT must leave the answer false.
                bool shared = false;
                for (const char* own : entry.flags) {
                    // The conversion to std::string compares the characters; two const char* would
                    // compare addresses.
                    shared = shared || std::string(own) == flag;
                }
                if (!shared) {
                    EXPECT_FALSE(((*snapshot({flag})).*entry.question)()) << flag;
                }
            }
        }
    }
    // Notices an entry dropped from the table; adding a question means raising this number.
    EXPECT_EQ(questions().size(), 51u);
}

TEST(StatusInfos, AFreshSnapshotIsOffAndFree)
{
    const StatusInfos fresh;
    EXPECT_TRUE(fresh.isPrinterOFF());
    EXPECT_TRUE(fresh.isSessionFree());
    EXPECT_FALSE(fresh._statusValid);
    EXPECT_FALSE(fresh._optionsChanged);
    for (const FlagQuestion& entry : questions()) {
        // With no flag set every question must be false, so none of them is true by default.
        EXPECT_FALSE((fresh.*entry.question)()) << entry.name;
    }
    const std::unique_ptr<StatusInfos> held = snapshot({"INF_CARD_HOPPER"});
    // A session id other than 0 marks the session as held.
    held->_status.sid = 2;
    EXPECT_FALSE(held->isSessionFree());
    EXPECT_FALSE(held->isPrinterOFF());
    // A card in the hopper alone cannot be ejected.
    EXPECT_FALSE(held->canEjectCard());
}

TEST(StatusInfos, AFailedReadChangesTheStatesOnly)
{
    StatusInfos cached;
    // Gives the cache a valid status with major state 1, which the failed read below must leave in
    // place.
    ASSERT_TRUE(cached.recopy(*snapshot({"CFG_FLIP"})));
    // The flip module counts as a fitted option.
    ASSERT_TRUE(cached._optionsChanged);
    const nuvara_status_s before = cached._status;
    const nuvara_status_s previous = cached._previousStatus;

    const std::unique_ptr<StatusInfos> failed = snapshot({"CFG_LAMINATOR", "WAR_COVER_OPEN"}, 3);
    // The failed snapshot still carries other flags on purpose: if recopy() took its words despite
    // the invalid mark, hasLam() would turn true below.
    failed->_statusValid = false;
    failed->_minorState = 4;
    // The first copy set this mark, so it is cleared here; otherwise the check at the end could
    // not show that the failed read leaves it alone.
    cached._optionsChanged = false;
    // The result is true because the states differ, major 1 to 3, although no status word was
    // taken.
    EXPECT_TRUE(cached.recopy(*failed));
    EXPECT_EQ(cached._majorState, 3);
    EXPECT_EQ(cached._minorState, 4);
    // The state before the failed read moves to the previous value, while the previous status
    // words stay as they were.
    EXPECT_EQ(cached._previousMajorState, 1);
    // The cache goes on counting as valid, since it still holds the last words that were read.
    EXPECT_TRUE(cached._statusValid);
    EXPECT_EQ(cached._status.cfg, before.cfg);
    EXPECT_EQ(cached._previousStatus.cfg, previous.cfg);
    EXPECT_FALSE(cached._optionsChanged);
    EXPECT_FALSE(cached.hasLam());
}

TEST(StatusInfos, AnIdenticalCopyStillMovesThePreviousValues)
{
    StatusInfos cached;
    const std::unique_ptr<StatusInfos> result = snapshot({"CFG_FLIP", "INF_CARD_PRINT"}, 2);
    EXPECT_TRUE(cached.recopy(*result));
    // The first copy moves the fresh cache's values, all zero, to the previous ones.
    EXPECT_EQ(cached._previousMajorState, 0);
    EXPECT_EQ(cached._previousStatus.cfg, 0u);
    // Nothing differs, so the result is false, yet the previous values move: major goes from 0 to
    // 2 and now equals the current one. Comparing current with previous therefore shows the change
    // of the last copy only.
    EXPECT_FALSE(cached.recopy(*result));
    EXPECT_EQ(cached._previousMajorState, 2);
    EXPECT_EQ(cached._previousStatus.cfg, result->_status.cfg);
    EXPECT_EQ(cached._previousStatus.inf, result->_status.inf);
    // A different device ID alone is enough for recopy() to report a change.
    result->_deviceID = QStringLiteral("Corvel");
    EXPECT_TRUE(cached.recopy(*result));
}

TEST(StatusInfos, TheWatchedOptionsAreTheFittedOnes)
{
    // Twelve flags count as fitted options. The other six change the status too, but must not set
    // the options mark.
    const struct
    {
        const char* flag;
        bool watched;
    } table[] = {
        {"CFG_CONTACTLESS", true},   {"CFG_ETHERNET", true},
        {"CFG_FLIP", true},          {"CFG_LISQ", true},
        {"CFG_LAMINATOR", true},     {"CFG_LAMINATION_MODULE_2", true},
        {"CFG_LCD", true},           {"CFG_LOCK", true},
        {"CFG_MAGNETIC", true},      {"CFG_SCANNER", true},
        {"CFG_SMART", true},         {"CFG_WIFI", true},
        {"CFG_REWRITE", false},      {"CFG_S01", false},
        {"CFG_JIS_MAG_HEAD", false}, {"CFG_FEED_MANUALLY", false},
        {"INF_LAMI_CARD", false},    {"WAR_COVER_OPEN", false},
    };
    for (const auto& entry : table) {
        StatusInfos cached;
        // Gives the cache a valid status without flags, so the next copy differs from it by the
        // tested flag alone.
        cached.recopy(*snapshot({}));
        // True for unwatched flags as well: the result reports any change, the mark only a change
        // of the options.
        EXPECT_TRUE(cached.recopy(*snapshot({entry.flag})));
        EXPECT_EQ(cached._optionsChanged, entry.watched) << entry.flag;
        // And back again.
        cached.recopy(*snapshot({}));
        // Removing an option counts just as fitting it does.
        EXPECT_EQ(cached._optionsChanged, entry.watched) << entry.flag;
    }
}

// The snapshot of a real status read of the emulated printer, as the status
// request fills it.
std::unique_ptr<StatusInfos> readStatus(nuvara_ctx* context)
{
    auto status = std::make_unique<StatusInfos>();
    nuvara_major_state_e major{};
    nuvara_minor_state_e minor{};
    // When the state cannot be read, the snapshot keeps its initial states; the status words are
    // still asked for.
    if (nuvara_get_state(context, &major, &minor) >= 0) {
        status->_majorState = major;
        status->_minorState = minor;
    }
    nuvara_status_s words{};
    // A negative result marks the snapshot as invalid, and the words are then not copied, so
    // recopy() treats it as a failed read.
    status->_statusValid = nuvara_status(context, &words) >= 0;
    if (status->_statusValid) {
        status->_status = words;
    }
    return status;
}

TEST(StatusInfos, OptionsChangeOnAFittedLaminatorNotOnAnOpenCover)
{
    nuvemu::Emulator emu;
    nuvara_ctx* context = nuvara_open((emu.uri() + "?type=nuvara").c_str());
    ASSERT_NE(context, nullptr);

    StatusInfos cached;
    // Compared with a fresh, switched-off cache, the first read is always a change.
    EXPECT_TRUE(cached.recopy(*readStatus(context)));
    EXPECT_TRUE(cached._statusValid);
    EXPECT_FALSE(cached.isPrinterOFF());
    EXPECT_TRUE(cached.hasFlip());
    EXPECT_FALSE(cached.hasLam());

    ASSERT_EQ(nuvemu::ControlChannel::execute(emu.printer(), "cover open"), "ok");
    EXPECT_TRUE(cached.recopy(*readStatus(context)));
    EXPECT_TRUE(cached.isCoverOpen());
    EXPECT_FALSE(cached._optionsChanged);
    // The open cover shows up in the warning word, which now differs from the previous one,
    // without touching the options mark.
    EXPECT_NE(cached._status.war, cached._previousStatus.war);

    ASSERT_TRUE(emu.printer().raiseFlag("CFG_LAMINATOR"));
    EXPECT_TRUE(cached.recopy(*readStatus(context)));
    EXPECT_TRUE(cached.hasLam());
    EXPECT_TRUE(cached._optionsChanged);

    // The printer did not change between the two reads, so nothing is reported and the mark set by
    // the laminator falls back to false.
    EXPECT_FALSE(cached.recopy(*readStatus(context)));
    EXPECT_FALSE(cached._optionsChanged);
    nuvara_close(context);
}

} // namespace
