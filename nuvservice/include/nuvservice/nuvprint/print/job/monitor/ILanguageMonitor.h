#pragma once

#include <nuvcore/IObservable.h>
#include <nuvprn/writer/IWriter.h>

#include <functional>
#include <optional>
#include <string>

namespace Poco {
class Event;
}
namespace nuvcore::print {
class IJobEvent;
}
namespace nuvcore::slice {
class IOutSliceEntryPoint;
}
namespace nuvcore::type::dictionary {
class StringStringDictionary;
}
namespace nuvprint::job::unexpected {
class IUnexpectedEventManager;
}

namespace nuvprint::job::monitor {

// Stands between the print-data processor and the printer: forwards a job's
// command stream through the Device slice, one session per document, and
// runs the checkpoint handler at the stream's checkpoints. All calls come
// from the job's thread; they block while data is sent and while a
// checkpoint waits for the operator.
class ILanguageMonitor
{
public:
    virtual ~ILanguageMonitor() = default;
    // 0 on success, 1 for a missing argument, a failed parser or an open
    // document. The event and the job notifier may be null; everything is
    // borrowed and must outlive the monitor.
    virtual int Initialize(Poco::Event* event, const std::string* deviceName,
                           nuvcore::type::dictionary::StringStringDictionary* jobDictionary,
                           nuvcore::slice::IOutSliceEntryPoint* slicePoint,
                           nuvcore::IObservable<nuvcore::print::IJobEvent*>* jobNotifier,
                           unexpected::IUnexpectedEventManager* eventManager) = 0;
    // Opens a document: 0, 1 not initialised, or the start checkpoint's cancel code.
    virtual int StartDoc() = 0;
    // Closes the document: 0, or 1 when none is open.
    virtual int EndDoc() = 0;
    // The processor's writer; still owned by the monitor.
    virtual nuvprn::writer::IWriter<unsigned char*>* GetWriterCallblack() = 0;
    // Takes the next piece of the document's stream (see the families).
    virtual int Write(unsigned char* data, unsigned int length, unsigned int* written) = 0;
    // The cards of the current (or last) document that the printer showed
    // delivered, never one it merely took and may still hold; nothing when
    // the printer cannot show it (the caller then has only the cards whose
    // data the printer took). Does not block.
    virtual std::optional<unsigned int> cardsDelivered() const { return std::nullopt; }

    // Where the printer counts the cards it printed: its counter at the
    // document's first read, and the cards of the document whose end may
    // have reached the printer (sent, answered or not). A later document on
    // the printer reads the counter again to count this one's cards, should
    // this one end (its service killed) before the counter showed them.
    struct CounterMark
    {
        long long atStart = 0;
        unsigned int endsSent = 0;
    };
    virtual std::optional<CounterMark> counterMark() const { return std::nullopt; }
    // Called on the job's thread right before a card's end goes to the
    // printer, once counterMark() counts it: the caller records the mark
    // while the card cannot yet have printed.
    virtual void setCardEndListener(std::function<void()> listener) { (void)listener; }
    // The cards of the document whose feed went to the printer or is about
    // to go (sent, answered or not): a card past them never reached the
    // printer. Nothing where the monitor does not tell. Does not block.
    virtual std::optional<unsigned int> cardsFed() const { return std::nullopt; }
    // Called on the job's thread right before a card's feed goes to the
    // printer, once cardsFed() counts it: the caller records that the card
    // may print from then on.
    virtual void setCardFeedListener(std::function<void()> listener) { (void)listener; }
    // The printer's card counter, read now (the document open); nothing when
    // the printer cannot tell or does not answer. The document's first read
    // when it comes first.
    virtual std::optional<long long> readCardCounterNow() { return std::nullopt; }
};

} // namespace nuvprint::job::monitor
