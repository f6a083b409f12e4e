// What a printer's setting handlers publish as its settings' values on a
// queue whose PPD lacks the settings' options (an older PPD: the suite's
// own Corvel 2 PPD without them): the printer's value where the printer
// keeps the setting, else the model's default, and a printer command's
// value that equals the setting's start value; against the emulated
// Corvel 2 through the real device handler.
#include "EmulatedCorvel2Handler.h"
#include "InfosHandler.h"
#include "InfosHandlerContainer.h"
#include "SettingInfos.h"

#include <QTest>

#include <InfosClasses.h>

#include <nuvtest/SuiteCupsd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

namespace {

using G = GenericInfos;

// A guard against a hang, never a measure.
constexpr int kHangGuardMs = 60000;

// The value a setting's infos carries, as text; empty while it is unknown.
QString knownValue(const GenericInfos& infos)
{
    const auto* setting = qobject_cast<const GenericSettingInfos*>(&infos);
    if (setting == nullptr || !setting->_valueKnown) {
        return QString();
    }
    if (const auto* listed = qobject_cast<const EnumSettingInfos*>(&infos)) {
        return listed->getStringEnumValue();
    }
    if (const auto* number = qobject_cast<const IntSettingInfos*>(&infos)) {
        return QString::number(number->_value);
    }
    if (const auto* flag = qobject_cast<const BoolSettingInfos*>(&infos)) {
        return flag->_value ? QStringLiteral("true") : QStringLiteral("false");
    }
    return QStringLiteral("?");
}

// The suite's Corvel 2 PPD without the options of `dropped`, written to
// `path`.
void writePpdWithout(const std::string& path, const std::set<std::string>& dropped)
{
    std::ifstream in(std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-corvel2.ppd");
    std::ofstream out(path);
    std::string line;
    bool skipping = false;
    while (std::getline(in, line)) {
        if (line.rfind("*OpenUI *", 0) == 0) {
            const std::string name = line.substr(9, line.find_first_of("/:", 9) - 9);
            skipping = dropped.count(name) != 0;
        }
        if (!skipping) {
            out << line << "\n";
        }
        if (line.rfind("*CloseUI:", 0) == 0) {
            skipping = false;
        }
    }
}

class SettingValuesShown : public devicetest::EmulatedCorvel2Handler<>
{
protected:
    static void SetUpTestSuite()
    {
        emu_.emplace();
        nuvtest::SuiteCupsd::start("nuvmanagercorvel2", [](nuvtest::PrivateCupsd& cupsd) {
            const std::string ppd = nuvtest::SuiteCupsd::root().real("/tmp/nuvara-corvel2-older.ppd");
            writePpdWithout(ppd, {"GRibbonType", "GMagCoercivity", "IGMonochromeSpeed", "FPageRotate180"});
            cupsd.addQueueFromPpd("P", emu_->uri(), ppd, "Nuvara Corvel 2 CUPS v1.2.3");
        });
    }

    nuvemu::Printer& printer() { return emu_->printer(); }

    // Asks the setting's handler as a page does and gives the first value
    // it publishes as known; empty after the hang guard.
    QString valueOf(G::InfosType type)
    {
        InfosHandler* source = handler->getInfosHandlerContainer().getInfosHandler(type);
        if (source == nullptr) {
            return QStringLiteral("(no handler)");
        }
        QString value;
        QObject context;
        QObject::connect(source, &InfosHandler::newInfos, &context,
                         [&value](const GenericInfos& infos) { value = knownValue(infos); });
        source->UpdateInfos();
        (void)QTest::qWaitFor([&] { return !value.isEmpty(); }, kHangGuardMs);
        return value;
    }
};

TEST_F(SettingValuesShown, ThePrintersValueOrTheDefaultWhereTheQueueHasNone)
{
    printer().update([](nuvemu::PrinterState& s) {
        s.settings.ribbon = "1";
        s.settings.monochromeSpeed = "4";
        s.coercivity = 'l';
        s.standbySeconds = "600";
        s.settings.speedMode = "D";
    });
    const struct
    {
        G::InfosType type;
        const char* value;
        const char* why;
    } cases[] = {
        {G::IT_GRibbonTypeSettingInfos, "RM_KO", "kept by the printer too (\"Rr;1;1;1\")"},
        {G::IT_GMagCoercivitySettingInfos, "LOCO", "kept by the printer too (\"Rmc;1\")"},
        {G::IT_IGMonochromeSpeedSettingInfos, "4", "kept by the printer too (\"Rsk\")"},
        {G::IT_OrientationSettingInfos, "PORTRAIT", "the driver's only: the model's default"},
        {G::IT_FPageRotate180SettingInfos, "false", "the driver's only: the model's default (OFF)"},
        {G::IT_StandBySettingInfos, "600", "a printer command's value equal to the start value"},
        {G::IT_SpeedModeSettingInfos, "0", "a printer command's value equal to the start value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(valueOf(c.type), QString::fromLatin1(c.value))
            << G::_infosTypeToString.value(c.type).toStdString();
    }
}

} // namespace
