#pragma once

#include <QList>
#include <QString>

#include <utility>

// A text produced on demand for a translation context, so that a control can
// show it again in whatever interface language is current: a translation
// key, a plain text, a bound program variable, the interface language's code,
// or a combination of tuples. Handled through pointers; the controls that are
// given a tuple own it. GUI thread.
class TranslationTuple
{
public:
    // The kind of one typed part of a composition.
    enum TupleType : int
    {
        TranslatedKey = 0,
        PlainText = 1,
        LanguageCode = 2,
    };

    // The key is used as given (it must outlive the tuple: pass literals).
    TranslationTuple(const char* key, bool translate);
    TranslationTuple(const char* key, const char* context, bool translate);
    // The tuple keeps a UTF-8 copy of the key.
    TranslationTuple(const QString& key, bool translate);
    virtual ~TranslationTuple();

    TranslationTuple(const TranslationTuple&) = delete;
    TranslationTuple& operator=(const TranslationTuple&) = delete;

    // With the translate flag set, the installed translation of the key in
    // the context (the key itself when none has it); clear, the key.
    virtual QString translate(const char* context);

    // The key, null for the kinds that compute their text.
    const char* key() const { return _key; }
    // The context the tuple carries for its users; its own translate does
    // not use it.
    const char* ownContext() const { return _ownContext; }
    bool translates() const { return _translate; }

protected:
    // The computing kinds: null key, translate flag set, no own context.
    TranslationTuple();
    void setOwnContext(const char* context) { _ownContext = context; }
    // Replaces the key by an owned UTF-8 copy of the text.
    void setOwnedKey(const QString& text);

private:
    void _dropOwnedKey();

    const char* _key = nullptr;
    bool _translate = true;
    const char* _ownContext = nullptr;
    bool _ownsKey = false;
};

// The three-letter code of the interface language ("FRE", "CHT"), read from
// the preferences at each translation; "" for a code without one.
class LangTrTuple : public TranslationTuple
{
public:
    LangTrTuple();
    QString translate(const char* context) override;
};

// The parts' texts joined without separator; owns the parts.
class ConcatTranslationTuple : public TranslationTuple
{
public:
    explicit ConcatTranslationTuple(QList<TranslationTuple*> parts);
    ~ConcatTranslationTuple() override;
    QString translate(const char* context) override;

private:
    QList<TranslationTuple*> _parts;
};

// The first part is a format whose place markers %1, %2, ... the other parts
// fill, lowest-numbered marker first, in one pass: a marker inside an
// argument's text is left as it is. 1 to 10 parts; "" otherwise. Owns the
// parts; built from tuples it carries the first part's own context.
class ComposeTranslationTuple : public TranslationTuple
{
public:
    explicit ComposeTranslationTuple(QList<TranslationTuple*> parts);
    explicit ComposeTranslationTuple(const QList<std::pair<TranslationTuple::TupleType, QString>>& parts);
    ~ComposeTranslationTuple() override;
    QString translate(const char* context) override;

    static constexpr int kMaxParts = 10;

private:
    QList<TranslationTuple*> _parts;
};

// The decimal text of the bound variable at each translation.
class IntTranslationTuple : public TranslationTuple
{
public:
    explicit IntTranslationTuple(int* value);
    QString translate(const char* context) override;

private:
    int* _value;
};

// The translation of the true or the false key, by the bound variable; ""
// without a variable.
class BoolTranslationTuple : public TranslationTuple
{
public:
    BoolTranslationTuple(bool* value, const char* trueKey, const char* falseKey);
    QString translate(const char* context) override;

private:
    bool* _value;
    const char* _trueKey;
    const char* _falseKey;
};

// A copy of the bound text at each translation; "" without a variable.
class StringTranslationTuple : public TranslationTuple
{
public:
    explicit StringTranslationTuple(QString* value);
    QString translate(const char* context) override;

private:
    QString* _value;
};

namespace translationtuple {

// `format` with its place markers (%1 to %99) filled in one pass: the k-th
// lowest marker number present takes arguments[k - 1] at each of its
// occurrences; markers beyond the arguments stay, and so does any marker
// inside an argument.
QString fillMarkers(const QString& format, const QStringList& arguments);

} // namespace translationtuple
