#pragma once

#include "nuvprint/print/job/unexpected/AbstractUnEventEvaluator.h"

#include <map>
#include <string>

namespace nuvprint::job::unexpected::model::nuvara {

// A standard-family link that may compare the periodical counters of the
// printer's unexpected-event record.
class NuvaraUnEventEvaluator : public AbstractUnEventEvaluator
{
public:
    using AbstractUnEventEvaluator::AbstractUnEventEvaluator;

protected:
    using Record = std::map<std::string, std::string>;

    // The printer's record; false when it cannot be read.
    bool readRecord(Record& record);
    // Whether `event` is due: not filtered and its counter under `key` holds
    // the definition's count; a due counter is set to "0" and the record
    // written back. Throws on a counter that is not a decimal number.
    bool counterDue(Event event, const std::string& key, Record& record, const Filtered& filteredEvents);
    // The "[Error occurs]" line of this link.
    void logError(const char* format);
};

// The job needs magnetic encoding: the "OptionMag" option.
class NuvaraPrinterMagOptUnEventEvaluator : public NuvaraUnEventEvaluator
{
public:
    using NuvaraUnEventEvaluator::NuvaraUnEventEvaluator;

protected:
    Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) override;
};

// The job prints both faces: the flip-over module.
class NuvaraPrinterFlipOptUnEventEvaluator : public NuvaraUnEventEvaluator
{
public:
    using NuvaraUnEventEvaluator::NuvaraUnEventEvaluator;

protected:
    Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) override;
};

// The job asks for the extended resolution.
class NuvaraPrintExtResolutionOptUnEventEvaluator : public NuvaraUnEventEvaluator
{
public:
    using NuvaraUnEventEvaluator::NuvaraUnEventEvaluator;

protected:
    Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) override;
};

// The printer has not yet taken up the card data.
class NuvaraRawDataNotSynchUnEventEvaluator : public NuvaraUnEventEvaluator
{
public:
    using NuvaraUnEventEvaluator::NuvaraUnEventEvaluator;

protected:
    Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) override;
};

// A feature the printer does not support.
class NuvaraUnsupportedFeatureUnEventEvaluator : public NuvaraUnEventEvaluator
{
public:
    using NuvaraUnEventEvaluator::NuvaraUnEventEvaluator;

protected:
    Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) override;
};

// No card was inserted in time.
class NuvaraCardInsertionTimeoutUnEventEvaluator : public NuvaraUnEventEvaluator
{
public:
    using NuvaraUnEventEvaluator::NuvaraUnEventEvaluator;

protected:
    Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) override;
};

// Laminator errors.
class NuvaraLamBeforeAfterCardPrintErrorUnEventEvaluator : public NuvaraUnEventEvaluator
{
public:
    using NuvaraUnEventEvaluator::NuvaraUnEventEvaluator;

protected:
    Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) override;
};

// Laminator warnings before a card.
class NuvaraLamBeforeCardPrintWarningUnEventEvaluator : public NuvaraUnEventEvaluator
{
public:
    using NuvaraUnEventEvaluator::NuvaraUnEventEvaluator;

protected:
    Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) override;
};

// The laminate running low, once every so many cards.
class NuvaraLamBeforeCardPrintInformationUnEventEvaluator : public NuvaraUnEventEvaluator
{
public:
    using NuvaraUnEventEvaluator::NuvaraUnEventEvaluator;

protected:
    Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) override;
};

// Ribbon, clear film and feeder running low, once every so many cards.
class NuvaraPrinterBeforeCardPrintInformationUnEventEvaluator : public NuvaraUnEventEvaluator
{
public:
    using NuvaraUnEventEvaluator::NuvaraUnEventEvaluator;

protected:
    Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) override;
};

// Printer errors before and after a card.
class NuvaraPrinterBeforeAfterCardPrintErrorUnEventEvaluator : public NuvaraUnEventEvaluator
{
public:
    using NuvaraUnEventEvaluator::NuvaraUnEventEvaluator;

protected:
    Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) override;
};

// Printer and ribbon warnings before a card.
class NuvaraBeforeCardPrintWarnRibbonMgtUnEventEvaluator : public NuvaraUnEventEvaluator
{
public:
    using NuvaraUnEventEvaluator::NuvaraUnEventEvaluator;

protected:
    Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) override;
};

// Of those, the warnings that keep the printer from printing a card whose
// data it has (its cover open, no card to feed, no ribbon...), without the
// ribbon and clear information: what a card held at a document's end waits on.
class NuvaraCardHeldWarningUnEventEvaluator : public NuvaraUnEventEvaluator
{
public:
    using NuvaraUnEventEvaluator::NuvaraUnEventEvaluator;

protected:
    Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) override;
};

// Cleaning reminders.
class NuvaraPrinterMaintenanceActionsUnEventEvaluator : public NuvaraUnEventEvaluator
{
public:
    using NuvaraUnEventEvaluator::NuvaraUnEventEvaluator;

protected:
    Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) override;
};

// The retransfer printers' errors around a face.
class NuvaraRetransferWarningUnEventEvaluator : public NuvaraUnEventEvaluator
{
public:
    using NuvaraUnEventEvaluator::NuvaraUnEventEvaluator;

protected:
    Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) override;
};

} // namespace nuvprint::job::unexpected::model::nuvara
