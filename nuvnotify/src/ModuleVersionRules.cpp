#include "ModuleVersionRules.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

using Verdict = ModuleVersionRules::Verdict;

bool isDottedVersion(const QString& text)
{
    static const QRegularExpression three("^(\\d+\\.)?(\\d+\\.)?(\\d+)$");
    static const QRegularExpression four("^(\\d+\\.)?(\\d+\\.)?(\\d+\\.)?(\\d+)$");
    return three.match(text).hasMatch() || four.match(text).hasMatch();
}

bool startsWithFourDigits(const QString& text)
{
    if (text.size() < 4) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (!text.at(i).isDigit() || text.at(i).unicode() > '9') {
            return false;
        }
    }
    return true;
}

bool isFourDigits(const QString& text)
{
    return text.size() == 4 && startsWithFourDigits(text);
}

bool isScannerIdentification(const QString& answer)
{
    static const QRegularExpression form("[0-9]{1}(.)[0-9]{2}(.)[0-9A-Z]{5}");
    return answer.size() <= ModuleVersionRules::kMaxAnswerChars && answer.startsWith("Pelidor PLD-1000 ") &&
           form.match(answer).hasMatch();
}

// The third blank-separated item of the identification, empty items kept.
QString scannerVersionItem(const QString& answer)
{
    return answer.split(' ').value(2);
}

Verdict verdict(bool newer)
{
    return newer ? Verdict::Newer : Verdict::NotNewer;
}

} // namespace

int ModuleVersionRules::integerOf(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

int ModuleVersionRules::compareDotted(const QString& a, const QString& b)
{
    const QStringList left = a.split('.');
    const QStringList right = b.split('.');
    const qsizetype common = std::min(left.size(), right.size());
    for (qsizetype i = 0; i < common; ++i) {
        // Parts are digit strings; compare by length first so that no part
        // overflows an integer.
        QString l = left.at(i);
        QString r = right.at(i);
        while (l.size() > 1 && l.startsWith('0')) {
            l.remove(0, 1);
        }
        while (r.size() > 1 && r.startsWith('0')) {
            r.remove(0, 1);
        }
        if (l.size() != r.size()) {
            return l.size() < r.size() ? -1 : 1;
        }
        const int order = QString::compare(l, r);
        if (order != 0) {
            return order < 0 ? -1 : 1;
        }
    }
    if (left.size() == right.size()) {
        return 0;
    }
    return left.size() < right.size() ? -1 : 1;
}

ModuleVersionRules::Verdict ModuleVersionRules::printerFirmware(const QString& answer, const QString& offer,
                                                                bool dottedModel)
{
    if (answer.size() > kMaxAnswerChars) {
        return Verdict::Unusable;
    }
    if (dottedModel) {
        if (!isDottedVersion(answer)) {
            return Verdict::Unusable;
        }
        return verdict(compareDotted(answer, offer) < 0);
    }
    if (!startsWithFourDigits(answer)) {
        return Verdict::Unusable;
    }
    return verdict(integerOf(offer) > integerOf(answer.left(4)));
}

bool ModuleVersionRules::intermediateNeeded(const QString& installed, const QString& intermediate,
                                            bool dottedModel)
{
    if (intermediate.isEmpty()) {
        return false;
    }
    if (dottedModel) {
        return compareDotted(intermediate, installed) > 0;
    }
    return integerOf(intermediate) > integerOf(installed.left(4));
}

ModuleVersionRules::Verdict ModuleVersionRules::fourDigits(const QString& answer, const QString& offer)
{
    if (!isFourDigits(answer)) {
        return Verdict::Unusable;
    }
    return verdict(integerOf(offer) > integerOf(answer));
}

QString ModuleVersionRules::lcdResourcesPrefix(const QString& text)
{
    QString prefix;
    for (const QChar c : text) {
        if (c.isLetter() || c == '_') {
            prefix += c;
        }
    }
    return prefix;
}

QString ModuleVersionRules::lcdResourcesVersion(const QString& text)
{
    QString version;
    for (const QChar c : text) {
        if ((c >= '0' && c <= '9') || c == '.') {
            version += c;
        }
    }
    return version;
}

ModuleVersionRules::Verdict ModuleVersionRules::lcdResources(const QString& answer, const QString& offer)
{
    if (answer.size() > kMaxAnswerChars || lcdResourcesPrefix(answer) != lcdResourcesPrefix(offer)) {
        return Verdict::Unusable;
    }
    const QString installed = answer.isEmpty() ? answer : lcdResourcesVersion(answer);
    static const QRegularExpression form("^(\\d+\\.\\d+)$");
    if (installed.size() != 4 || !form.match(installed).hasMatch()) {
        return Verdict::Unusable;
    }
    return verdict(lcdResourcesVersion(offer).toDouble() > installed.toDouble());
}

ModuleVersionRules::Verdict ModuleVersionRules::scanner(const QString& answer, const QString& offer)
{
    if (!isScannerIdentification(answer)) {
        return Verdict::Unusable;
    }
    static const QRegularExpression capitals("[A-Z]");
    const auto numberOf = [](QString text) { return integerOf(text.remove('.').remove(capitals)); };
    return verdict(numberOf(offer) > numberOf(scannerVersionItem(answer)));
}

bool ModuleVersionRules::scannerReports(const QString& answer, const QString& version)
{
    if (version.isEmpty() || answer.size() > kMaxAnswerChars) {
        return false;
    }
    // The identification begins with the maker's name, never a version.
    if (isScannerIdentification(answer) && scannerVersionItem(answer) == version) {
        return true;
    }
    return answer.split(' ').value(0) == version;
}
