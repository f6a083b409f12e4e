/*
 * Starts the notification program, connects its managers through one event dispatcher and runs the
 * event loop until the application quits. Each manager receives the dispatcher when constructed,
 * is then registered and linked, and is initialised only once all links exist. After the loop, the
 * objects that are deleted go in reverse order of creation.
 */
#include "ConcreteEventDispatcher.h"
#include "EnglishCatalogue.h"
#include "LogManager.h"
#include "PopUpManager.h"
#include "PrintersEventManager.h"
#include "SystemTrayIconManager.h"
#include "TutoManager.h"
#include "UpdateChecker.h"
#include <nuvcommon/BrandIdentity.h>
#include <nuvcommon/FontManager.h>
#include <nuvcore/Log.h>

#include <QApplication>
#include <QTranslator>

int main(int argc, char** argv)
{
    auto* app = new QApplication(argc, argv);
    auto* logManager = new LogManager;
    QCoreApplication::setOrganizationName(BrandIdentity::kName);
    QCoreApplication::setApplicationName(BrandIdentity::kSuiteName);
    // The program lives in the tray, so closing its last window must not end the event loop.
    QApplication::setQuitOnLastWindowClosed(false);
    logManager->start();
    FontManager::setupApplicationFonts();
    nuvcore::LogMessage("NuvNotify", Poco::Message::PRIO_INFORMATION, __FILE__, __LINE__).log()
        << "Starting nuvnotify software.";

    // Under every language's translator: the English words of the keys.
    EnglishCatalogue english;
    // Qt asks the most recently installed translator first, so this one, installed before the
    // others, answers only for keys they leave untranslated.
    QCoreApplication::installTranslator(&english);

    auto* dispatcher = new ConcreteEventDispatcher;
    auto* translator = new QTranslator;
    dispatcher->initLanguageManagement(translator);

    auto* printersEventManager = new PrintersEventManager(dispatcher);
    auto* systemTrayIconManager = new SystemTrayIconManager(dispatcher);
    auto* popUpManager = new PopUpManager(dispatcher);
    // These two live until the process ends.
    auto* updateChecker = new UpdateChecker(dispatcher);
    auto* tutoManager = new TutoManager(dispatcher);

    dispatcher->addPrintersEventManager(printersEventManager);
    dispatcher->addSystemTrayIconManager(systemTrayIconManager);
    dispatcher->addPopUpManager(popUpManager);
    dispatcher->addUpdateChecker(updateChecker);
    dispatcher->addTutoManager(tutoManager);

    // The order of the arguments matters. Pop-ups, update checker and tutorials are linked with
    // the printers manager in both directions, the tray icon in one only.
    dispatcher->linkManagers(printersEventManager, systemTrayIconManager);
    dispatcher->linkManagers(printersEventManager, popUpManager);
    dispatcher->linkManagers(popUpManager, printersEventManager);
    dispatcher->linkManagers(printersEventManager, updateChecker);
    dispatcher->linkManagers(updateChecker, printersEventManager);
    dispatcher->linkManagers(printersEventManager, tutoManager);
    dispatcher->linkManagers(tutoManager, printersEventManager);

    // Comes after the links, so that anything a manager sends during init() can already reach its
    // partners.
    printersEventManager->init();
    systemTrayIconManager->init();
    popUpManager->init();
    updateChecker->init();
    tutoManager->init();

    const int code = QApplication::exec();

    // The managers were given the dispatcher, so they go before it; the application goes last.
    delete popUpManager;
    delete systemTrayIconManager;
    delete printersEventManager;
    delete translator;
    delete dispatcher;
    delete logManager;
    delete app;
    return code;
}
