#pragma once

#include <nuvara/com/io/NuvConnectionIo.h>

#include <string>

namespace nuvara {

// A text-protocol channel that knows only a model: "model://" followed by a
// model name as the model table spells it (for example "model://Corvel 2").
// No printer is behind it: it answers the model and its mark, opens at once,
// grants every reservation (session 4) without sending anything, and fails
// every exchange and status read with -1. A name the table does not hold
// gives model 0.
class NuvModelConnectionIo : public NuvConnectionIo
{
public:
    // The session id every reservation answers.
    static constexpr int kSessionId = 4;

    explicit NuvModelConnectionIo(const std::string& uri);
    ~NuvModelConnectionIo() override;

    // The URI.
    std::string name() const override;
    nuvara_link_e linkType() const override;
    bool ioOpen() override;
    bool ioIsOpen() const override;
    void ioClose() override;
    int ioReservePrinter(unsigned short sessionId, int timeoutMs, bool force) override;
    std::pair<bool, bool> ioSupportedFeatures() override;
    int ioGetSynchroMode() override;
};

} // namespace nuvara
