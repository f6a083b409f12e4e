/*
 * Declares the start options on a Qt parser and turns the parsed result into stored settings and a
 * returned Mode. The parser has to go through declareOptions and then parse the arguments before
 * applyOptions reads it. Only the network and open-on-exit switches travel in the Mode; the other
 * requests are left in the settings.
 */
#include "ManagerEntry.h"

#include <nuvcommon/NuvManagerSettings.h>

#include <QCommandLineParser>

namespace ManagerEntry {

namespace {

using Settings = NuvManagerSettings;

} // namespace

// The options are declared without a value name, so Qt treats them as plain switches and the text
// after them ends up among the positional arguments. The positional declarations only describe
// those for the help text.
void declareOptions(QCommandLineParser& parser)
{
    parser.addOption(QCommandLineOption(QStringLiteral("s")));
    parser.addOption(QCommandLineOption(QStringLiteral("n")));
    parser.addOption(QCommandLineOption(QStringLiteral("o")));
    parser.addOption(QCommandLineOption(QStringLiteral("p")));
    parser.addPositionalArgument(QStringLiteral("printerName"), QStringLiteral("Printer name"),
                                 QStringLiteral("name"));
    parser.addOption(QCommandLineOption(QStringLiteral("t")));
    parser.addOption(QCommandLineOption(QStringLiteral("c")));
    parser.addOption(QCommandLineOption(QStringLiteral("l")));
    parser.addPositionalArgument(QStringLiteral("language"), QStringLiteral("Language"),
                                 QStringLiteral("language"));
    parser.addOption(QCommandLineOption(QStringLiteral("w")));
    parser.addPositionalArgument(QStringLiteral("wizardName"), QStringLiteral("Wizard name"),
                                 QStringLiteral("name"));
}

Mode applyOptions(const QCommandLineParser& parser)
{
    const bool show = parser.isSet(QStringLiteral("s"));
    const bool printerGiven = parser.isSet(QStringLiteral("p"));
    const bool languageGiven = parser.isSet(QStringLiteral("l"));
    const bool wizardGiven = parser.isSet(QStringLiteral("w"));

    // Each option with a value takes the next positional argument, in the
    // order -p, -l, -w.
    const QStringList positional = parser.positionalArguments();
    qsizetype next = 0;
    // An option that was not given uses up nothing, and a missing value gives an empty string.
    // With "-l -p Office fr" the printer is "Office" and the language "fr".
    const auto take = [&](bool given) {
        return given && next < positional.size() ? positional.at(next++) : QString();
    };
    const QString printer = take(printerGiven);
    const QString language = take(languageGiven);
    const QString wizard = take(wizardGiven);

    // Settings are written only for options present, so a stored value stays as it was otherwise.
    if (show) {
        Settings::setBoolValue(Settings::ShowWindow, true);
    }
    Mode mode;
    mode.network = parser.isSet(QStringLiteral("n"));
    mode.openManagerOnExit = parser.isSet(QStringLiteral("o"));
    // Needs both names: "Office" and "W1" are stored as "Office;W1".
    if (printerGiven && wizardGiven && !printer.isEmpty() && !wizard.isEmpty()) {
        Settings::setStringValue(Settings::UpdateFirmware, printer + QLatin1Char(';') + wizard);
    }
    if (printerGiven && show && !printer.isEmpty()) {
        Settings::setStringValue(Settings::ShowPrinter, printer);
    }
    if (parser.isSet(QStringLiteral("t"))) {
        Settings::setBoolValue(Settings::StartTuto, true);
    }
    if (parser.isSet(QStringLiteral("c"))) {
        Settings::setBoolValueByGroup(QStringLiteral("ColorPresets"), QStringLiteral("StartTutoCmdLine"),
                                      true);
    }
    if (languageGiven && !language.isEmpty()) {
        Settings::setStringValue(Settings::Language, language);
    }
    return mode;
}

} // namespace ManagerEntry
