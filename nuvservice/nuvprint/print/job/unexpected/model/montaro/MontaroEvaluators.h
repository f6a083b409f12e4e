#pragma once

#include "nuvprint/print/job/unexpected/AbstractUnEventEvaluator.h"

namespace nuvprint::job::unexpected::model::montaro {

// The printer's errors and warnings before (afterCard false) or after a card.
class MontaroCardPrintWarningRibbonMgtUnEventEvaluator : public AbstractUnEventEvaluator
{
public:
    MontaroCardPrintWarningRibbonMgtUnEventEvaluator(const std::string* deviceName,
                                                     IEvaluatorServices* services,
                                                     IUnexpectedEventEvaluator* next, bool afterCard);

protected:
    Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) override;

private:
    bool afterCard_;
};

// Of the same conditions only the printer's errors, those that stop it (it
// feeds no card while one stands), each with its own event: the parallel
// printing checkpoints, which wait on nothing else of the printer's, raise
// them for the operator as the normal ones do.
class MontaroCardPrintErrorUnEventEvaluator : public AbstractUnEventEvaluator
{
public:
    MontaroCardPrintErrorUnEventEvaluator(const std::string* deviceName, IEvaluatorServices* services,
                                          IUnexpectedEventEvaluator* next, bool afterCard);

protected:
    Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) override;

private:
    bool afterCard_;
};

// Whether the reading shows one of the printer's errors, those that stop it.
bool printerStopped(const DeviceStatusMap& statusMap);

// The same conditions summed up as MONTARO_SPE_ERROR_WARNING; after a card an
// empty feeder is not looked at.
class MontaroCardPrintSpeWarnRibbonMgtUnEventEvaluator : public AbstractUnEventEvaluator
{
public:
    MontaroCardPrintSpeWarnRibbonMgtUnEventEvaluator(const std::string* deviceName,
                                                     IEvaluatorServices* services,
                                                     IUnexpectedEventEvaluator* next, bool afterCard);

protected:
    Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) override;

private:
    bool afterCard_;
};

// The printer is not yet ready to take the card's data.
class MontaroPrintEnableRawDataNotSynchUnEventEvaluator : public AbstractUnEventEvaluator
{
public:
    using AbstractUnEventEvaluator::AbstractUnEventEvaluator;

protected:
    Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) override;
};

// The printing of the card is not finished.
class MontaroPrintResultRawDataNotSynchUnEventEvaluator : public AbstractUnEventEvaluator
{
public:
    using AbstractUnEventEvaluator::AbstractUnEventEvaluator;

protected:
    Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) override;
};

// The job needs the ISO (iso true) or the JIS2 magnetic encoder.
class MontaroPrinterMagOptUnEventEvaluator : public AbstractUnEventEvaluator
{
public:
    MontaroPrinterMagOptUnEventEvaluator(const std::string* deviceName, IEvaluatorServices* services,
                                         IUnexpectedEventEvaluator* next, bool iso);

protected:
    Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) override;

private:
    bool iso_;
};

// Laminator warnings; once the laminator reports nothing to warn about
// (state 260), all six are filtered for the rest of the stage.
class MontaroLamBeforeCardPrintWarningUnEventEvaluator : public AbstractUnEventEvaluator
{
public:
    using AbstractUnEventEvaluator::AbstractUnEventEvaluator;

protected:
    Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) override;
};

// Laminator errors.
class MontaroLamBeforeAfterCardPrintErrorUnEventEvaluator : public AbstractUnEventEvaluator
{
public:
    using AbstractUnEventEvaluator::AbstractUnEventEvaluator;

protected:
    Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) override;
};

// The laminator waits for the card; raised only until it is first found not waiting.
class MontaroLamWaitCardInsertUnEventEvaluator : public AbstractUnEventEvaluator
{
public:
    using AbstractUnEventEvaluator::AbstractUnEventEvaluator;

protected:
    Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) override;
};

// The lamination of the card is not finished.
class MontaroLamResultRawDataNotSynchUnEventEvaluator : public AbstractUnEventEvaluator
{
public:
    using AbstractUnEventEvaluator::AbstractUnEventEvaluator;

protected:
    Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) override;
};

// The laminator's errors and warnings summed up as MONTARO_SPE_LAMI_ERROR_WARNING.
class MontaroLamSpeErrorWarningUnEventEvaluator : public AbstractUnEventEvaluator
{
public:
    using AbstractUnEventEvaluator::AbstractUnEventEvaluator;

protected:
    Event evaluateOwn(const DeviceStatusMap& statusMap, Filtered& filteredEvents) override;
};

} // namespace nuvprint::job::unexpected::model::montaro
