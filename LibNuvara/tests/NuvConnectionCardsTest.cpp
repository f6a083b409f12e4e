// Trays, card positions and magnetic encoding of the text-protocol
// connection against the printer emulator.

#include <nuvara/c/nuvara_mag.h>
#include <nuvara/c/nuvara_rc.h>

#include "ConnectionTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>

using nuvara::NuvConnection;
using nuvemu::Fault;
using Strings = std::vector<std::string>;

// Fixture for the tests that talk to the emulated printer. Most tests clear the emulator's record,
// call one connection method and compare the exact commands sent, so a command added to or moved
// within a sequence shows up here as a failure.
class NuvConnectionCards : public conntest::EmulatorConnection
{
protected:
    // Magnetic encoder on, everything else off, so that the option check passes.
    void withMagneticEncoder(bool on)
    {
        // Replaces the whole status, not just one flag. Call it before the connection is made or
        // used, so that no status read earlier can answer the option check.
        printer().update([on](nuvemu::PrinterState& s) {
            s.status = on ? conntest::statusWith({NUVARA_CFG_MAGNETIC}) : conntest::statusWith({});
        });
    }

    // The commands sent after the option's status read.
    Strings commandsBut(std::initializer_list<const char*> skipped)
    {
        // Drops commands that equal a skipped entry in full and keeps the order of the rest.
        // Skipping "Pem;0" therefore leaves "Pem;2" in the list, and a skipped command is dropped
        // however often it was sent.
        Strings out;
        for (const std::string& c : sent()) {
            bool skip = false;
            for (const char* s : skipped) {
                skip = skip || c == s;
            }
            if (!skip) {
                out.push_back(c);
            }
        }
        return out;
    }

    static nuvara_mag_tracks_s emptyTracks()
    {
        // Zero initialisation leaves all texts empty and all tracks disabled. A test then fills
        // data to choose the tracks to write, or sets enabled to choose the tracks to read.
        nuvara_mag_tracks_s tracks{};
        tracks.format[0] = NUVARA_MAG_FORMAT_ISO1;
        tracks.format[1] = NUVARA_MAG_FORMAT_ISO2;
        tracks.format[2] = NUVARA_MAG_FORMAT_ISO3;
        // This value means that the printer's own setting stays, so the sequences built on it
        // contain no "Pmc" command.
        tracks.coercivity = NUVARA_MAG_COERCIVITY_PRINTER;
        return tracks;
    }
};

TEST(CardReplyTables, CardMovementAndMagneticReplies)
{
    // Replies are matched as a whole: "OK" gives 0, but "OK " with a trailing blank falls through
    // to -1, as does a bare "ERROR".
    const std::vector<std::pair<const char*, int>> cardMove{
        {"OK", 0},
        {"ERROR CARD", -201},
        {"ERROR FEEDER", -201},
        {"ERROR TIME OUT", -200},
        {"ERROR MECA", -200},
        {"ERROR", -1},
        {"", -1},
        {"OK ", -1},
    };
    for (const auto& [reply, code] : cardMove) {
        EXPECT_EQ(nuvara::cardMoveReplyCode(reply), code) << reply;
    }
    // This table knows errors only, so even "OK" gives -1. A caller has to recognise success
    // before it asks for a code. "ERROR FEEDER" and "ERROR MECHANICAL" give -201 and -200, the
    // codes that card movement errors have too.
    const std::vector<std::pair<const char*, int>> mag{
        {"ERROR MAGN", -50},
        {"ERROR MAGN CHEKSUM", -50},
        {"ERROR MAGN DATA", -51},
        {"ERROR CDE", -51},
        {"ERROR BLANK TRACK", -52},
        {"ERROR PARAMETRES", -6},
        {"ERROR FEEDER", -201},
        {"ERROR MECHANICAL", -200},
        {"ERROR", -1},
        {"OK", -1},
    };
    for (const auto& [reply, code] : mag) {
        EXPECT_EQ(nuvara::magReplyCode(reply), code) << reply;
    }
    EXPECT_EQ(nuvara::cardMoveReplyCode(nullptr), -1);
    EXPECT_EQ(nuvara::magReplyCode(nullptr), -1);
}

TEST_F(NuvConnectionCards, InputTrayLettersAndRefusals)
{
    auto connection = connect();
    const std::vector<std::pair<nuvara_intray_e, char>> letters{
        {NUVARA_INTRAY_FEEDER, 'F'}, {NUVARA_INTRAY_MANUAL, 'M'}, {NUVARA_INTRAY_MANUALANDCMD, 'C'},
        {NUVARA_INTRAY_BEZEL, 'I'},  {NUVARA_INTRAY_BOTH, 'B'},   {NUVARA_INTRAY_NOFEEDER, 'N'},
        {NUVARA_INTRAY_REAR, 'R'},
    };
    for (const auto& [tray, letter] : letters) {
        // The record is cleared in each round so that sent() holds just the one set command when
        // it is compared; the read that follows is cleared by the next round.
        printer().clearRecord();
        ASSERT_EQ(connection->setInputTray(tray, 30000), 0) << tray;
        EXPECT_EQ(sent(), (Strings{std::string("Pcim;") + letter}));
        nuvara_intray_e back = NUVARA_INTRAY_FEEDER;
        ASSERT_EQ(connection->getInputTray(&back, 30000), 0);
        EXPECT_EQ(back, tray);
    }

    printer().clearRecord();
    // The value 3 has no letter, so the call ends before any exchange and the record stays empty.
    EXPECT_EQ(connection->setInputTray(static_cast<nuvara_intray_e>(3), 30000), NUVARA_RC_EUNSUPPORTED);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(logged("Error|unsupported input tray '3'"));

    // The 3-byte reply buffer keeps "ER" of "ERROR CARD": no table entry.
    printer().setReply("Pcim", "ERROR CARD");
    // Two characters and the terminator fill the buffer, so the cut text gives the general -1 and
    // not the -201 that the full reply stands for in the card movement table.
    EXPECT_EQ(connection->setInputTray(NUVARA_INTRAY_BEZEL, 30000), -1);
    EXPECT_EQ(connection->getInputTray(nullptr, 30000), NUVARA_RC_EPARAMS);
}

TEST_F(NuvConnectionCards, OutputTrayLettersPerDirection)
{
    auto connection = connect();
    struct Case
    {
        nuvara_outtray_e tray;
        char eject; // 0: unsupported
        char reject;
    };
    // The standard and error trays swap letters with the direction: 'D' is the standard tray for
    // ejected cards but the error tray for rejected ones, and 'R' the reverse. 'N' exists for
    // ejecting only. The other supported trays use one letter for both directions.
    const std::vector<Case> cases{
        {NUVARA_OUTTRAY_STANDARD, 'D', 'R'}, {NUVARA_OUTTRAY_STANDARDSTANDBY, 0, 0},
        {NUVARA_OUTTRAY_MANUAL, 'M', 'M'},   {NUVARA_OUTTRAY_ERROR, 'R', 'D'},
        {NUVARA_OUTTRAY_ERRORSTANDBY, 0, 0}, {NUVARA_OUTTRAY_EJECT, 'N', 0},
        {NUVARA_OUTTRAY_BEZEL, 'I', 'I'},    {NUVARA_OUTTRAY_ERRORSLOT, 'K', 'K'},
        {NUVARA_OUTTRAY_LOCKED, 'L', 'L'},   {NUVARA_OUTTRAY_INDENTING, 'O', 'O'},
    };
    for (const Case& c : cases) {
        for (const bool reject : {false, true}) {
            const char letter = reject ? c.reject : c.eject;
            printer().clearRecord();
            const int rc = connection->setOutputTray(c.tray, reject, 30000);
            // An unsupported pair must be refused before anything is sent. The continue also skips
            // the read-back, which would have nothing to compare with.
            if (letter == 0) {
                EXPECT_EQ(rc, NUVARA_RC_EUNSUPPORTED) << c.tray << " " << reject;
                EXPECT_TRUE(sent().empty());
                EXPECT_TRUE(logged("Error|unsupported output tray '" + std::to_string(c.tray) + "'"));
                continue;
            }
            ASSERT_EQ(rc, 0) << c.tray << " " << reject;
            // The direction picks the command, "Pcrm" for rejected cards and "Pcem" for ejected
            // ones, and the letter is looked up for that same direction.
            EXPECT_EQ(sent(), (Strings{std::string(reject ? "Pcrm;" : "Pcem;") + letter}));
            nuvara_outtray_e back = NUVARA_OUTTRAY_LOCKED;
            ASSERT_EQ(connection->getOutputTray(&back, reject, 30000), 0);
            EXPECT_EQ(back, c.tray) << reject;
        }
    }

    // A value outside the enumeration goes out with the placeholder.
    printer().clearRecord();
    printer().setReply("Pcem", "OK");
    EXPECT_EQ(connection->setOutputTray(static_cast<nuvara_outtray_e>(3), false, 30000), 0);
    EXPECT_EQ(sent(), (Strings{"Pcem;-"}));
}

TEST_F(NuvConnectionCards, OutputTrayReadsMapLettersByDirection)
{
    auto connection = connect();
    nuvara_outtray_e tray = NUVARA_OUTTRAY_LOCKED;
    // Both directions get the same reply, so the two different trays below can come only from the
    // direction passed to the call.
    printer().setReply("Rcem", "(D)");
    printer().setReply("Rcrm", "(D)");
    ASSERT_EQ(connection->getOutputTray(&tray, false, 30000), 0);
    EXPECT_EQ(tray, NUVARA_OUTTRAY_STANDARD);
    ASSERT_EQ(connection->getOutputTray(&tray, true, 30000), 0);
    EXPECT_EQ(tray, NUVARA_OUTTRAY_ERROR);

    // "(N)" is well formed but has no meaning for rejected cards, so it fails at the letter
    // lookup. The bare "N" further down fails earlier, at the search for the brackets, and leaves
    // a different log line.
    printer().setReply("Rcrm", "(N)");
    EXPECT_EQ(connection->getOutputTray(&tray, true, 30000), -1);
    EXPECT_TRUE(logged("Error|  Rcrm=(N)"));
    printer().setReply("Rcem", "N");
    EXPECT_EQ(connection->getOutputTray(&tray, false, 30000), -1);
    EXPECT_TRUE(logged("Error|error parsing Rcem reply"));
    EXPECT_TRUE(logged("Error|  Rcem -> N"));
    EXPECT_EQ(connection->getOutputTray(nullptr, false, 30000), NUVARA_RC_EPARAMS);
}

TEST_F(NuvConnectionCards, TrayReadsSurviveBadReplies)
{
    auto connection = connect();
    // The starting value is one that none of the replies below stands for. If a failed read wrote
    // to the output, the later comparisons with it would fail.
    nuvara_intray_e tray = NUVARA_INTRAY_REAR;
    printer().setReply("Rcim", "mode (Z)");
    EXPECT_EQ(connection->getInputTray(&tray, 30000), -1);
    EXPECT_TRUE(logged("Error|unknown card insertion mode received by the printer"));
    EXPECT_TRUE(logged("Error|  Rcim -> mode (Z)"));

    const std::vector<std::string> unreadable{"(F", "(", "()", "(FF)", "garbage"};
    // Exactly one letter between two brackets is accepted. "(FF)" is refused although it begins
    // with a valid letter, and "(F" although only the closing bracket is absent.
    for (const std::string& reply : unreadable) {
        printer().setReply("Rcim", reply);
        EXPECT_EQ(connection->getInputTray(&tray, 30000), -1) << reply;
    }
    EXPECT_TRUE(logged("Error|error parsing Rcim reply"));
    EXPECT_EQ(tray, NUVARA_INTRAY_REAR);

    // Oversized: the pattern lies past the 32-byte buffer.
    printer().setReply("Rcim", std::string(60, 'x') + "(F)");
    // The brackets start at offset 60, so nothing that fits into the buffer contains them and the
    // read ends like one with an unreadable reply.
    EXPECT_EQ(connection->getInputTray(&tray, 30000), -1);
    // Cut inside the pattern.
    printer().setReply("Rcim", "(F)");
    // Two of the three characters arrive, which leaves "(F". The code is left open here; what
    // counts is that the read fails and the tray keeps its value.
    printer().faultOn("Rcim", Fault::cutReply(2));
    EXPECT_NE(connection->getInputTray(&tray, 30000), 0);
    EXPECT_EQ(tray, NUVARA_INTRAY_REAR);
}

TEST_F(NuvConnectionCards, EjectGoesUnderSoftwareErrorManagement)
{
    auto connection = connect();
    // The error management mode is read and switched before the card moves and set once more
    // afterwards. The eject command itself is "Sce", or "Se" once the connection is marked as
    // Kivra, as the second half shows.
    ASSERT_EQ(connection->setCardPosition(NUVARA_POS_EJECT, 30000), 0);
    EXPECT_EQ(sent(), (Strings{"Rem;1", "Pem;2", "Sce", "Pem;0"}));

    printer().clearRecord();
    io_->ioSetIsKivra(true);
    ASSERT_EQ(connection->setCardPosition(NUVARA_POS_EJECT, 30000), 0);
    EXPECT_EQ(sent(), (Strings{"Rem;1", "Pem;2", "Se", "Pem;0"}));
}

TEST_F(NuvConnectionCards, CardPositionCommands)
{
    auto connection = connect();
    // Three positions share "Si": inserting, the magnetic station and the print position. The
    // command alone does not tell which of them was asked for.
    const std::vector<std::pair<nuvara_pos_e, const char*>> commands{
        {NUVARA_POS_INSERT, "Si"},       {NUVARA_POS_INSERTBACK, "Sib"}, {NUVARA_POS_INSERTEJECT, "Sie"},
        {NUVARA_POS_REJECT, "Ser"},      {NUVARA_POS_CONTACT, "Sis"},    {NUVARA_POS_CONTACTLESS, "Sic"},
        {NUVARA_POS_SCAN, "Siscan"},     {NUVARA_POS_MAG, "Si"},         {NUVARA_POS_PRINT, "Si"},
        {NUVARA_POS_INDENTING, "Siind"},
    };
    for (const auto& [position, command] : commands) {
        printer().clearRecord();
        ASSERT_EQ(connection->setCardPosition(position, 30000), 0) << position;
        EXPECT_EQ(commandsBut({"Rem;1", "Pem;2", "Pem;0"}), (Strings{command}));
    }

    printer().clearRecord();
    EXPECT_EQ(connection->setCardPosition(static_cast<nuvara_pos_e>(11), 30000), NUVARA_RC_EUNSUPPORTED);
    // The position is found to be unsupported only after the mode has been switched, so "Pem;0"
    // must still follow. Returning early would leave the printer in the mode set for the move.
    EXPECT_EQ(sent(), (Strings{"Rem;1", "Pem;2", "Pem;0"}));
    EXPECT_TRUE(logged("Error|unsupported card position (pos=11)"));

    const std::vector<std::pair<const char*, int>> replies{
        {"ERROR TIME OUT", -200}, {"ERROR CARD", -201}, {"ERROR", -1}, {"OK", 0}};
    // The replies pass through the card movement table, so a time-out gives -200 and a card error
    // -201, and the restoring command at the end does not hide the code.
    for (const auto& [reply, code] : replies) {
        printer().setReply("Sib", reply);
        EXPECT_EQ(connection->setCardPosition(NUVARA_POS_INSERTBACK, 30000), code) << reply;
    }
}

TEST_F(NuvConnectionCards, ContactOnBriscaStartsHeating)
{
    auto connection = connect();
    io_->ioSetMarkModel(NUVARA_MARK_NUVARA, NUVARA_MODEL_BRISCA);
    ASSERT_EQ(connection->setCardPosition(NUVARA_POS_CONTACT, 30000), 0);
    // On this model a successful move to the contact station is followed by the heating command;
    // the order matters, as a refused insertion must not reach it.
    EXPECT_EQ(commandsBut({"Rem;1", "Pem;2", "Pem;0"}), (Strings{"Sis", "Ptr;e"}));

    printer().faultOn("Ptr", Fault::reset());
    EXPECT_EQ(connection->setCardPosition(NUVARA_POS_CONTACTLESS, 30000), 0);
    // A heating failure is only logged. The card is in position by then, so the call still returns
    // 0, and the log check accepts any negative code.
    EXPECT_TRUE(logText().find("Warning|Error to start heating rc=-") != std::string::npos);

    // A refused insertion does not heat.
    printer().clearRecord();
    printer().setReply("Sis", "ERROR CARD");
    EXPECT_EQ(connection->setCardPosition(NUVARA_POS_CONTACT, 30000), NUVARA_RC_CARD_EINSERTION);
    EXPECT_EQ(commandsBut({"Rem;1", "Pem;2", "Pem;0"}), (Strings{"Sis"}));
}

TEST_F(NuvConnectionCards, Coercivity)
{
    auto connection = connect();
    // Leaving the coercivity to the printer is a success that needs no command at all.
    EXPECT_EQ(connection->setMagCoercivity(NUVARA_MAG_COERCIVITY_PRINTER, 30000), 0);
    EXPECT_TRUE(sent().empty());
    ASSERT_EQ(connection->setMagCoercivity(NUVARA_MAG_COERCIVITY_LOCO, 30000), 0);
    EXPECT_EQ(sent(), (Strings{"Pmc;l"}));
    nuvara_mag_coercivity_e back = NUVARA_MAG_COERCIVITY_AUTO;
    ASSERT_EQ(connection->getMagCoercivity(&back, 30000), 0);
    EXPECT_EQ(back, NUVARA_MAG_COERCIVITY_LOCO);

    // The value 1 has no letter and goes out as '-'. The error therefore comes from the printer's
    // answer and not from a check before sending, which the last command in the record confirms.
    EXPECT_EQ(connection->setMagCoercivity(static_cast<nuvara_mag_coercivity_e>(1), 30000),
              NUVARA_RC_PRINTER_EREPLY);
    EXPECT_EQ(sent().back(), "Pmc;-");
    printer().setReply("Rmc;1", "x");
    EXPECT_EQ(connection->getMagCoercivity(&back, 30000), -1);
    EXPECT_TRUE(logged("Error|  Rmc;1=x"));
    EXPECT_EQ(connection->getMagCoercivity(nullptr, 30000), NUVARA_RC_EPARAMS);
}

TEST_F(NuvConnectionCards, WritingTrackTwoOnlyThenReadingItBack)
{
    withMagneticEncoder(true);
    auto connection = connect();
    EXPECT_EQ(connection->readMagTracks(nullptr, 30000), NUVARA_RC_EPARAMS);
    nuvara_mag_tracks_s tracks = emptyTracks();
    // Index 1 is track 2. Its text is 15 characters long: ten digits, the separator and four
    // digits.
    std::strcpy(tracks.data[1], "1234567890=4912");
    ASSERT_EQ(connection->writeMagTracks(&tracks, 30000), 0);
    // The formats of all three tracks are set even though one is written. "Dm" only hands over the
    // text, for tracks that have some, and "Smw" then does the write, so it has to come last.
    EXPECT_EQ(commandsBut({"Rem;1", "Pem;2", "Pem;0"}),
              (Strings{"Ss", "Pmt;1;1", "Pmt;2;2", "Pmt;3;3", "Dm;2;1234567890=4912", "Smw"}));
    EXPECT_GT(tracks.result[1], -1);
    // The track text reaches no log line, not even the trace of the command
    // and the dump of its bytes, which show it masked.
    EXPECT_EQ(logText().find("1234567890"), std::string::npos) << logText();
    EXPECT_NE(logText().find("Dm;2;***************"), std::string::npos) << logText();
    EXPECT_TRUE(logged("Trace|Dm;2;<15 characters>"));

    printer().clearRecord();
    nuvara_mag_tracks_s read = emptyTracks();
    // An explicit coercivity adds "Pmc;h", which has to come before the formats and the read.
    read.coercivity = NUVARA_MAG_COERCIVITY_HICO;
    read.enabled[1] = true;
    ASSERT_EQ(connection->readMagTracks(&read, 30000), 0);
    EXPECT_STREQ(read.data[1], "1234567890=4912");
    // After a successful read the result is the length of the text; negative values are error
    // codes.
    EXPECT_EQ(read.result[1], 15);
    EXPECT_EQ(commandsBut({"Rem;1", "Pem;2", "Pem;0"}),
              (Strings{"Ss", "Pmc;h", "Pmt;1;1", "Pmt;2;2", "Pmt;3;3", "Smr", "Rmb;2"}));
}

TEST_F(NuvConnectionCards, BlankTrackStopsBeforeTheWrite)
{
    withMagneticEncoder(true);
    auto connection = connect();
    // The reply is set for the command name without a track number, so it answers whichever track
    // is handed over first.
    printer().setReply("Dm", "ERROR BLANK TRACK");
    nuvara_mag_tracks_s tracks = emptyTracks();
    std::strcpy(tracks.data[1], "42");
    EXPECT_EQ(connection->writeMagTracks(&tracks, 30000), NUVARA_RC_MAG_EBLANK);
    EXPECT_EQ(tracks.result[1], NUVARA_RC_MAG_EBLANK);
    const Strings commands = sent();
    EXPECT_NE(std::find(commands.begin(), commands.end(), "Dm;2;42"), commands.end());
    // The refused text ends the sequence. Writing after it would move on to the encoder with data
    // that the printer did not accept.
    EXPECT_EQ(std::find(commands.begin(), commands.end(), "Smw"), commands.end());
}

TEST_F(NuvConnectionCards, ReadingTracksOneAndThree)
{
    withMagneticEncoder(true);
    auto connection = connect();
    printer().update([](nuvemu::PrinterState& s) { s.tracks[0] = "%B1234^DOE?"; });
    printer().setReply("Rmb;3", "ERROR MAGN DATA");
    nuvara_mag_tracks_s tracks = emptyTracks();
    tracks.enabled[0] = true;
    tracks.enabled[2] = true;
    // One bad track makes the whole call fail, yet track 1 keeps its text and its length of 11. A
    // caller has to look at the result of each track, not just at the return code.
    EXPECT_EQ(connection->readMagTracks(&tracks, 30000), NUVARA_RC_MAG_EDATA);
    EXPECT_EQ(commandsBut({"Rem;1", "Pem;2", "Pem;0"}),
              (Strings{"Ss", "Pmt;1;1", "Pmt;2;2", "Pmt;3;3", "Smr", "Rmb;1", "Rmb;3"}));
    EXPECT_STREQ(tracks.data[0], "%B1234^DOE?");
    EXPECT_EQ(tracks.result[0], 11);
    // For a failed track the data field holds the printer's reply, so it must not be taken for
    // card data without checking the result first.
    EXPECT_STREQ(tracks.data[2], "ERROR MAGN DATA");
    EXPECT_EQ(tracks.result[2], NUVARA_RC_MAG_EDATA);
}

TEST_F(NuvConnectionCards, WithoutMagneticOptionNothingIsReserved)
{
    withMagneticEncoder(false);
    auto connection = connect();
    nuvara_mag_tracks_s tracks = emptyTracks();
    tracks.enabled[0] = true;
    EXPECT_EQ(connection->readMagTracks(&tracks, 30000), NUVARA_RC_EUNSUPPORTED);
    EXPECT_EQ(connection->writeMagTracks(&tracks, 30000), NUVARA_RC_EUNSUPPORTED);
    // Only the status read that tells whether the option is there may go out. The loop below looks
    // at the unfiltered list as well, since a reservation must not be taken for a job that cannot
    // run.
    EXPECT_TRUE(commandsBut({"Rpst"}).empty());
    for (const std::string& c : printer().commands()) {
        EXPECT_NE(c.rfind("Psid", 0), 0u) << c;
    }
}

TEST_F(NuvConnectionCards, TrackTextCannotCarryCommands)
{
    withMagneticEncoder(true);
    auto connection = connect();
    // A semicolon separates the fields of a command, and the line ends and the escape byte could
    // end it or start another. In "\x1bSrs" the hex escape stops at 'S', which is no hex digit.
    const std::vector<std::string> texts{"12;Srs", "12\rSrs", "12\nSrs", "12\x1bSrs", ";"};
    for (const std::string& text : texts) {
        printer().clearRecord();
        nuvara_mag_tracks_s tracks = emptyTracks();
        std::strcpy(tracks.data[2], text.c_str());
        EXPECT_EQ(connection->writeMagTracks(&tracks, 30000), NUVARA_RC_MAG_EDATA);
        EXPECT_TRUE(commandsBut({"Rpst"}).empty());
    }
    // A track filled to its last byte has no terminator inside the record.
    nuvara_mag_tracks_s tracks = emptyTracks();
    // All bytes are set, the last included, so reading this as a C string would run past the
    // array. The length has to be bounded by the array's size.
    std::memset(tracks.data[0], '7', sizeof tracks.data[0]);
    EXPECT_EQ(connection->writeMagTracks(&tracks, 30000), NUVARA_RC_MAG_EDATA);
    EXPECT_TRUE(commandsBut({"Rpst"}).empty());
    // None of the texts that carry "Srs" led to a reset being counted by the emulator.
    EXPECT_EQ(printer().state().resets, 0);
}
