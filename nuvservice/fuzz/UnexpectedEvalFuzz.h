#pragma once

// The body of the unexpected-event evaluation harness, shared by the
// libFuzzer harness and the corpus replay of the unit tests. Input:
//   byte 0    what the printer answers besides its states: bit 0 the
//             laminator options, bit 1 the synchronous mode, bit 2 option
//             queries fail, bit 3 no record, bits 4-5 the ribbon mode ("0",
//             "1", "2", empty), bit 6 the record's counters are no numbers,
//             bit 7 the counters hold their count
//   byte 1    n, the number of states that follow
//   n × 3     a state: two bytes of its number (little endian, modulo 400),
//             one byte whose bit 0 says whether it is raised
//   the rest  the events filtered from the start (each byte modulo 119)
// Every chain of every family is built and evaluated three times on the
// reading (states not given are missing from it): nothing may throw, and
// every answer must be NONE, a kind of the family's table, or one of the
// events the checkpoint handler deals with itself (8, 88 to 93).

#include "nuvprint/print/job/unexpected/UnexpectedEventEvaluatorFactory.h"
#include <nuvcore/print/Global.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>
#include <nuvservice/nuvprint/print/job/unexpected/UnexpectedEventData.h>

#include <nuvtest/FakeEvaluatorServices.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace uefuzz {

inline bool allowed(int family, nuvcore::type::UnexpectedEventEnum event)
{
    const int value = static_cast<int>(event);
    if (value == 0 || value == 8 || (value >= 88 && value <= 93))
        return true;
    return nuvprint::job::unexpected::findDefinition(family, event) != nullptr;
}

inline void fuzzOne(const std::uint8_t* data, std::size_t size)
{
    namespace ue = nuvprint::job::unexpected;
    using E = nuvcore::type::UnexpectedEventEnum;
    using G = nuvcore::print::Global;
    if (size < 2)
        return;
    const std::uint8_t flags = data[0];
    std::size_t count = data[1];
    std::size_t at = 2;

    ue::DeviceStatusMap map;
    for (; count > 0 && at + 3 <= size; --count, at += 3) {
        const int status = (data[at] | (data[at + 1] << 8)) % 400;
        map.set(static_cast<nuvcore::type::DeviceStatusEnum>(status), (data[at + 2] & 1) != 0);
    }
    std::vector<E> initiallyFiltered;
    for (; at < size; ++at)
        initiallyFiltered.push_back(static_cast<E>(data[at] % 119));

    const char* const modes[] = {"0", "1", "2", ""};
    const std::string printer = "Fuzz";
    nuvcore::type::dictionary::StringStringDictionary jobData;
    for (int family : {1, 2, 3}) {
        nuvtest::FakeEvaluatorServices services;
        if (flags & 1)
            services.options = {"OptionLaminator1", "Laminator", "OptionMag", "OptionFlip", "ISOMagEncoder"};
        if (flags & 2)
            services.statusesOn = {14};
        services.optionsFail = (flags & 4) != 0;
        services.ribbon = modes[(flags >> 4) & 3];
        if (!(flags & 8)) {
            std::map<std::string, std::string> record;
            for (const std::string* key :
                 {&G::RIBBON_LOW_COUNTER, &G::FEEDER_NEAR_EMPTY_COUNTER, &G::WRONG_ZONE_ALERT_COUNTER,
                  &G::WRONG_ZONE_RIBBON_COUNTER, &G::UNKNOWN_RIBBON2_COUNTER, &G::CLEANNIN_ADVANCED_COUNTER,
                  &G::CLEANNING_COUNTER, &G::CLEAN_2nd_PASS_COUNTER, &G::LAMINATE_LOW_COUNTER,
                  &G::POWER_SUPPLY_DEF_COUNTER, &G::WRONG_ZONE_CLEAR_ALERT_COUNTER,
                  &G::WRONG_ZONE_CLEAR_COUNTER, &G::CLEAR_LOW_COUNTER, &G::LAMI_CLEANING_COUNTER})
                record[*key] = (flags & 64) ? "x1" : (flags & 128) ? "10" : "3";
            services.record = record;
        }
        for (int kind = 0;
             kind <=
             static_cast<int>(ue::UnexpectedEventEvaluatorTypeEnum::UEE_MONTARO_AFTER_CARD_PRINT_ERROR);
             ++kind) {
            std::unique_ptr<ue::IUnexpectedEventEvaluator> chain(ue::UnexpectedEventEvaluatorFactory::Build(
                family, static_cast<ue::UnexpectedEventEvaluatorTypeEnum>(kind), &printer, &jobData,
                &services, nullptr));
            if (chain == nullptr)
                continue;
            std::vector<E> filtered = initiallyFiltered;
            for (int turn = 0; turn < 3; ++turn) {
                E answer = E::NONE;
                try {
                    answer = chain->Evaluate(&map, filtered);
                } catch (...) {
                    std::abort();
                }
                if (!allowed(family, answer))
                    std::abort();
            }
        }
    }
}

} // namespace uefuzz
