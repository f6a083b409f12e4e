#pragma once

// Emulated printers of several capability sets behind queues of one private
// cupsd: a Corvel 2 ("C2"), the kiosk printer, a Tavik Prime ("Kiosk"), a
// Brisca ("RT", retransfer, card output side), a Jarvo Flex ("JF", card
// formats), a QTX200 ("Q2", thin-card ejection) and a Holma100 ("H1", ribbon
// synchronization). Each test builds the
// real device handlers it needs (their request threads open the queues);
// the manager's clock is the test's.
#include "DeviceHandler.h"
#include "DeviceHandlerFactory.h"
#include "EmulatedRetransferPrinter.h"

#include <nuvemu/Emulator.h>
#include <nuvemu/PrinterProfile.h>
#include <nuvtest/Files.h>
#include <nuvtest/ManualClock.h>
#include <nuvtest/SuiteCupsd.h>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace blockstest {

struct PrinterKind
{
    const char* queue;
    int model;
    const char* typeName;
};

inline constexpr PrinterKind kCorvel2{"C2", 35, "Corvel 2"};
inline constexpr PrinterKind kKiosk{"Kiosk", 32, "Tavik Prime"};
inline constexpr PrinterKind kBrisca{"RT", 45, "Brisca"};
inline constexpr PrinterKind kJarvoFlex{"JF", 24, "Jarvo Flex"};
inline constexpr PrinterKind kQtx200{"Q2", 51, "QTX200"};
inline constexpr PrinterKind kHolma{"H1", 26, "Holma100"};

class EmulatedPrinterSet : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        for (const PrinterKind& kind : {kCorvel2, kKiosk, kBrisca, kJarvoFlex, kQtx200, kHolma}) {
            emulators_.emplace(kind.queue, std::make_unique<nuvemu::Emulator>(profileOf(kind)));
        }
        nuvtest::SuiteCupsd::start("nuvsettingsprinters", [](nuvtest::PrivateCupsd& cupsd) {
            const std::string ppds(NUVTEST_CUPS_PPD_DIR);
            for (const PrinterKind& kind : {kCorvel2, kKiosk, kBrisca, kJarvoFlex, kQtx200, kHolma}) {
                cupsd.addQueueFromPpd(kind.queue, emulators_.at(kind.queue)->uri(),
                                      ppds + "/nuvara-settings.ppd",
                                      std::string("Nuvara ") + kind.typeName + " CUPS v1.0");
            }
        });
    }
    static void TearDownTestSuite()
    {
        nuvtest::SuiteCupsd::stop();
        emulators_.clear();
    }
    void SetUp() override
    {
        NUVTEST_REQUIRE_SUITE_CUPSD();
        for (auto& [queue, emu] : emulators_) {
            emu->printer().clearRecord();
            emu->printer().clearFaults();
        }
    }
    void TearDown() override
    {
        handlers_.clear();
        qDeleteAll(shared_);
        shared_.clear();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static nuvemu::Emulator& emulatorOf(const PrinterKind& kind) { return *emulators_.at(kind.queue); }

    // The printer's real handler, kept until the end of the test (the test
    // deletes the widgets built on it first).
    DeviceHandler& handlerOf(const PrinterKind& kind)
    {
        DeviceOfflineInfos record;
        record._deviceID = QString::fromLatin1(kind.queue);
        record._name = QString::fromLatin1(kind.queue);
        record._displayName = QString::fromLatin1(kind.typeName);
        record._modelName = QStringLiteral("Nuvara ") + QString::fromLatin1(kind.typeName);
        record._model = static_cast<nuvara_model_e>(kind.model);
        record._uri = QString::fromStdString(emulatorOf(kind).uri());
        std::unique_ptr<DeviceHandler> handler(
            DeviceHandlerFactory::newDeviceHandler(record, false, shared_, DeviceComStrategy::NuvManager));
        handler->init(record, shared_, DeviceComStrategy::NuvManager);
        handlers_.push_back(std::move(handler));
        return *handlers_.back();
    }

    nuvtest::ManualClock clock_;

private:
    // The default emulated printer answering as the printer of that kind.
    static nuvemu::PrinterProfile profileOf(const PrinterKind& kind)
    {
        std::string text = nuvtest::readFile(nuvemu::PrinterProfile::pathOf("default"));
        const auto replace = [&text](const std::string& from, const std::string& to) {
            const std::size_t at = text.find(from);
            if (at != std::string::npos) {
                text.replace(at, from.size(), to);
            }
        };
        replace("type_name = Corvel 2", std::string("type_name = ") + kind.typeName);
        replace("type_id = 35", "type_id = " + std::to_string(kind.model));
        return nuvemu::PrinterProfile::parse(text);
    }

    QMap<GenericInfos::InfosType, InfosHandler*> shared_;
    std::vector<std::unique_ptr<DeviceHandler>> handlers_;
    static inline std::map<std::string, std::unique_ptr<nuvemu::Emulator>> emulators_;
};

} // namespace blockstest
