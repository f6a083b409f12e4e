// The model-only channel: a model and its mark without any printer behind.

#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/io/NuvModelConnectionIo.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <string>
#include <vector>

using nuvara::MajorState;
using nuvara::MinorState;
using nuvara::NuvModelConnectionIo;

TEST(ModelConnectionIo, ModelComesFromTheNameAfterTheScheme)
{
    struct Case
    {
        const char* uri;
        nuvara_model_e model;
        nuvara_mark_e mark;
    };
    const std::vector<Case> cases = {
        {"model://Corvel 2", NUVARA_MODEL_CORVEL_2, NUVARA_MARK_NUVARA},
        {"model://Nuvara Corvel 2", NUVARA_MODEL_CORVEL_2, NUVARA_MARK_NUVARA},
        {"model://corvel 2", NUVARA_MODEL_CORVEL_2, NUVARA_MARK_NUVARA}, // the table ignores letter case
        {"model://Talmo 2 Expert", NUVARA_MODEL_TALMO_2_EXPERT, NUVARA_MARK_NUVARA},
        // A name the table does not hold gives model 0, and no mark.
        {"model://Corvel 9", NUVARA_MODEL_INVALIDMODEL, NUVARA_MARK_INVALIDMARK},
        {"model://", NUVARA_MODEL_INVALIDMODEL, NUVARA_MARK_INVALIDMARK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uri);
        NuvModelConnectionIo io(c.uri);
        EXPECT_EQ(io.uri(), c.uri);
        EXPECT_EQ(io.name(), c.uri);
        if (c.model != NUVARA_MODEL_INVALIDMODEL) {
            // Answered from the name: no exchange is tried (it would fail).
            EXPECT_EQ(io.model(), c.model);
            EXPECT_EQ(io.mark(), c.mark);
        } else {
            // A model of 0 makes model() ask the printer, which fails and
            // leaves 0.
            EXPECT_EQ(io.model(), NUVARA_MODEL_INVALIDMODEL);
            EXPECT_EQ(io.mark(), NUVARA_MARK_INVALIDMARK);
        }
    }
}

TEST(ModelConnectionIo, NameReplacesWhatTheQuerySet)
{
    // The query is read first, then the name after the scheme decides.
    NuvModelConnectionIo fromQuery("model://Unknown?model=Corvel 2");
    EXPECT_EQ(fromQuery.model(), NUVARA_MODEL_INVALIDMODEL);
}

TEST(ModelConnectionIo, OpensAndReservesButFailsEveryExchange)
{
    NuvModelConnectionIo io("model://Corvel 2");
    EXPECT_EQ(io.linkType(), static_cast<nuvara_link_e>(4));
    EXPECT_TRUE(io.ioOpen());
    EXPECT_TRUE(io.ioIsOpen());
    io.ioClose();
    EXPECT_TRUE(io.ioIsOpen()) << "closing changes nothing";
    EXPECT_EQ(io.ioSupportedFeatures(), std::make_pair(false, true));
    EXPECT_EQ(io.ioGetSynchroMode(), 0);
    EXPECT_FALSE(io.ioIsUsb());
    EXPECT_FALSE(io.isSrvIo());

    for (unsigned short asked : {0, 4, 77}) {
        SCOPED_TRACE(asked);
        EXPECT_EQ(io.ioReservePrinter(asked, 5000, false), 4);
        EXPECT_EQ(io.ioReservePrinter(asked, 0, true), 4);
    }

    char reply[64];
    std::fill(std::begin(reply), std::end(reply), 'x');
    EXPECT_EQ(io.ioSendCommand("Rfv", reply, sizeof reply, 1000), -1);
    EXPECT_EQ(std::string(reply, sizeof reply), std::string(sizeof reply, '\0'))
        << "a failed command leaves the reply zeroed";
    EXPECT_EQ(io.ioSendCommand("\x1bRfv\r", 5, reply, sizeof reply, 1000), -1);
    EXPECT_EQ(io.ioWrite("data", 4, 1000), -1);
    EXPECT_EQ(io.ioRead(reply, sizeof reply, 1000), -1);
    EXPECT_EQ(io.ioReadStatus(1000), -1);
    EXPECT_EQ(io.ioSendStatusRequest(1000), -1);
    MajorState major = MajorState::READY;
    MinorState minor = MinorState::PRINTER_READY;
    EXPECT_EQ(io.ioReadState(&major, &minor, 1000), 0);
    EXPECT_EQ(major, MajorState::OFF) << "a channel that reads no status sees an offline printer";
    std::vector<std::string> replies;
    // The granted reservation holds no session, so the sequence's locker
    // does not see the printer as held: no command runs.
    EXPECT_NE(io.ioSendCommands({"Rfv", "Rsn"}, &replies, 1000), 2);
    EXPECT_FALSE(io.ioIsReserved());

    // An empty command needs no printer.
    EXPECT_EQ(io.ioSendCommand("", reply, sizeof reply, 1000), 2);
    EXPECT_STREQ(reply, "OK");
}
