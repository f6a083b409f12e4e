#pragma once

// A Device slice for the checkpoint actions' tests: it keeps every call it
// gets, answers the session methods as told, and carries every send to the
// printer emulator, whose answer it hands back (a text command's answer
// without the status block, as the connection reads it). A Montaro printer's status
// map holds the states the service reads from its status block.

#include "slice/device/DeviceStatus.h"
#include <nuvcore/slice/SliceDevice_Info_BaseObject.h>
#include <nuvcore/slice/SliceDevice_SettingsRules_BaseObject.h>
#include <nuvcore/slice/SlicesDevices_Mcl_AnswerFromSendObject.h>
#include <nuvcore/slice/SlicesDevices_Mcl_BaseObject.h>
#include <nuvcore/slice/SlicesDevices_Mcl_ClaimObject.h>
#include <nuvcore/slice/SlicesDevices_Mcl_OpenObject.h>
#include <nuvcore/slice/SlicesDevices_Mcl_SendObject.h>
#include <nuvcore/slice/SlicesDevices_Opt_BaseObject.h>
#include <nuvcore/slice/SlicesDevices_Status_AnswerFromGetObject.h>
#include <nuvcore/slice/SlicesDevices_Status_BaseObject.h>
#include <nuvcore/type/dictionary/IGenericKeyValueList.h>
#include <nuvservice/slice/device/MontaroStateBits.h>
#include <nuvtest/ForwardingSlice.h>

#include "nuvemu/Printer.h"
#include <nuvcore/IObjectManager.h>

#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace monitortest {

class EmulatorDeviceSlice : public nuvtest::ForwardingSlice
{
public:
    using Bytes = std::vector<unsigned char>;

    EmulatorDeviceSlice(nuvcore::IObjectManager* registry, nuvemu::Printer* printer)
        : registry_(registry), printer_(printer)
    {
    }

    int Push(nuvcore::slice::SliceMethodType method, const std::string& inId,
             const std::string& outId) override
    {
        Poco::Any* in = nullptr;
        Poco::Any* out = nullptr;
        if (registry_->Get(inId, &in) != 0 || registry_->Get(outId, &out) != 0)
            return 23;
        const int m = static_cast<int>(method);
        std::lock_guard<std::mutex> lock(mutex_);
        switch (method) {
        case nuvcore::slice::DeviceSlice_Mcl_Open: {
            auto* o = Poco::AnyCast<nuvcore::slice::SlicesDevices_Mcl_OpenObject*>(*in);
            calls.push_back("open " + o->printerName + " " + o->clientId);
            return answerOf(m);
        }
        case nuvcore::slice::DeviceSlice_Mcl_Claim: {
            auto* o = Poco::AnyCast<nuvcore::slice::SlicesDevices_Mcl_ClaimObject*>(*in);
            calls.push_back("claim " + o->printerName + " " + o->clientId + " " + std::to_string(o->session) +
                            " " + std::to_string(o->sessionTimeout));
            return answerOf(m);
        }
        case nuvcore::slice::DeviceSlice_Mcl_Release:
        case nuvcore::slice::DeviceSlice_Mcl_Close: {
            auto* o = Poco::AnyCast<nuvcore::slice::SlicesDevices_Mcl_BaseObject*>(*in);
            calls.push_back(
                std::string(method == nuvcore::slice::DeviceSlice_Mcl_Release ? "release " : "close ") +
                o->printerName + " " + o->clientId);
            return answerOf(m);
        }
        case nuvcore::slice::DeviceSlice_Mcl_Send:
            return send(*Poco::AnyCast<nuvcore::slice::SlicesDevices_Mcl_SendObject*>(*in), out);
        case nuvcore::slice::DeviceSlice_Status_Refresh:
            return answerOf(m);
        case nuvcore::slice::DeviceSlice_Status_Get: {
            auto* o = Poco::AnyCast<nuvcore::slice::SlicesDevices_Status_BaseObject*>(*in);
            calls.push_back("status " + o->printerName);
            ++statusReads;
            if (beforeStatusGet)
                beforeStatusGet(statusReads);
            if (answerOf(m) != 0)
                return answerOf(m);
            auto* answer = new nuvcore::slice::SlicesDevices_Status_AnswerFromGetObject;
            answer->status = new slice::device::DeviceStatus::StatusMap;
            const auto block = printer_->state().montaro.status;
            slice::device::MontaroStateBits::AddStates(block.data(), block.size(), *answer->status);
            *out = answer;
            return 0;
        }
        case nuvcore::slice::DeviceSlice_InfCol_Refresh: {
            auto* o = Poco::AnyCast<nuvcore::slice::SliceDevice_Info_BaseObject*>(*in);
            calls.push_back("infcol " + o->printerName + " " + o->clientId + " " +
                            std::to_string(o->infoCollection) + " " + std::to_string(o->flag));
            return answerOf(m);
        }
        case nuvcore::slice::DeviceSlice_Opt_IsPresent: {
            auto* o = Poco::AnyCast<nuvcore::slice::SlicesDevices_Opt_BaseObject*>(*in);
            calls.push_back("option " + o->printerName + " " + o->optionName);
            bool present = false;
            const auto block = printer_->state().montaro.status;
            slice::device::MontaroStateBits::OptionPresent(block.data(), block.size(), o->optionName,
                                                           &present);
            *out = new bool(present);
            return 0;
        }
        case nuvcore::slice::DeviceSlice_SettingsRules_Apply: {
            auto* o = Poco::AnyCast<nuvcore::slice::SliceDevice_SettingsRules_BaseObject*>(*in);
            calls.push_back("rules " + o->printerName);
            return 1; // the Device slice has no handler for it
        }
        default:
            return 1;
        }
    }
    using nuvtest::ForwardingSlice::Push;

    // The answer of a method (0 unless told).
    std::map<int, int> answers;
    // Called before each status read with its number (from 1) and the
    // printer's state, to change the printer between reads.
    std::function<void(int)> beforeStatusGet;

    std::vector<std::string> calls;
    // Each send: its bytes and "CmdTimeout".
    std::vector<Bytes> sent;
    std::vector<unsigned int> timeouts;
    int statusReads = 0;

private:
    int answerOf(int method) const
    {
        auto found = answers.find(method);
        return found == answers.end() ? 0 : found->second;
    }

    int send(const nuvcore::slice::SlicesDevices_Mcl_SendObject& in, Poco::Any* out)
    {
        unsigned int timeout = 0;
        if (in.options != nullptr) {
            Poco::Any value = in.options->GetValue("CmdTimeout");
            if (!value.empty())
                timeout = Poco::AnyCast<unsigned int>(value);
        }
        calls.push_back("send " + in.printerName + " " + in.clientId);
        sent.emplace_back(in.data, in.data + in.dataLength);
        timeouts.push_back(timeout);
        if (const int refused = answerOf(nuvcore::slice::DeviceSlice_Mcl_Send))
            return refused;
        std::string reply =
            printer_->exchange(std::string_view(reinterpret_cast<const char*>(in.data), in.dataLength)).bytes;
        // A text command's answer reaches the service as the connection reads
        // it: the text without the status block behind it.
        const auto last = printer_->lastExchange();
        if (last && last->protocol != "montaro" && !reply.empty())
            reply = last->replyText;
        if (reply.empty())
            return 33; // no answer
        auto* answer = new nuvcore::slice::SlicesDevices_Mcl_AnswerFromSendObject;
        answer->data = new char[reply.size()];
        std::memcpy(answer->data, reply.data(), reply.size());
        answer->length = reply.size();
        *out = answer;
        return 0;
    }

    nuvcore::IObjectManager* registry_;
    nuvemu::Printer* printer_;
    std::mutex mutex_;
};

} // namespace monitortest
