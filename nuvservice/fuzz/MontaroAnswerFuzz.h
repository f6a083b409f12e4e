#pragma once

// The body of the Montaro answers harness, shared by the libFuzzer harness
// and the corpus replay of the unit tests. Input:
//   byte 0    bit 0 the document prints both faces, bit 1 the
//             error-management memo is set
//   the rest  the printer's answers, one after the other, each a length
//             byte and that many bytes (the last one answers every later
//             request)
// The laminator's preheat, card side and cancel and the error-management
// begin and end run on those answers, each on a bus of its own: nothing may
// throw or read past an answer, a laminator command goes out only after
// settings answers of 16 and 17 bytes, and a write of the service settings
// is the block read with the flag alone changed.

#include "monitor/MonitorBus.h"

#include "nuvprint/print/job/monitor/CheckpointDataKeys.h"
#include "nuvprint/print/job/monitor/checkpoint/common/CheckpointCommandConstants.h"
#include "nuvprint/print/job/monitor/checkpoint/model/montaro/MontaroErrorMgtBeginActionHandler.h"
#include "nuvprint/print/job/monitor/checkpoint/model/montaro/MontaroErrorMgtEndActionHandler.h"
#include "nuvprint/print/job/monitor/checkpoint/model/montaro/MontaroLamCancelJobActionHandler.h"
#include "nuvprint/print/job/monitor/checkpoint/model/montaro/MontaroLamExchange.h"
#include "nuvprint/print/job/monitor/checkpoint/model/montaro/MontaroLamPreHeatActionHandler.h"
#include "nuvprint/print/job/monitor/checkpoint/model/montaro/MontaroLamSetCardSideActionHandler.h"
#include "slice/device/DeviceStatus.h"
#include <nuvcore/print/Global.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>

#include <nuvtest/ManualClock.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace montarofuzz {

namespace cp = nuvprint::job::monitor::checkpoint;
using Bytes = std::vector<unsigned char>;

inline void check(bool condition)
{
    if (!condition)
        std::abort();
}

// One answer read straight from the input checks parsing alone.
inline void checkReadAnswer(const Bytes& answer)
{
    Bytes text = {'x'};
    const auto read =
        cp::model::montaro::MontaroLamExchange::parseReadAnswer(answer.data(), answer.size(), &text);
    if (read == cp::model::montaro::MontaroLamExchange::ReadAnswer::Answered) {
        const std::size_t w = (std::size_t(answer[7]) << 8) | answer[8];
        check(text.size() == 1 + w && w + 9 <= answer.size());
        check(std::equal(text.begin() + 1, text.end(), answer.begin() + 9));
    } else {
        check(text == Bytes{'x'});
    }
    const auto* command = cp::model::montaro::MontaroLamSetCardSideActionHandler::cardSideCommand(
        answer.data(), answer.size(), true);
    check(command == nullptr || command == &cp::CstLamSetCardSideRCmd ||
          command == &cp::CstLamSetCardSideVCmd);
    check(answer.size() >= 17 || command == nullptr);
}

template <class Handler>
monitortest::RecordingSlice& runHandler(monitortest::MonitorBus& bus, const std::vector<Bytes>& answers,
                                        bool duplex, bool memo, std::map<std::string, std::string>& data)
{
    bus.slice.answers = answers;
    data[nuvprint::job::monitor::DEV_COM_SESSION_CLIENT_ID_TOKEN] = "client";
    if (duplex)
        data[nuvprint::job::monitor::DUPLEX_MODE] = "TRUE";
    if (memo)
        data[nuvprint::job::monitor::ENABLE_MONTARO_ERROR_MGT_PARAM] = "true";
    Poco::Any checkpoint(&data);
    nuvcore::type::dictionary::StringStringDictionary jobData;
    jobData.add(nuvcore::print::Global::_cstIJobDataManagerKeyDeviceName, "P");
    cp::CheckpointActionContext context;
    context.jobData = &jobData;
    context.checkpointData = &checkpoint;
    context.slicePoint = &bus.caller;
    context.objectManager = &bus.registry;
    context.transversal = &bus.provider;
    slice::device::DeviceStatus laminating(static_cast<nuvcore::type::DeviceStatusEnum>(20), false);
    cp::DeviceStatusMap status = {{static_cast<nuvcore::type::DeviceStatusEnum>(20), &laminating}};
    Handler handler(nuvcore::type::PrintJobCheckpointActionHandleTriggerTypeEnum::PJCAHTT_ALWAYS, nullptr);
    cp::CheckpointActionHandlerOutput output;
    handler.Handle(true, output, context, &status);
    check(output.handled && !output.repeat);
    return bus.slice;
}

inline void fuzzOne(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return;
    const bool duplex = (data[0] & 1) != 0;
    const bool memo = (data[0] & 2) != 0;
    std::vector<Bytes> answers;
    for (std::size_t pos = 1; pos < size;) {
        const std::size_t n = data[pos++];
        const std::size_t take = std::min(n, size - pos);
        answers.emplace_back(data + pos, data + pos + take);
        pos += take;
    }
    for (const Bytes& answer : answers)
        checkReadAnswer(answer);

    nuvtest::ManualClock clock;
    auto answerOf = [&answers](std::size_t i) {
        return answers.empty() ? Bytes{} : answers[std::min(i, answers.size() - 1)];
    };
    {
        monitortest::MonitorBus bus;
        std::map<std::string, std::string> map;
        const auto& sent = runHandler<cp::model::montaro::MontaroLamSetCardSideActionHandler>(
                               bus, answers, duplex, memo, map)
                               .sent;
        if (sent.size() > 2) {
            // The laminator is asked only after whole settings answers.
            check(answerOf(0).size() >= 16 && answerOf(1).size() >= 17);
            check(answerOf(0) != cp::CstMontaroNakAnswer && answerOf(1) != cp::CstMontaroNakAnswer);
        }
    }
    {
        monitortest::MonitorBus bus;
        std::map<std::string, std::string> map;
        runHandler<cp::model::montaro::MontaroLamPreHeatActionHandler>(bus, answers, duplex, memo, map);
    }
    {
        monitortest::MonitorBus bus;
        std::map<std::string, std::string> map;
        runHandler<cp::model::montaro::MontaroLamCancelJobActionHandler>(bus, answers, duplex, memo, map);
    }
    for (bool begin : {true, false}) {
        monitortest::MonitorBus bus;
        std::map<std::string, std::string> map;
        const auto& sent = begin ? runHandler<cp::model::montaro::MontaroErrorMgtBeginActionHandler>(
                                       bus, answers, duplex, memo, map)
                                       .sent
                                 : runHandler<cp::model::montaro::MontaroErrorMgtEndActionHandler>(
                                       bus, answers, duplex, memo, map)
                                       .sent;
        check(sent.size() <= 2);
        if (sent.size() == 2) {
            const Bytes& read = answerOf(0);
            const Bytes& write = sent[1].data;
            check(read.size() == 16 && write.size() == 16);
            for (std::size_t i = 6; i < 16; ++i)
                check(i == 14 ? write[i] == (begin ? 0 : 1) : write[i] == read[i]);
        }
        if (begin)
            check(map.count(nuvprint::job::monitor::ENABLE_MONTARO_ERROR_MGT_PARAM) ==
                  (sent.size() == 2 ? 1u : 0u));
    }
}

} // namespace montarofuzz
