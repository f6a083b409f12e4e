/*
 * Times two paths of the unexpected event code with Google Benchmark, using fake services in place
 * of the real ones. The first benchmark builds an evaluator chain and runs it once per iteration,
 * then turns the totals gathered by its fake into per-evaluation counters. The second sets up a
 * manager, an event and a context once, then times repeated calls of the handler on them. Both
 * start from the same status map, to which the second adds one more true status.
 */
#include "nuvprint/print/job/unexpected/UnexpectedEventEvaluatorFactory.h"
#include "nuvprint/print/job/unexpected/UnexpectedEventManager.h"
#include "nuvprint/print/job/unexpected/event/UnexpectedEvent.h"
#include <nuvcore/print/JobEvent.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>
#include <nuvservice/nuvprint/print/job/unexpected/UnexpectedEventHandler.h>

#include <nuvtest/FakeEvaluatorServices.h>
#include <nuvtest/FakeHandlerServices.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace ue = nuvprint::job::unexpected;
using E = nuvcore::type::UnexpectedEventEnum;

namespace {

// A standard printer ready to print: supervised, synchronised, fed by its
// feeder with cards in it, ribbon low below its count.
ue::DeviceStatusMap readyPrinter()
{
    ue::DeviceStatusMap map;
    // Gives each status from 1 to 202 an explicit false first. The order matters: run after the
    // next loop, this one would clear the six statuses set there.
    for (int status = 1; status <= 202; ++status)
        map.set(static_cast<nuvcore::type::DeviceStatusEnum>(status), false);
    for (int status : {2, 4, 69, 84, 93, 110})
        map.set(static_cast<nuvcore::type::DeviceStatusEnum>(status), true);
    return map;
}

// The whole before-card chain of the standard family, built and evaluated
// once per checkpoint as the job does; the counters report the record and
// setting reads each evaluation makes.
void StandardBeforeCardEvaluation(benchmark::State& state)
{
    nuvtest::FakeEvaluatorServices services;
    services.options = {"OptionLaminator1"};
    services.record =
        std::map<std::string, std::string>{{"ribbonLowCounter", "3"}, {"cleanningCounter", "7"}};
    services.ribbon = "0";
    const std::string printer = "Brisca";
    nuvcore::type::dictionary::StringStringDictionary jobData;
    const ue::DeviceStatusMap map = readyPrinter();
    std::int64_t evaluations = 0;
    for (auto _ : state) {
        // Built inside the timed loop, so the measured time covers construction and destruction of
        // the chain as well as Evaluate. The unique_ptr owns the chain and frees it at the end of
        // each iteration.
        std::unique_ptr<ue::IUnexpectedEventEvaluator> chain(ue::UnexpectedEventEvaluatorFactory::Build(
            2, ue::UnexpectedEventEvaluatorTypeEnum::UEE_BEFORE_CARD_PRINT, &printer, &jobData, &services,
            nullptr));
        // A new list each time, so nothing filtered by one evaluation reaches the next.
        std::vector<E> filtered;
        benchmark::DoNotOptimize(chain->Evaluate(&map, filtered));
        ++evaluations;
    }
    // The services object outlives the loop, so its counts are totals over the whole run: 3000
    // reads in 1000 evaluations would report 3. The casts keep fractions that integer division
    // would drop.
    state.counters["record_reads_per_evaluation"] =
        static_cast<double>(services.recordReads) / static_cast<double>(evaluations);
    state.counters["option_queries_per_evaluation"] =
        static_cast<double>(services.optionQueries.size()) / static_cast<double>(evaluations);
}
BENCHMARK(StandardBeforeCardEvaluation);

// One waiting turn of the handler on an event that stands and has no answer.
void HandlerWaitingTurn(benchmark::State& state)
{
    std::string printer = "Brisca";
    nuvcore::type::dictionary::StringStringDictionary jobData;
    jobData.add("DeviceName", printer);
    jobData.add("OsJobId", "1,234");
    std::unique_ptr<ue::IUnexpectedEventManager> manager(
        ue::UnexpectedEventManagerFactory::Build(nullptr, nullptr));
    manager->Initialize(&printer, 2);
    ue::event::UnexpectedEvent waiting(
        E::ERR_RIBBON_ENDED, nuvcore::print::JobEventFactory::build(
                                 static_cast<nuvcore::type::print::EventType>(6), printer, nullptr));
    manager->SetUnexpectedEvent(&waiting);
    nuvtest::FakeHandlerServices services;
    services.options = {"OptionLCD"};
    // The context is given plain pointers to locals of this function, so these must stay alive
    // until the loop ends.
    ue::UnexpectedEventContext context;
    context.deviceType = 2;
    context.checkpointType = ue::checkpoint::AFTERCARDPRINT;
    context.jobData = &jobData;
    context.eventManager = manager.get();
    context.services = &services;
    ue::DeviceStatusMap map = readyPrinter();
    // Added to the ready printer's six true statuses, so the handler sees seven.
    map.set(static_cast<nuvcore::type::DeviceStatusEnum>(139), true);
    std::vector<E> filtered;
    for (auto _ : state) {
        // Only the output is new each turn. The context, manager, map and filtered list are
        // shared, so a change the handler makes to them would carry into later turns.
        ue::UnexpectedEventHandlerOutput output;
        ue::UnexpectedEventHandler::handle(E::ERR_RIBBON_ENDED, output, context, &map, filtered);
        benchmark::DoNotOptimize(output.handled);
    }
}
BENCHMARK(HandlerWaitingTurn);

} // namespace
