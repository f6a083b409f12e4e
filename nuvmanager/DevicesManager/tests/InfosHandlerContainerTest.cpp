// A printer's container: the handler kinds it makes from the model's list,
// the types it leaves out, the ones it holds already, and what it deletes.
#include "InfosHandlerContainer.h"
#include "CapturedLog.h"
#include "InfosHandler.h"
#include "InfosHandlerConfig.h"
#include "NuvVariant.h"
#include "QSettingInfosHandler.h"
#include "ThreadedDeviceLink.h"

#include <nuvcommon/PathManager.h>

#include <nuvtest/LogCapture.h>
#include <nuvtest/PreferencesFile.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using G = GenericInfos;

// Only the device ID is set; the other fields keep their defaults. Where a test passes
// *record("P"), the record is a temporary that is destroyed once the link's declaration has
// finished.
std::unique_ptr<DeviceOfflineInfos> record(const char* name)
{
    auto infos = std::make_unique<DeviceOfflineInfos>();
    infos->_deviceID = QString::fromLatin1(name);
    return infos;
}

// GoogleTest makes a new fixture object for each test, so the log and the preferences file are set
// up again each time. Both outlive the links and handlers that are local to a test body.
class Containers : public ::testing::Test
{
protected:
    devicetest::CapturedLog log;
    nuvtest::PreferencesFile file{
        [] { return PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING); }};
};

// Ten entries go in and six handlers come out: the second IT_SendCmdEject and the second
// IT_StatusInfos add nothing, and IT_DeviceOfflineInfos and 10170 get no handler.
TEST_F(Containers, TheModelsListGetsTheKindOfEachRow)
{
    devicetest::ThreadedDeviceLink link(
        *record("P"), {G::IT_SendCmdEject, G::IT_FColorBrightnessSettingInfos, G::IT_WifiChannelSettingInfos,
                       G::IT_Color_FColorPresetSettingInfos, G::IT_StatusInfos, G::IT_DeviceInfos,
                       G::IT_DeviceOfflineInfos, G::InfosType(10170), G::IT_SendCmdEject, G::IT_StatusInfos});
    // Nothing is made by listing the types alone; the handlers come from this call, which is given
    // the link they are to work with.
    link.container.createInfosHandlerFromListKey(&link);
    const struct
    {
        G::InfosType type;
        InfosHandler::InfosHandlerType kind;
        int interval;
        bool hasDefault;
    } cases[] = {
        {G::IT_SendCmdEject, InfosHandler::NOT_CACHED_HANDLER, 0, true},
        {G::IT_FColorBrightnessSettingInfos, InfosHandler::SETTING_HANDLER, 0, true},
        // Its default is asked with the first update.
        {G::IT_WifiChannelSettingInfos, InfosHandler::SETTING_HANDLER, 0, false},
        {G::IT_Color_FColorPresetSettingInfos, InfosHandler::QSETTING_HANDLER, 0, true},
        {G::IT_StatusInfos, InfosHandler::ASK_HANDLER, 1000, true},
        {G::IT_DeviceInfos, InfosHandler::ASK_HANDLER, 0, true},
    };
    for (const auto& c : cases) {
        InfosHandler* handler = link.container[c.type];
        // Stops the test here, as the checks below use the pointer.
        ASSERT_NE(handler, nullptr) << c.type;
        EXPECT_EQ(handler->getHandlerType(), c.kind) << c.type;
        EXPECT_EQ(handler->getReAskInterval(), c.interval) << c.type;
        EXPECT_EQ(handler->hasDefaultInfos(), c.hasDefault) << c.type;
        EXPECT_TRUE(link.isSettingSupported(c.type)) << c.type;
    }
    // The fixed handler is the device handler's own; a type without a row is
    // logged and left out; a type listed twice gets one handler.
    EXPECT_EQ(link.container.size(), 6);
    // Looking up a type that is not held gives null, and the lookup does not make the type count
    // as supported afterwards.
    EXPECT_EQ(link.container[G::IT_DeviceOfflineInfos], nullptr);
    EXPECT_EQ(link.container[G::InfosType(10170)], nullptr);
    EXPECT_FALSE(link.container.isInfoSupported(G::InfosType(10170)));
    EXPECT_EQ(log.linesWith(
                  "[InfosHandlerContainer] Warning : Infos supported by model but not registered (10170)  "
                  "KE settings : "),
              1u)
        << log.text();
}

TEST_F(Containers, ATypeHeldAlreadyKeepsItsHandler)
{
    devicetest::ThreadedDeviceLink link(*record("P"), {G::IT_DeviceOfflineInfos, G::IT_StatusInfos});
    auto* fixed = new FixedInfosHandler(&link, G::IT_DeviceOfflineInfos, 0);
    // The container owns what it is given this way: the test creates the handler with new and has
    // no delete for it.
    link.container.addInfosHandler(G::IT_DeviceOfflineInfos, fixed);
    auto* status = new AskInfosHandler(&link, G::IT_StatusInfos, 1000);
    link.container.addInfosHandler(G::IT_StatusInfos, status);
    // A second handler under a held type is not kept (and not leaked).
    QPointer<InfosHandler> second = new AskInfosHandler(&link, G::IT_StatusInfos, 1000);
    link.container.addInfosHandler(G::IT_StatusInfos, second);
    // A QPointer turns null when its QObject is destroyed, so the refused handler was deleted
    // during the call. A caller must not go on using a pointer it has added unless it knows that
    // the type was free.
    EXPECT_TRUE(second.isNull());
    // Both types of the list are held by now, so this call must neither replace nor double them:
    // the same two pointers are found after it and the size stays 2.
    link.container.createInfosHandlerFromListKey(&link);
    EXPECT_EQ(link.container[G::IT_DeviceOfflineInfos], fixed);
    EXPECT_EQ(link.container[G::IT_StatusInfos], status);
    EXPECT_EQ(link.container.size(), 2);

    // A null handler is logged and not entered, so the type does not become supported with nothing
    // behind it.
    link.container.addInfosHandler(G::IT_DeviceInfos, nullptr);
    EXPECT_FALSE(link.container.isInfoSupported(G::IT_DeviceInfos));
    EXPECT_EQ(log.linesWith("[InfosHandlerContainer] Try to add nullptr InfoHander in "
                            "InfosHandlerContainer::addInfosHandler"),
              1u)
        << log.text();
}

TEST_F(Containers, DeletingAPrintersContainerLeavesTheSharedHandlers)
{
    // A local object declared before both links, so it is destroyed after them. A container that
    // deleted it would be deleting an object on the stack.
    QSettingInfosHandler language(static_cast<NuvManagerSettings::SettingsKey>(NuvManagerSettings::Language),
                                  nullptr, G::IT_LanguageSettingInfos, 0);
    QMap<G::InfosType, InfosHandler*> shared{{G::IT_LanguageSettingInfos, &language}};
    // Declared outside the block so that it can still be asked after the first link and its
    // container are gone.
    QPointer<InfosHandler> own;
    {
        devicetest::ThreadedDeviceLink first(*record("P"), {G::IT_Color_FColorPresetSettingInfos});
        // Shared handlers go in through addInfosHandlers, and that makes the difference at the
        // end: the container deletes the handler it created itself but leaves these alone.
        first.container.addInfosHandlers(shared);
        first.container.createInfosHandlerFromListKey(&first);
        own = first.container[G::IT_Color_FColorPresetSettingInfos];
        ASSERT_FALSE(own.isNull());
        EXPECT_EQ(first.container[G::IT_LanguageSettingInfos], &language);
    }
    // Leaving the block destroyed the link. The two log counts confirm it from the other side,
    // with one deletion line for the printer's own handler and none for the shared one.
    EXPECT_TRUE(own.isNull());
    EXPECT_EQ(log.linesWith("Delete InfoHandler : Color_FColorPresetSettingInfos"), 1u) << log.text();
    EXPECT_EQ(log.linesWith("Delete InfoHandler : LanguageSettingInfos"), 0u) << log.text();

    // Still working for another printer.
    devicetest::ThreadedDeviceLink second(*record("Q"));
    second.container.addInfosHandlers(shared);
    QSignalSpy news(&language, &InfosHandler::newInfos);
    // Goes through the second container to the same object, so the spy on language sees the
    // change, and the new value can be read back from the settings.
    second.container[G::IT_LanguageSettingInfos]->changeInfos(NuvVariant(QStringLiteral("de")));
    EXPECT_EQ(news.count(), 1);
    EXPECT_EQ(NuvManagerSettings::getStringValue(NuvManagerSettings::Language), QStringLiteral("de"));
}

} // namespace
