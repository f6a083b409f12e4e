/*
 * Holds the pages of all printers in one stack, behind a welcome page that is added first.
 * addNewDeviceWidget files a printer's four pages in a DeviceRef and in the stack, activatePage
 * picks one of them, and removeDeviceWidget takes them out again. The stack only displays the
 * pages while the record owns them, so they leave the stack before their record is deleted.
 */
#include "CentralWidget.h"

#include "HelpCentralWidget.h"
#include "HomePageCentralWidget.h"
#include "NuvTranslatedControls.h"
#include "SettingsCentralWidget.h"
#include "ToolsCentralWidget.h"

#include <QBoxLayout>
#include <QPixmap>
#include <QStackedWidget>
#include <QVBoxLayout>

// The pages die with the record, so a page pointer kept elsewhere is invalid from here on.
DeviceRef::~DeviceRef()
{
    delete home;
    delete settings;
    delete tools;
    delete help;
}

CentralWidget::CentralWidget(QWidget* parent, Qt::WindowFlags flags) : NuvQWidget(parent, flags)
{
    setupWidget();
    translateUi();
    setMinimumHeight(492);
}

CentralWidget::~CentralWidget()
{
    // The stack would delete the pages with itself; the records own them.
    for (DeviceRef* ref : std::as_const(_devices)) {
        for (QWidget* page : {static_cast<QWidget*>(ref->home), static_cast<QWidget*>(ref->settings),
                              static_cast<QWidget*>(ref->tools), static_cast<QWidget*>(ref->help)}) {
            // A record may hold null pages here, and those never reach removeWidget.
            if (page != nullptr) {
                _pages->removeWidget(page);
            }
        }
        delete ref;
    }
}

void CentralWidget::setupWidget()
{
    // The main layout has to exist before mainLayout() is used at the end of this method.
    addMainHLayout();
    setObjectName(QStringLiteral("CentralWidget"));
    _pages = new QStackedWidget(this);

    _welcome = new QWidget();
    auto* layout = new QVBoxLayout(_welcome);
    _welcomeTitle = new NuvQLabel(_welcome, "Add a printer", "CentralWidget");
    _welcomeTitle->setObjectName(QStringLiteral("welcomeText"));
    _welcomeSubtitle = new NuvQLabel(_welcome, "Connect your printer to a USB port", "CentralWidget");
    _welcomeSubtitle->setObjectName(QStringLiteral("welcomeSubText"));
    _welcomeImage = new NuvQLabelImage(_welcome);
    // The picture is fitted into 200 by 200 with its proportions kept: one of 400 by 200 would
    // come out as 200 by 100.
    _welcomeImage->setPixmap(QPixmap(QStringLiteral(":/icons/produit-picto_2.png"))
                                 .scaled(200, 200, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    layout->addStretch();
    layout->addWidget(_welcomeImage, 0, Qt::AlignCenter);
    layout->addSpacing(16);
    layout->addWidget(_welcomeTitle, 0, Qt::AlignCenter);
    layout->addWidget(_welcomeSubtitle, 0, Qt::AlignCenter);
    layout->addStretch();
    // The welcome page starts blank, and its three items appear only once showItemsUI(true) is
    // called.
    _welcomeTitle->hide();
    _welcomeSubtitle->hide();
    _welcomeImage->hide();

    // The first widget added to a stack becomes its current one, so the welcome page is on screen
    // until activatePage chooses another.
    _pages->addWidget(_welcome);
    mainLayout()->addWidget(_pages);
}

void CentralWidget::translateUi() {}

void CentralWidget::addNewDeviceWidget(QString deviceID, HomePageCentralWidget* home,
                                       SettingsCentralWidget* settings, ToolsCentralWidget* tools,
                                       HelpCentralWidget* help)
{
    auto* ref = new DeviceRef;
    ref->deviceID = deviceID;
    ref->home = home;
    ref->settings = settings;
    ref->tools = tools;
    ref->help = help;
    // The id is not checked for duplicates. A second record with the same id would stay hidden
    // behind the first in findDeviceRef until that one is removed.
    _devices.append(ref);
    _pages->addWidget(home);
    _pages->addWidget(settings);
    _pages->addWidget(tools);
    _pages->addWidget(help);
}

void CentralWidget::removeDeviceWidget(QString deviceID)
{
    DeviceRef* ref = findDeviceRef(deviceID);
    if (ref == nullptr) {
        return;
    }
    // removeWidget takes a page out of the stack without deleting it; the deletion happens with
    // the record below.
    _pages->removeWidget(ref->home);
    _pages->removeWidget(ref->settings);
    _pages->removeWidget(ref->tools);
    _pages->removeWidget(ref->help);
    _devices.removeOne(ref);
    delete ref;
}

// The record stays owned by _devices, so the returned pointer is valid only until
// removeDeviceWidget or the destructor deletes it.
DeviceRef* CentralWidget::findDeviceRef(const QString& deviceID) const
{
    for (DeviceRef* ref : _devices) {
        if (ref->deviceID == deviceID) {
            return ref;
        }
    }
    return nullptr;
}

void CentralWidget::activatePage(QString deviceID, CentralWidget::PageType pt)
{
    DeviceRef* ref = findDeviceRef(deviceID);
    if (ref == nullptr || pt < Home || pt > Help) {
        return;
    }
    // The array order must match the values of PageType, because pt is used as the index. Tools,
    // for instance, is 2 and picks ref->tools.
    AbstractCentralWidget* const pages[] = {ref->home, ref->settings, ref->tools, ref->help};
    // The page is brought to the front before the flags change, since setIsActive may open the
    // printing dialog over it at once.
    _pages->setCurrentWidget(pages[pt]);
    for (int i = 0; i < 4; ++i) {
        pages[i]->setIsActive(i == pt);
    }
}

void CentralWidget::showItemsUI(bool show)
{
    _welcomeTitle->setVisible(show);
    _welcomeSubtitle->setVisible(show);
    _welcomeImage->setVisible(show);
}
