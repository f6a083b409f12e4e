#pragma once

#include <nuvcommon/NuvQWidget.h>

#include <QMetaObject>
#include <QPointer>

class DeviceHandler;
class QSignalMapper;
class QToolButton;

// The bar of the four page buttons under the central pages: Home, Printer
// settings, Assistance && Maintenance (help) and Tools, indexed as the
// pages (0 home, 1 settings, 2 tools, 3 help). The button of the current
// page is checked and disabled. The Tools button is hidden for the models
// without a tools page and, for the retransfer models with a laminator
// option, follows the current printer's laminator. Main thread.
class NavPanWidget : public NuvQWidget
{
    Q_OBJECT

public:
    explicit NavPanWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void buttonClicked(int index);
    // Shows or hides the Tools button for the current printer's model; null
    // changes nothing.
    void updateButtonsDisplay(DeviceHandler* handler);
    void lockNav(bool locked);

    void setupWidget() override;
    void translateUi() override;
    void changeUIDirection(Qt::LayoutDirection direction) override;

    QToolButton* button(int index) const;
    QWidget* toolsContainer() const { return _toolsContainer; }
    int currentIndex() const { return _currentIndex; }

signals:
    void HomePageButtonClicked();
    void SettingsButtonClicked();
    void ToolsButtonClicked();
    void HelpButtonClicked();
    void hidden();

public slots:
    void showHideNavPanWidget(bool isVisible);

protected slots:
    void lamDetected(bool hasLam);
    void addInteractiveWidget(QString deviceName);

private:
    QSignalMapper* _mapper = nullptr;
    QToolButton* _homeButton = nullptr;
    QToolButton* _settingsButton = nullptr;
    QToolButton* _toolsButton = nullptr;
    QToolButton* _helpButton = nullptr;
    QWidget* _homeContainer = nullptr;
    QWidget* _settingsContainer = nullptr;
    QWidget* _helpContainer = nullptr;
    QWidget* _toolsContainer = nullptr;
    bool _locked = false;
    int _currentIndex = 0;
    // The laminator watch of the current printer only: replaced, never
    // added to, when the printer changes.
    QMetaObject::Connection _lamWatch;
};
