/*
 * Produces display text on demand from a key, a bound variable or a list of parts. Each translate
 * call reads the current values again, so a tuple that a control keeps follows a change of
 * language or variable. The base class manages the memory of the key, borrowed or owned according
 * to a flag. The combining kinds pass the caller's context down to their parts and delete the
 * parts at the end; fillMarkers does the composing kind's substitution on the finished texts.
 */
#include "TranslationTuple.h"

#include <nuvcommon/HelpTables.h>
#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/NuvQt.h>

#include <QCoreApplication>

#include <algorithm>
#include <set>

TranslationTuple::TranslationTuple(const char* key, bool translate) : _key(key), _translate(translate) {}

TranslationTuple::TranslationTuple(const char* key, const char* context, bool translate)
    : _key(key), _translate(translate), _ownContext(context)
{
}

TranslationTuple::TranslationTuple(const QString& key, bool translate) : _translate(translate)
{
    setOwnedKey(key);
}

TranslationTuple::TranslationTuple() = default;

TranslationTuple::~TranslationTuple()
{
    _dropOwnedKey();
}

void TranslationTuple::_dropOwnedKey()
{
    // Keys given as const char* come here with the flag clear and must not be deleted; the
    // clearing below makes a second call harmless.
    if (_ownsKey) {
        delete[] _key;
    }
    _key = nullptr;
    _ownsKey = false;
}

// Frees the previous copy first, so repeated calls do not pile up memory. A pointer taken earlier
// from key() to an owned key is dangling afterwards.
void TranslationTuple::setOwnedKey(const QString& text)
{
    _dropOwnedKey();
    _key = NuvQt::NuvToC_str(text);
    _ownsKey = true;
}

QString TranslationTuple::translate(const char* context)
{
    if (_key == nullptr) {
        return QString();
    }
    if (!_translate) {
        return QString::fromUtf8(_key);
    }
    return QCoreApplication::translate(context, _key, nullptr, -1);
}

LangTrTuple::LangTrTuple()
{
    // Fills the key at construction, so key() is not null even before the first translation.
    LangTrTuple::translate(nullptr);
}

QString LangTrTuple::translate(const char* /*context*/)
{
    const QString code =
        NuvManagerSettings::getStringValue(NuvManagerSettings::Language, QStringLiteral("en"));
    const QString result = languageCodes().value(code);
    setOwnedKey(result);
    return result;
}

// Takes over the pointers: a part must come from new and belong to one list only, or it is deleted
// twice.
ConcatTranslationTuple::ConcatTranslationTuple(QList<TranslationTuple*> parts) : _parts(std::move(parts)) {}

ConcatTranslationTuple::~ConcatTranslationTuple()
{
    qDeleteAll(_parts);
}

QString ConcatTranslationTuple::translate(const char* context)
{
    QString text;
    for (TranslationTuple* part : _parts) {
        text += part->translate(context);
    }
    return text;
}

ComposeTranslationTuple::ComposeTranslationTuple(QList<TranslationTuple*> parts) : _parts(std::move(parts))
{
    if (!_parts.isEmpty()) {
        setOwnContext(_parts.first()->ownContext());
    }
}

ComposeTranslationTuple::ComposeTranslationTuple(
    const QList<std::pair<TranslationTuple::TupleType, QString>>& parts)
{
    // A LanguageCode part ignores its text. No own context is set here, so ownContext() stays null
    // in this form.
    for (const auto& [type, text] : parts) {
        switch (type) {
        case PlainText:
            _parts.append(new TranslationTuple(text, false));
            break;
        case LanguageCode:
            _parts.append(new LangTrTuple);
            break;
        default:
            _parts.append(new TranslationTuple(text, true));
            break;
        }
    }
}

ComposeTranslationTuple::~ComposeTranslationTuple()
{
    qDeleteAll(_parts);
}

QString ComposeTranslationTuple::translate(const char* context)
{
    // Ten parts are one format and nine arguments.
    if (_parts.isEmpty() || _parts.size() > kMaxParts) {
        return QString();
    }
    QStringList arguments;
    for (qsizetype i = 1; i < _parts.size(); ++i) {
        arguments.append(_parts[i]->translate(context));
    }
    return translationtuple::fillMarkers(_parts.first()->translate(context), arguments);
}

IntTranslationTuple::IntTranslationTuple(int* value) : _value(value) {}

QString IntTranslationTuple::translate(const char* /*context*/)
{
    return _value != nullptr ? QString::number(*_value) : QString();
}

BoolTranslationTuple::BoolTranslationTuple(bool* value, const char* trueKey, const char* falseKey)
    : _value(value), _trueKey(trueKey), _falseKey(falseKey)
{
}

QString BoolTranslationTuple::translate(const char* context)
{
    if (_value == nullptr) {
        return QString();
    }
    const char* key = *_value ? _trueKey : _falseKey;
    return key != nullptr ? QCoreApplication::translate(context, key, nullptr, -1) : QString();
}

StringTranslationTuple::StringTranslationTuple(QString* value) : _value(value) {}

QString StringTranslationTuple::translate(const char* /*context*/)
{
    return _value != nullptr ? *_value : QString();
}

namespace translationtuple {

namespace {

// The marker number at `at` (a '%'), 1 to 99, and its length; 0 when none
// starts there. Two digits are read as one number, as Qt's arg() does.
std::pair<int, int> markerAt(const QString& text, qsizetype at)
{
    if (at + 1 >= text.size() || !text[at + 1].isDigit() || text[at + 1].digitValue() < 0) {
        return {0, 0};
    }
    int number = text[at + 1].digitValue();
    int length = 2;
    // "%10" is marker 10 with length 3, not marker 1 before a "0"; "%123" is marker 12 followed by
    // a plain "3".
    if (at + 2 < text.size() && text[at + 2].isDigit() && text[at + 2].digitValue() >= 0) {
        number = number * 10 + text[at + 2].digitValue();
        length = 3;
    }
    return number >= 1 ? std::pair{number, length} : std::pair{0, 0};
}

} // namespace

QString fillMarkers(const QString& format, const QStringList& arguments)
{
    // The set sorts the numbers and drops repeats. With "%5 of %2 (%5)" it holds 2 and 5, so the
    // first argument replaces %2 and the second both %5.
    std::set<int> present;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == u'%') {
            if (const int number = markerAt(format, i).first; number > 0) {
                present.insert(number);
            }
        }
    }
    // The k-th lowest marker number takes the k-th argument.
    QList<int> numbers(present.begin(), present.end());
    QString text;
    text.reserve(format.size());
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == u'%') {
            const auto [number, length] = markerAt(format, i);
            const qsizetype rank = number > 0 ? numbers.indexOf(number) : -1;
            if (rank >= 0 && rank < arguments.size()) {
                text += arguments[rank];
                // The loop's own ++i takes the last step past the marker.
                i += length - 1;
                continue;
            }
        }
        // A marker without an argument loses nothing: its '%' is copied here and its digits follow
        // as ordinary characters.
        text += format[i];
    }
    return text;
}

} // namespace translationtuple
