#pragma once

// The support report's text routines on any JSON, shared by the libFuzzer
// harness and the unit test that replays its corpus. The input is parsed as
// a JSON document; an object is the report, anything else becomes the text
// of one row of a titled section. Both layouts are built, and the checks
// abort on a broken rule: in the aligned layout each row of the first level
// of sections opens with the indent, its display text, its pad and ": ", and
// every further line of a value with line ends stands under the first; the
// compact layout writes no pad.
#include "SaveMailTo.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace nuvmanagerfuzz {

// Inputs past this are cut: the routines are linear, longer ones only slow
// the fuzzer down.
constexpr std::size_t kMaxReportInput = 64 * 1024;

inline void checkRowsOf(const QJsonObject& section, const QString& text, int width, int indent)
{
    for (auto it = section.constBegin(); it != section.constEnd(); ++it) {
        if (it.value().isObject()) {
            continue;
        }
        const QString key = it.key();
        const int pad = qMax(0, width - int(key.size()));
        const QString prefix = QString(indent, QLatin1Char(' ')) + SaveMailTo::extractJsonKeyTxt(key) +
                               QString(pad, QLatin1Char(' ')) + QLatin1String(": ");
        if (!text.contains(prefix)) {
            std::abort();
        }
    }
}

inline void reportText(const std::uint8_t* data, std::size_t size)
{
    if (size > kMaxReportInput) {
        size = kMaxReportInput;
    }
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QJsonObject report;
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (document.isObject()) {
        report = document.object();
    } else {
        QJsonObject section;
        section.insert(SaveMailTo::reportKey(9), QString::fromUtf8(bytes));
        section.insert(SaveMailTo::reportKey(10), static_cast<int>(size));
        report.insert(SaveMailTo::reportKey(0), section);
    }

    const int width = SaveMailTo::getMaxLength(report, 0);
    for (auto it = report.constBegin(); it != report.constEnd(); ++it) {
        if (!it.value().isObject() && it.key().size() > width) {
            std::abort();
        }
    }
    const QString aligned = SaveMailTo::jsonToTxt(report, width, 20);
    const QString compact = SaveMailTo::jsonToTxt(report, 0, 20);
    for (auto it = report.constBegin(); it != report.constEnd(); ++it) {
        if (it.value().isObject()) {
            checkRowsOf(it.value().toObject(), aligned, width, 20);
            checkRowsOf(it.value().toObject(), compact, 0, 20);
        }
    }
    // The file's text is the aligned text without its opening line end.
    if (SaveMailTo::buildInfosTxt(report, true).size() != qMax<qsizetype>(0, aligned.size() - 1)) {
        std::abort();
    }
    // A multi-line value of one row: its lines after the first stand under
    // the first, in the column after the prefix.
    const QString value = QString::fromUtf8(bytes);
    QJsonObject one;
    one.insert(SaveMailTo::reportKey(12), value);
    const QString rowText = SaveMailTo::jsonToTxt(one, 30, 20);
    const qsizetype column =
        20 + QLatin1String("Printer name").size() + (30 - SaveMailTo::reportKey(12).size()) + 2;
    const QStringList lines = rowText.split(QLatin1Char('\n'));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!lines[i].isEmpty() &&
            (lines[i].size() <= column || !lines[i].left(column).trimmed().isEmpty())) {
            std::abort();
        }
    }
}

} // namespace nuvmanagerfuzz
