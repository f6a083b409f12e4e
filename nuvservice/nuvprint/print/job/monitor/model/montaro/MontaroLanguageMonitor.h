#pragma once

#include "nuvprint/print/job/monitor/AbstractLanguageMonitor.h"
#include <nuvcore/type/print/EventType.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace nuvprint::job::monitor::model::montaro {

// The Montaro family's monitor: sends every command item of the stream on
// its own and checks the printer's acknowledgement, turns declarations into
// checkpoints, and reports sessions and checkpoints to the job's observers.
// At each StartDoc the printer's status 344 chooses parallel printing, with
// fewer checkpoints of the "_WO_ERROR" kinds. An item cut between two
// buffers is completed from the next one.
class MontaroLanguageMonitor : public AbstractLanguageMonitor
{
public:
    // 1C 50 00 00 00 00: the printer's acknowledgement of a print command.
    static const std::vector<unsigned char> ACK_PRINT_CMD;
    // The declaration names the monitor recognises (no key 1).
    static const std::map<int, std::string> MPRN_TOKENS;
    // The status that selects parallel printing.
    static constexpr int kParallelPrintingStatus = 344;

    explicit MontaroLanguageMonitor(nuvcore::transversal::IProviderTransversalObject* provider);
    ~MontaroLanguageMonitor() override;

    using AbstractLanguageMonitor::Initialize;
    int Initialize() override;
    // 0; 1 not initialised; the start checkpoint's result code when it
    // cancels (62 when it gives none).
    int StartDoc() override;
    // 0; 1 without an open document, or past the service's stop (the end
    // is left to the job's next run, as after a kill). A cancelled end
    // checkpoint gives 0 in normal printing; in parallel printing, where the
    // end waits for the printer to show the job's last card ended, its
    // result code.
    int EndDoc() override;
    // 0 (written = length) once every complete item of the buffer is
    // treated; 1 outside a document (written 0), for a format error or an
    // empty declaration (written = length); a cancelled checkpoint's result
    // code, the rest of the buffer dropped (written 0 for 62, else length);
    // past the service's stop, 1 at the first item that does not finish the
    // card the printer is taking (written 0, nothing more sent).
    int Write(unsigned char* data, unsigned int length, unsigned int* written) override;

    bool parallelPrinting() const { return parallelPrinting_; }
    // In parallel printing the cards whose end went and that the printer,
    // at its last read, showed out (no card of the job inside); nothing in
    // normal printing, whose after-card checkpoint waits for each card to
    // come out.
    std::optional<unsigned int> cardsDelivered() const override;
    std::optional<unsigned int> cardsFed() const override { return cardsFed_; }
    void setCardFeedListener(std::function<void()> listener) override
    {
        cardFeedListener_ = std::move(listener);
    }

    int treatItem();
    // Sends one command item: 0 once the printer acknowledged it. A refused
    // command runs its command-error checkpoint (its verdict's code); one
    // that got no answer (the link failed) waits in that checkpoint until the
    // printer answers again, and the card goes again from its first command.
    int treatCommandItem(unsigned char* content, unsigned int length);
    int treatDefineItem(unsigned char* content, unsigned int length);
    // 0 when the checkpoint lets the job go on, else its result code (62
    // when it gives none).
    int performCheckPoint(nuvcore::type::PrintJobCheckpointTypeEnum kind, const std::string& name);
    void notifyObservers(nuvcore::type::print::EventType type, const std::string* info1,
                         const std::string* info2);

private:
    using Command = std::vector<unsigned char>;
    // From the card's start checkpoint passed to its end checkpoint done.
    bool takingCard() const override { return inCard_; }
    // The print command that ends the card was acknowledged.
    bool cardEndWent() const override { return inCard_ && endWent_; }
    // Sends one print command request; the Device slice's code, and in
    // *acknowledged whether the printer answered it with ACK_PRINT_CMD.
    int sendCommand(const unsigned char* content, unsigned int length, bool* acknowledged);
    // Whether the printer still holds a card of the job (its state 206, the
    // last card ended, not raised), read afresh from its status record.
    enum class CardState
    {
        Inside,
        None,
        LinkFailed, // no answer: the printer is out of reach again
    };
    // `inError`, when given, tells whether the printer shows itself in
    // error (MERR) in the same read.
    CardState cardInPrinter(bool* inError = nullptr);
    // Right after a card's feed was acknowledged: a printer in error that
    // holds no card of the job fed nothing (its feeder empty, say), and that
    // card cannot print from the rest of its commands.
    void checkCardFed();
    // Gives up the card the printer holds (the printer's cancel of its
    // job), then takes the printer again once it is back from the restart
    // the cancel makes; false when the printer did not answer or never
    // came back.
    bool giveUpCardInPrinter();
    // Before the document's first feed: a card of a job that the printer
    // still holds (state 206, the last card ended, down as the first card's
    // checkpoint read it), which this service's last document on the
    // printer does not account for, is given up, so that the feed does not
    // push it out half printed. A printer that does not answer the give-up
    // is waited for as after a link lost. 0, or the cancel's code.
    int giveUpCardLeftInside();
    // Parallel printing: a read of the card state that shows no card of the
    // job inside, the printer not in error, makes every card whose end went
    // delivered; a read that fails, shows a card inside or the printer in
    // error (a card it spoiled is not inside either) changes nothing.
    void readCardsDelivered();
    // Parallel printing, every reading of the printer's states a checkpoint
    // takes: no card of the job inside and no error, every card whose end
    // went is delivered; an error that stops the printer while one of them
    // was not yet shown out leaves it doubtful.
    void noteStates(const unexpected::DeviceStatusMap& states) override;
    // A parallel printing checkpoint: performCheckPoint's result, or, once
    // it let the job go on past an error that stopped the printer while a
    // card whose end went was not yet shown out, 1: which of those cards the
    // error spoiled the printer cannot tell, and the job stops there.
    int parallelCheckPoint(nuvcore::type::PrintJobCheckpointTypeEnum kind, const std::string& name);
    // A card's after-card checkpoint gave `result`: kPrintCardAgain in place
    // of 0 for a card whose feed fed nothing.
    int cardEnded(int result);

    bool parallelPrinting_ = false;
    // No card of the document fed yet: the printer is looked at first.
    bool firstFeedAhead_ = false;
    // The acknowledged commands of the card being sent (since its
    // CARD_BEGIN), sent again when the printer loses the card with its link.
    std::vector<Command> card_;
    bool inCard_ = false;
    // Where the card being sent is: turned to its back ("T"), its front
    // transferred (the ">" after the turn). The ">" of a card not turned,
    // or the one after its front, ends the card's print.
    bool turned_ = false;
    bool frontOut_ = false;
    // The card's print command that ends it was acknowledged.
    bool endWent_ = false;
    // The feed of the card being sent fed nothing: the card goes again once
    // its after-card checkpoint lets the job go on, as a card the printer
    // spoiled does.
    bool fedNothing_ = false;
    // The job stopped on a card the printer could not account for: nothing
    // more of the document goes.
    bool untold_ = false;
    // A Write of the document failed (a cancelled checkpoint, say): a card
    // the printer gave up then shows as no card inside too.
    bool stopped_ = false;
    // Parallel printing: the cards of the document whose after-card
    // checkpoint passed, and those of them the printer showed out. The
    // printer goes on printing a card after its end went, and may hold more
    // than one card of the job.
    unsigned int cardsEnded_ = 0;
    unsigned int cardsOut_ = 0;
    // Parallel printing: the printer stopped on an error while a card whose
    // end went was not yet shown out.
    bool cardsInDoubt_ = false;
    // A parallel printing card checkpoint, or the end's, is reading the
    // printer's states (noteStates).
    bool watchingStates_ = false;
    // The cards whose feed ("@1.") went, less those the printer showed it
    // fed nothing for, and whether the card being sent has had its feed.
    unsigned int cardsFed_ = 0;
    bool cardFed_ = false;
    std::function<void()> cardFeedListener_;
};

} // namespace nuvprint::job::monitor::model::montaro
