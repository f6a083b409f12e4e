#pragma once

#include "CentralWidget.h" // NuvQLabelImage, the picture label of the whole window
#include "ConnectedQWidget.h"
#include "NuvQLabelNoTr.h"

#include <nuvcommon/NuvQWidget.h>

#include <QLabel>
#include <QList>
#include <QSize>
#include <QString>

class DeviceHandler;
class DeviceOfflineInfos;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// One tile of the device list: the printer's picture with its state icon
// and its display name fitted into two lines, kept up to date from the
// printer's discovery record and status. Hovered or selected it takes the
// selected look; a locked tile ignores selection and clicks. Main thread.
class DeviceItemWidget : public ConnectedQWidget
{
    Q_OBJECT

public:
    DeviceItemWidget(DeviceHandler* handler, const DeviceOfflineInfos& infos, QWidget* parent = nullptr,
                     Qt::WindowFlags flags = {});

    void lockNav(bool locked);
    void programClick();

    QSize sizeHint() const override;
    void setupWidget() override;
    void changeUIDirection(Qt::LayoutDirection direction) override;

    const QString& id() const { return _id; }
    bool isSelected() const { return _selected; }
    const QString& printerPicture() const { return _printerPicture; }
    QLabel* nameLabel() const { return _nameLabel; }
    QLabel* pictureLabel() const { return _pictureLabel; }

    // The family of the tile's name font: the bold face the application
    // registered, else the application's own family.
    static QString nameFontFamily();

signals:
    void clicked(QString id);

public slots:
    void GetDeviceOfflineInfos(const GenericInfos& infos) override;
    void GetStatusInfos(const GenericInfos& infos) override;
    void select(bool selected);

protected:
    bool event(QEvent* event) override;

private:
    void displayPrinterIconAndStatus(const QString& modelName, int majorState, bool hasLaminator,
                                     bool hasLcd);
    // The object names of the normal or of the selected look, re-polished.
    void showLook(bool selected);

    int _maxNameWidth = 120;
    QString _id;
    NuvQLabelImage* _pictureLabel = nullptr;
    NuvQLabelNoTr* _nameLabel = nullptr;
    QString _printerPicture;
    QString _modelName;
    QSize _sizeHint{100, 100};
    bool _selected = false;
    bool _locked = false;
    bool _pictured = false;
    DeviceHandler* _handler = nullptr;
};

// The column of tiles on the left of the main window, between two scroll
// buttons; shown only while it holds at least two tiles. Main thread.
class DevicesListWidget : public NuvQWidget
{
    Q_OBJECT

public:
    explicit DevicesListWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void addDeviceItem(DeviceItemWidget* item);
    // Removes the tile of `id` and returns the identifier of the first other
    // tile in list order; "" when none remains or no tile has `id`.
    QString deleteDeviceItem(const QString& id);
    int getDeviceCount() const { return int(_items.size()); }
    void clickItem(const QString& id);
    void unclickOther(const QString& id);
    void focus(const QString& id);
    void lockNav(bool locked);

    void setupWidget() override;

    QScrollArea* scrollArea() const { return _scrollArea; }
    const QList<DeviceItemWidget*>& items() const { return _items; }

signals:
    void visibilityChanged(bool isVisible);

public slots:
    void scrollUp();
    void scrollDown();

private:
    DeviceItemWidget* itemOf(const QString& id) const;

    QScrollArea* _scrollArea = nullptr;
    QPushButton* _upButton = nullptr;
    QPushButton* _downButton = nullptr;
    QList<DeviceItemWidget*> _items;
    QVBoxLayout* _itemsLayout = nullptr;
};
