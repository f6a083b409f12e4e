#pragma once

#include <nuvcommon/NuvQWidget.h>

#include <QLabel>
#include <QList>
#include <QString>

class HelpCentralWidget;
class HomePageCentralWidget;
class NuvQLabel;
class QStackedWidget;
class SettingsCentralWidget;
class ToolsCentralWidget;

// A picture label without behaviour of its own.
class NuvQLabelImage : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;
};

// The four central pages of one printer; they belong to the record.
struct DeviceRef
{
    DeviceRef() = default;
    DeviceRef(const DeviceRef&) = delete;
    DeviceRef& operator=(const DeviceRef&) = delete;
    ~DeviceRef();

    QString deviceID = QStringLiteral("UNKNOWN");
    HomePageCentralWidget* home = nullptr;
    SettingsCentralWidget* settings = nullptr;
    ToolsCentralWidget* tools = nullptr;
    HelpCentralWidget* help = nullptr;
};

// The central area of the main window: a welcome page, then the home,
// settings, tools and help pages of every printer added, one of them on
// screen. Records are looked up by printer id, case-sensitively, the first
// match counting. GUI thread.
class CentralWidget : public NuvQWidget
{
    Q_OBJECT

public:
    enum PageType
    {
        Home = 0,
        Settings = 1,
        Tools = 2,
        Help = 3,
    };

    explicit CentralWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CentralWidget() override;

    // Takes the four pages; the page on screen does not change.
    void addNewDeviceWidget(QString deviceID, HomePageCentralWidget* home, SettingsCentralWidget* settings,
                            ToolsCentralWidget* tools, HelpCentralWidget* help);
    // Deletes the printer's pages at once; an unknown id changes nothing.
    void removeDeviceWidget(QString deviceID);
    DeviceRef* findDeviceRef(const QString& deviceID) const;

    QStackedWidget* pageStack() const { return _pages; }
    QWidget* welcomePage() const { return _welcome; }
    const QList<DeviceRef*>& devices() const { return _devices; }

    void setupWidget() override;
    void translateUi() override;

public slots:
    // Puts the page on screen and makes it the record's one active page;
    // an unknown id or a type outside 0 to 3 changes nothing.
    void activatePage(QString deviceID, CentralWidget::PageType pt);
    void showItemsUI(bool show = true);

private:
    QStackedWidget* _pages = nullptr;
    QWidget* _welcome = nullptr;
    QList<DeviceRef*> _devices;
    NuvQLabel* _welcomeTitle = nullptr;
    NuvQLabel* _welcomeSubtitle = nullptr;
    NuvQLabelImage* _welcomeImage = nullptr;
};
