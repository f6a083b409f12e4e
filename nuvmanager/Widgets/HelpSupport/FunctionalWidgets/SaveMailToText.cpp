// The support report as text: aligned columns for the file, a compact form
// for the mail body; the save and mail steps that end a collection.
#include "SaveMailTo.h"

#include "DeviceHandler.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QJsonValue>
#include <QUrl>

namespace {

// Turns the report object into text by a recursive walk, then writes it to a chosen file or places
// it in a mail URL. Both finish steps build a fresh report and call buildInfosTxt, which measures
// the longest row key for the aligned form or passes width 0 for the compact one. That width then
// steers the padding and the layout of multi-line values. Reading order comes from the sorted key
// prefixes, which are cut off before a label is shown.
constexpr const char* kContext = "SaveMailTo";
constexpr const char* kSaveCaption = QT_TRANSLATE_NOOP("SaveMailTo", "Save file");
constexpr const char* kTextFilter = QT_TRANSLATE_NOOP("SaveMailTo", "Text files (*.txt)");
constexpr int kIndent = 20;

// The sections whose title the text shows, by their full keys' positions.
constexpr int kTitledSections[] = {0, 11, 43, 67, 47, 51, 59, 75};

// Compares full keys because texts repeat: positions 75 and 79 carry the same words, and only 75
// gets a title.
bool isTitled(const QString& key)
{
    for (const int position : kTitledSections) {
        if (key == SaveMailTo::reportKey(position)) {
            return true;
        }
    }
    return false;
}

// A value with line ends: each non-blank line trimmed, on its own line; in
// the aligned layout the lines after the first stand under the first.
QString multiLine(const QString& value, int width, int indent, qsizetype prefixLength)
{
    QString text;
    bool first = true;
    // Empty parts are skipped by the split, lines of spaces by the check after trimming. The first
    // flag falls only after a real line, so leading blank lines do not push the value off its row.
    for (const QString& part : value.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString line = part.trimmed();
        if (line.isEmpty()) {
            continue;
        }
        // In the compact form even the first line moves to a new line, indented by 40 spaces for
        // an indent of 20.
        if (width <= 0) {
            text += QLatin1Char('\n') + QString(2 * indent, QLatin1Char(' '));
        } else if (!first) {
            text += QLatin1Char('\n') + QString(prefixLength, QLatin1Char(' '));
        }
        text += line;
        first = false;
    }
    return text;
}

} // namespace

QString SaveMailTo::extractJsonKeyTxt(const QString& key)
{
    // Cuts at the first hash, so any later one in the text survives; a key without a hash is
    // returned whole.
    const qsizetype hash = key.indexOf(QLatin1Char('#'));
    return hash < 0 ? key : key.mid(hash + 1);
}

// Section keys do not count, only row keys at any depth, and the result never falls below start.
// Lengths include the five-character prefix, as does the subtraction in jsonToTxt; both must
// measure the same way or the columns shift.
int SaveMailTo::getMaxLength(const QJsonObject& object, int start)
{
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (it.value().isObject()) {
            start = qMax(start, getMaxLength(it.value().toObject(), start));
        } else {
            start = qMax(start, int(it.key().size()));
        }
    }
    return start;
}

QString SaveMailTo::jsonToTxt(const QJsonObject& object, int width, int indent)
{
    QString text;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QString key = it.key();
        const QJsonValue value = it.value();
        if (value.isObject()) {
            if (isTitled(key)) {
                text += QLatin1Char('\n') + extractJsonKeyTxt(key) + QLatin1String("\n\n");
            }
            text += jsonToTxt(value.toObject(), width, indent) + QLatin1Char('\n');
            continue;
        }
        // With width 45, "0012#Printer name" has 17 characters and gets 28 spaces after its 12
        // visible ones, so the colon follows column 40 as on the other rows. Width 0 would give a
        // negative number, which the limit turns into no padding.
        const int pad = qMax(0, width - int(key.size()));
        const QString prefix = QString(qMax(0, indent), QLatin1Char(' ')) + extractJsonKeyTxt(key) +
                               QString(pad, QLatin1Char(' ')) + QLatin1String(": ");
        QString valueText;
        if (value.isString()) {
            const QString string = value.toString();
            valueText =
                string.contains(QLatin1Char('\n')) ? multiLine(string, width, indent, prefix.size()) : string;
        } else if (value.isDouble()) {
            // toInt yields 0 for a number that is not whole, so rows should hold integers. Values
            // that are neither text nor number leave the row empty after the colon.
            valueText = QString::number(value.toInt());
        }
        text += prefix + valueText + QLatin1Char('\n');
    }
    return text;
}

QString SaveMailTo::buildInfosTxt(const QJsonObject& report, bool aligned)
{
    const int width = aligned ? getMaxLength(report, 0) : 0;
    // Expects a report whose first section is titled, as position 0 is; otherwise the removal
    // below would take a character of the first row's indent.
    QString text = jsonToTxt(report, width, kIndent);
    // The line end that opens the first title.
    text.remove(0, 1);
    return text;
}

QString SaveMailTo::urlEncode(const QString& text)
{
    // Encodes reserved characters as well, so "a b&c" becomes "a%20b%26c" and cannot start a new
    // URL parameter. The result is pure ASCII, which makes the Latin-1 conversion lossless.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

void SaveMailTo::SaveAsFinish()
{
    const QString path = QFileDialog::getSaveFileName(
        this, QCoreApplication::translate(kContext, kSaveCaption), _handler.getModelName(),
        QCoreApplication::translate(kContext, kTextFilter));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) {
        return;
    }
    QFile file(path);
    // Text mode writes each line end in the platform's form, such as CR LF on Windows.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        return;
    }
    const QJsonObject report = buildInfosJson();
    file.write(buildInfosTxt(report, true).toUtf8());
    file.close();
}

void SaveMailTo::MailToFinish()
{
    const QJsonObject report = buildInfosJson();
    const QString text = buildInfosTxt(report, false);
    const QString model = _handler.getModelName();
    // The model name is filled into the greeting before the report is appended, so percent signs
    // in the report, as in "50% (120 prints)", are never read as markers.
    const QString body =
        QStringLiteral("Hello, \n\nPlease find below the information about the \"%1\" printer:").arg(model) +
        QLatin1String("\n\n\n") + text + QLatin1String("\nSincerely,\n\n");
    const QString subject = QStringLiteral("Contact about \"%1\" printer.").arg(model);
    // Only the values are encoded; the separators between the parameters must stay literal.
    const QString url = QLatin1String("mailto:?to= ") + QLatin1String("&subject=") + urlEncode(subject) +
                        QLatin1String("&body=") + urlEncode(body);
    (void)QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}
