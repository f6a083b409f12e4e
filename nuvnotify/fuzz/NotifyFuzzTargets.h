#pragma once

// The checks behind the notifier's libFuzzer harnesses, shared with the
// corpus replay test of the normal build. Each takes untrusted bytes and
// aborts when an invariant breaks; sanitizers catch reads outside the input.

#include "CommunicationChannel.h"
#include "FirmwareInstallProtocol.h"
#include "ModuleVersionRules.h"
#include "ReminderDate.h"
#include "UpdateDescription.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace nuvnotifyfuzz {

inline void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

inline QString textOf(const uint8_t* data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A "SUPERVISION.GetInfos" reply: every printer keeps its key as its id, and
// its event is a minor-state name or empty.
inline void printersInfo(const uint8_t* data, size_t size)
{
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!document.isObject()) {
        return;
    }
    const PrinterInfoMap printers = CommunicationChannel::printersInfoOf(document.object());
    for (auto it = printers.cbegin(); it != printers.cend(); ++it) {
        require(it.value() != nullptr && it.value()->getId() == it.key());
        const QString event = it.value()->getUnexpectedEvent();
        require(event.isEmpty() || minorStateNames().contains(event));
    }
}

// "check.json": never more components than the bound.
inline void updateDescription(const uint8_t* data, size_t size)
{
    const QList<UpdateComponent> components =
        UpdateDescription::parse(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    require(components.size() <= UpdateDescription::kMaxComponents);
    for (const UpdateComponent& component : components) {
        require(component.updateOrder >= 0);
    }
}

// A printer's version answer and an offer, split at the first newline: the
// rules give a verdict without reading past the texts, and the dotted order
// is antisymmetric.
inline void versionAnswers(const uint8_t* data, size_t size)
{
    const QString text = textOf(data, size);
    const qsizetype cut = text.indexOf('\n');
    const QString answer = cut < 0 ? text : text.left(cut);
    const QString offer = cut < 0 ? QString() : text.mid(cut + 1);
    ModuleVersionRules::printerFirmware(answer, offer, true);
    ModuleVersionRules::printerFirmware(answer, offer, false);
    ModuleVersionRules::fourDigits(answer, offer);
    ModuleVersionRules::lcdResources(answer, offer);
    ModuleVersionRules::scanner(answer, offer);
    require(ModuleVersionRules::compareDotted(answer, offer) ==
            -ModuleVersionRules::compareDotted(offer, answer));
}

// A status answer: the flags need the words.
inline void statusText(const uint8_t* data, size_t size)
{
    const FirmwareInstallProtocol::StatusWords words =
        FirmwareInstallProtocol::statusWords(textOf(data, size));
    require(words.available || (!words.firmwareUpdating() && !words.lcdUp()));
}

// "Tutorial/ReminderStartTime": a date that reads gives a finite count.
inline void reminderDate(const uint8_t* data, size_t size)
{
    const qint64 days =
        ReminderDate::daysBetween(textOf(data, size), QDateTime(QDate(2026, 6, 1), QTime(0, 5)));
    require(days > -10000000 && days < 10000000);
}

} // namespace nuvnotifyfuzz
