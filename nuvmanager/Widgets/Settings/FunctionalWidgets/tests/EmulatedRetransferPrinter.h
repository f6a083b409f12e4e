#pragma once

// A real retransfer (Brisca) device handler on the emulated printer behind
// the queue "R" of a private cupsd, whose settings the device library keeps
// in the root of the test program; one emulator and cupsd per test suite, a
// new handler for each test, with the model's ribbon table. The block's set signals are recorded as
// "SetX(value)" texts, in the order it sent them.
#include "ConnectedQWidget.h"
#include "DeviceConfig.h"
#include "DeviceHandler.h"
#include "DeviceHandlerFactory.h"
#include "NuvVariant.h"

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/Utils.h>

#include <nuvemu/Emulator.h>
#include <nuvtest/SuiteCupsd.h>

#include <gtest/gtest.h>

#include <QSettings>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>

namespace blockstest {

inline constexpr int kHangGuardMs = 60000;

// The set signals a block sent.
class SentSettings
{
public:
    void watch(ConnectedQWidget& block)
    {
        for (auto it = ConnectedQWidget::_setSettingFunc.cbegin();
             it != ConnectedQWidget::_setSettingFunc.cend(); ++it) {
            QString name = GenericInfos::_infosTypeToString.value(it.key());
            name.chop(QStringLiteral("SettingInfos").size());
            QObject::connect(&block, it.value(), &block, [this, name](const NuvVariant& value) {
                const QString shown = value.isInt() ? QString::number(value.toInt())
                                                    : QLatin1Char('"') + value.toString() + QLatin1Char('"');
                sent << QStringLiteral("Set%1(%2)").arg(name, shown);
            });
        }
    }
    QStringList take()
    {
        QStringList all = sent;
        sent.clear();
        return all;
    }

    QStringList sent;
};

class EmulatedRetransferPrinter : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The ribbon table, as the manager loads it at start-up.
        if (DeviceConfig::_ribbons.isEmpty()) {
            DeviceConfig::initRibbonConfig();
        }
        emu_.emplace();
        emu_->printer().update([](nuvemu::PrinterState& s) {
            s.typeName = "Brisca";
            s.typeId = 45;
        });
        nuvtest::SuiteCupsd::start(nullptr, [](nuvtest::PrivateCupsd& cupsd) {
            cupsd.addQueueFromPpd("R", emu_->uri(),
                                  std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-settings.ppd",
                                  "Nuvara Brisca CUPS v1.0");
        });
    }
    static void TearDownTestSuite()
    {
        nuvtest::SuiteCupsd::stop();
        emu_.reset();
    }
    void SetUp() override
    {
        NUVTEST_REQUIRE_SUITE_CUPSD();
        clearPreferences();
        DeviceOfflineInfos record;
        record._deviceID = QStringLiteral("R");
        record._name = QStringLiteral("R");
        record._modelName = QStringLiteral("Nuvara Brisca");
        record._model = NUVARA_MODEL_BRISCA;
        record._uri = QString::fromStdString(emu_->uri());
        handler.reset(
            DeviceHandlerFactory::newDeviceHandler(record, false, shared, DeviceComStrategy::NuvManager));
        handler->init(record, shared, DeviceComStrategy::NuvManager);
    }
    void TearDown() override
    {
        handler.reset();
        clearPreferences();
    }

    static void clearPreferences()
    {
        for (const QString& group : Utils::appSettings()->childGroups()) {
            NuvManagerSettings::remove(group);
        }
    }
    static void writeRecord(const QString& group, const QList<std::pair<QString, QString>>& keys)
    {
        for (const auto& [key, value] : keys) {
            NuvManagerSettings::setStringValue(group, key, value);
        }
    }

    QMap<GenericInfos::InfosType, InfosHandler*> shared;
    std::unique_ptr<DeviceHandler> handler;
    static inline std::optional<nuvemu::Emulator> emu_;
};

} // namespace blockstest
