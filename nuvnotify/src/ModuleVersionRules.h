#pragma once

#include <QString>

// How the update check compares a module's installed version, as the
// printer answers it, with the version a description offers. Each rule
// gives Newer, NotNewer, or Unusable when the answer does not have the
// module's form (the printer is then left without a record). Any thread.
class ModuleVersionRules
{
public:
    enum class Verdict
    {
        Newer,
        NotNewer,
        Unusable,
    };

    // Bound on the length of an answer the rules read.
    static constexpr qsizetype kMaxAnswerChars = 256;

    // Printer firmware ("Rfv"). Dotted models: up to four dot-separated
    // numbers, compared part by part, a missing part lower. Other models:
    // the first four characters must be digits and are compared as an
    // integer with the offer's.
    static Verdict printerFirmware(const QString& answer, const QString& offer, bool dottedModel);
    // True when an intermediate firmware version still counts as needed
    // over the installed one (same forms as printerFirmware).
    static bool intermediateNeeded(const QString& installed, const QString& intermediate, bool dottedModel);
    // LCD firmware ("Clcd;Rfv") and laminators ("Clam;n;Rfv"): exactly
    // four digits, compared as integers.
    static Verdict fourDigits(const QString& answer, const QString& offer);
    // LCD resources ("Clcd;Rbmp"): same letters and underscores as the
    // offer, then "d.d" of four characters compared as decimal numbers.
    static Verdict lcdResources(const QString& answer, const QString& offer);
    // Scanner ("SCAN.Version"): "Pelidor PLD-1000 " and a "d.dd.XXXXX"
    // version whose third blank-separated item, without dots and capitals,
    // is compared as an integer.
    static Verdict scanner(const QString& answer, const QString& offer);
    // Whether a scanner's "Version" answer reports `version` (case counts):
    // its first blank-separated word, or, in the "Pelidor PLD-1000 "
    // identification form, the version item that `scanner` reads.
    static bool scannerReports(const QString& answer, const QString& version);

    // The letters and underscores of a text, in order.
    static QString lcdResourcesPrefix(const QString& text);
    // The decimal digits and dots of a text, in order.
    static QString lcdResourcesVersion(const QString& text);
    // Compares dotted versions part by part; a missing part is lower.
    // Negative, zero or positive.
    static int compareDotted(const QString& a, const QString& b);
    // A whole decimal text in the 32-bit range, else 0.
    static int integerOf(const QString& text);
};
