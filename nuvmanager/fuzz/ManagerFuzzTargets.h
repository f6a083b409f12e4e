#pragma once

// The manager's checks of outside text, shared by the libFuzzer harnesses and
// the unit test that replays their corpus. Each aborts when an invariant
// breaks.

#include "InfosClasses.h"
#include "InfosRequest.h"
#include "LaminationConfig.h"
#include "LaminatorRoutines.h"
#include "RequestTools.h"
#include "RetransfertConfig.h"
#include "ScanFirmwareRequests.h"
#include "StoredNumbers.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace nuvmanagerfuzz {

// One object of each of the 58 enumerated settings.
inline const std::vector<std::unique_ptr<EnumSettingInfos>>& enumeratedSettings()
{
    static const std::vector<std::unique_ptr<EnumSettingInfos>> settings = [] {
        std::vector<std::unique_ptr<EnumSettingInfos>> all;
        for (auto it = GenericInfos::_allConstructor.constBegin();
             it != GenericInfos::_allConstructor.constEnd(); ++it) {
            std::unique_ptr<GenericInfos> infos(it.value()());
            if (auto* enumerated = qobject_cast<EnumSettingInfos*>(infos.get())) {
                infos.release();
                all.emplace_back(enumerated);
            }
        }
        if (all.size() != 58) {
            std::abort();
        }
        return all;
    }();
    return settings;
}

// A text the printer or the settings library sent, through every enumerated
// setting: a text that gets a number must give that text back.
inline void enumTexts(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QString& text : {QString::fromUtf8(bytes), QString::fromLatin1(bytes)}) {
        for (const auto& setting : enumeratedSettings()) {
            setting->setEnumValueFromString(text);
            setting->setEnumDefaultValueFromString(text);
            if (setting->_enumValue != setting->_enumDefaultValue) {
                std::abort();
            }
            // "UNKNOWN" names -1 in the ribbon table without being its number.
            if (setting->_enumValue != -1 && setting->getStringEnumValue() != text) {
                std::abort();
            }
        }
    }
}

// A laminator's saved-settings answer: the two values of a restore command
// hold no blank and begin the text.
inline void lamiSettings(const uint8_t* data, size_t size)
{
    const QString saved =
        QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString first;
    QString second;
    if (!laminator::splitSavedSettings(saved, &first, &second)) {
        return;
    }
    if (first.isEmpty() || second.isEmpty() || first.contains(QLatin1Char(' ')) ||
        second.contains(QLatin1Char(' ')) || !saved.startsWith(first + QLatin1Char(' ') + second)) {
        std::abort();
    }
}

// Bytes from the printer as a command's reply, and as the text of a blob
// setting: a reply holds at most 1023 characters, each byte as one
// character; a blob's bytes come back from their own Base64 text.
inline void requestReplies(const uint8_t* data, size_t size)
{
    char buffer[1024] = {};
    const size_t held = size < sizeof(buffer) ? size : sizeof(buffer);
    if (held > 0) {
        std::memcpy(buffer, data, held);
    }
    for (const int result : {static_cast<int>(held), 0, -1, -7}) {
        const QString reply = replyFromBuffer(buffer, result);
        const int expected = result <= 0 ? 0 : (result < 1023 ? result : 1023);
        if (reply.size() != expected || reply.toLatin1() != QByteArray(buffer, expected)) {
            std::abort();
        }
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    const QByteArray blob = blobFromSettingText(text.c_str());
    if (blobFromSettingText(blob.toBase64().constData()) != blob) {
        std::abort();
    }
}

// A stored lamination or retransfer parameter set as the preferences file
// may hold it: always the asked count of numbers, a shorter read is the start
// of a longer one, the numbers come back from their own stored text, and the
// sets keep what the store gives them.
inline void storedConfigs(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QString& text : {QString::fromUtf8(bytes), QString::fromLatin1(bytes)}) {
        const QList<int> all = storednumbers::parse(text, storednumbers::kMaxCount);
        if (all.size() != storednumbers::kMaxCount) {
            std::abort();
        }
        for (int count = 1; count <= storednumbers::kMaxCount; ++count) {
            const QList<int> numbers = storednumbers::parse(text, count);
            if (numbers != all.mid(0, count) ||
                storednumbers::parse(storednumbers::format(numbers), count) != numbers) {
                std::abort();
            }
        }
        const laminationCardType_s lamination = laminationconfig::fromStoredText(text, text, 4);
        if (lamination.mode != all[0] || lamination.frontSpeed != all[1] ||
            lamination.frontTemperature != all[2] || lamination.backSpeed != all[3] ||
            lamination.backTemperature != all[4] || lamination.name != text || lamination.card != 4 ||
            lamination.ribbonType != LaminationRibbonTypeSettingInfos::FILM_510) {
            std::abort();
        }
        const retransfertCardType_s retransfer = retransfertconfig::fromStoredText(text, 2);
        if (retransfer.id != 2 || retransfer.frontSpeed != all[0] || retransfer.backSpeed != all[1] ||
            retransfer.temperature != all[2]) {
            std::abort();
        }
    }
}

// Bytes from the scanner as a face's image, and as the path of a firmware
// file: a decoded face is grey when asked and never larger than the scanner's
// image (half of it at 300 dpi); a copy's name is a plain file name that ends
// the path.
inline void scanFiles(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QImage decoded = QImage::fromData(bytes);
    for (const int resolution : {300, 600}) {
        const QImage face = scanfiles::cardFace(bytes, resolution, resolution == 600);
        if (face.isNull()) {
            continue;
        }
        const int width = resolution == 300 ? qRound(decoded.width() / 2.0) : decoded.width();
        const int height = resolution == 300 ? qRound(decoded.height() / 2.0) : decoded.height();
        if (decoded.isNull() || face.width() > width || face.height() > height ||
            (resolution == 300 && face.format() != QImage::Format_Grayscale8)) {
            std::abort();
        }
    }
    for (const QString& path : {QString::fromUtf8(bytes), QString::fromLatin1(bytes)}) {
        const QString name = scanfiles::plainFileName(path);
        if (name.isEmpty()) {
            continue;
        }
        if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)) ||
            name == QLatin1String(".") || name == QLatin1String("..") || !path.endsWith(name)) {
            std::abort();
        }
    }
}

} // namespace nuvmanagerfuzz
