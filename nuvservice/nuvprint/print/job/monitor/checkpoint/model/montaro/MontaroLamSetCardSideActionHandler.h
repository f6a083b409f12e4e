#pragma once

#include "nuvprint/print/job/monitor/checkpoint/AbstractCheckpointActionHandler.h"

#include <cstddef>
#include <string>
#include <vector>

namespace nuvprint::job::monitor::checkpoint::model::montaro {

// Reads the printer's card side (data byte 10 of its ribbon, film and card
// settings) and gives the laminator the card-side command that fits it and
// the job's duplex mode (ESC "Psoec;R" CR or ESC "Psoec;V" CR), unless status
// 20 (no lamination to do) is raised; needs the status map and the
// checkpoint data. The output reads handled whatever happened.
class MontaroLamSetCardSideActionHandler : public AbstractCheckpointActionHandler
{
public:
    enum PrintMode : int
    {
        SIMPLEX = 0,
        DUPLEX = 1,
    };
    enum CardEject : int
    {
        EJECT_0 = 0,
        EJECT_1 = 1,
    };
    enum CardSide : int
    {
        SIDE_0 = 0,
        SIDE_1 = 1,
        SIDE_2 = 2,
        SIDE_UNKNOWN = 3,
    };
    // Eject sides: 0 card side R, 1 card side V, 3 unknown.
    static constexpr int kEjectUnknown = 3;
    static const std::string TRUE_VALUE;
    // The answers the settings reads must reach.
    static constexpr std::size_t kServiceAnswerSize = 16;
    static constexpr std::size_t kCardAnswerSize = 17;

    MontaroLamSetCardSideActionHandler(Trigger trigger, ICheckpointActionHandler* next);

    static int getPrinterCardEjectSide(int mode, int eject, int side);
    // The printer's card-side byte as a CardSide.
    static CardSide cardSideOf(unsigned char printerByte);
    // The laminator command for the printer's card-settings answer (at least
    // kCardAnswerSize bytes, else null) and the duplex mode; null for an
    // unknown card side.
    static const std::vector<unsigned char>* cardSideCommand(const unsigned char* cardAnswer,
                                                             std::size_t size, bool duplex);

    // 0 with the laminator's text appended to *answer; 1 otherwise.
    int sendMontaroLamCmd(std::vector<unsigned char>* command, std::vector<unsigned char>* answer,
                          CheckpointActionContext& context);
    // One request (5 s): 0 with the printer's answer appended to *answer; 1
    // when the send fails or the printer refuses (1C 15 00 00 00 00).
    int sendMontaroCmd(const std::vector<unsigned char>* request, std::vector<unsigned char>* answer,
                       CheckpointActionContext& context);

protected:
    const char* className() const override { return "MontaroLamSetCardSideActionHandler"; }
    bool act(bool pass, CheckpointActionHandlerOutput& output, CheckpointActionContext& context,
             DeviceStatusMap* status) override;

private:
    void setCardSide(CheckpointActionContext& context);
    void logLine(const CheckpointActionContext& context, const char* what) const;
};

} // namespace nuvprint::job::monitor::checkpoint::model::montaro
