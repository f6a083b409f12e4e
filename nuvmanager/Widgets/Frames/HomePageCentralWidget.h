/*
 * Declares a page that keeps the last state of one printer in plain members and hands out its
 * parts through getters. Data comes in through the public slots, as states or info objects, and
 * the protected slots open and close the dialogs and pop-up. The widget pointers start null and
 * the page starts offline, so a getter gives null until its widget has been built. The getters
 * pass out the page's own pointers, not copies, so a caller that changes a label changes what the
 * page shows.
 */
#pragma once

#include "AbstractCentralWidget.h"
#include "NuvQLabelNoTr.h"

#include <nuvara/c/nuvara.h>

#include <QPointer>
#include <QString>

class DeviceHandler;
class LaminationFilmWidget;
class MoreInfosWidget;
class NuvQLabel;
class NuvQLabelImage;
class NuvQProgressBar;
class NuvQWidget;
class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class RetransferFilmWidget;
class RibbonHandler;
class WindowedDialog;

// The home page of one printer: its name and picture, the ribbon gauge with
// the film gauges beside it, the major and minor state, the cleaning
// indicator, and the information dialog (details and cleaning tabs) that its
// two buttons open. It only displays and asks; it never changes a setting.
// Built once per detected printer. Main thread.
class HomePageCentralWidget : public AbstractCentralWidget
{
    Q_OBJECT

public:
    // Without a parent the widget is a top-level window that no Qt object owns, so whoever creates
    // it that way must also delete it.
    HomePageCentralWidget(DeviceHandler* handler, const QString& displayName, QWidget* parent = nullptr,
                          Qt::WindowFlags flags = Qt::WindowFlags());
    ~HomePageCentralWidget() override;

    void setupWidget(DeviceHandler& handler) override;
    void translateUi() override;
    void changeUIDirection(Qt::LayoutDirection direction) override;

    // The printing dialog never covers the home page.
    bool canDisplayPrintingDialog() override { return false; }
    // The display name the main window gave.
    const QString& displayName() const { return _displayName; }

    // The member is a NuvQLabelNoTr, but callers see only the QLabel interface. The conversion
    // compiles here because NuvQLabelNoTr.h is included; a class that is only forward-declared
    // cannot be converted to its base.
    QLabel* nameLabel() const { return _nameLabel; }
    NuvQLabelImage* printerIcon() const { return _printerIcon; }
    QPushButton* infoButton() const { return _infoButton; }
    QPushButton* cleanButton() const { return _cleanButton; }
    NuvQLabelImage* majorStateIcon() const { return _majorIcon; }
    QLabel* minorStateLabel() const { return _minorLabel; }
    NuvQLabelImage* cleaningIcon() const { return _cleaningIcon; }
    QLabel* cleaningCaption() const { return _cleaningCaption; }
    QLabel* cardCountLabel() const { return _cardCount; }
    NuvQProgressBar* ribbonGauge() const { return _ribbonGauge; }
    QLabel* ribbonCapacity() const { return _ribbonCapacity; }
    NuvQLabel* ribbonTitle() const { return _ribbonTitle; }
    QLabel* ribbonDescription() const { return _ribbonDescription; }
    QLabel* ribbonProductCode() const { return _ribbonProductCode; }
    NuvQLabel* rewriteNotice() const { return _rewriteNotice; }
    QWidget* ribbonDescriptionHolder() const;
    RetransferFilmWidget* retransferFilm() const { return _retransferFilm; }
    LaminationFilmWidget* laminationFilm(int module) const
    {
        // Only 1 selects the first gauge. The value 2, but also 0 or 3, gives the second, so the
        // caller has to pass a real module number.
        return module == 1 ? _lamination1 : _lamination2;
    }
    // The areas the tour highlights.
    QWidget* ribbonFrame() const;
    QWidget* stateArea() const { return _stateArea; }
    QWidget* cleaningArea() const { return _cleaningArea; }
    // Defined out of line, as ribbonFrame() is: NuvQWidget is only forward-declared here, and
    // turning its pointer into a QWidget* needs the full class.
    QWidget* lowBar() const;
    WindowedDialog* infoDialog() const { return _dialog; }
    MoreInfosWidget* moreInfos() const { return _moreInfos; }
    bool isOffline() const { return _offline; }

public slots:
    // Takes the major state first, while setMinorStateMessage() takes the minor state first.
    void failToGetOnlineInfos(nuvara_major_state_e major, nuvara_minor_state_e minor);
    void updateRibbonInfosLayout(bool connected);
    void updatePrinterIcon(QString model, bool lcd, bool laminator);
    void GetDeviceOfflineInfos(const GenericInfos& infos) override;
    void GetStatusInfos(const GenericInfos& infos) override;
    void GetDeviceInfos(const GenericInfos& infos) override;
    void GetCleanInfos(const GenericInfos& infos) override;

protected slots:
    void showMoreInfoWindow();
    void showMoreInfoWindowDH(DeviceHandler* handler);
    void showCleaningWindow();
    void showCleaningWindowDH(DeviceHandler* handler);
    void showPopUp();
    void closePopUp();
    void refreshRibbon();
    void closeMoreInfoDialog();
    void addInteractiveWidget(QString deviceName);

protected:
    // Qt calls this after the new geometry is applied, so size() already gives the new size here.
    void resizeEvent(QResizeEvent* event) override;

private:
    QHBoxLayout* createTopBar();
    QHBoxLayout* createMidBar();
    QWidget* createLowBar();
    QPushButton* createButtonInfos();
    void createMoreInfosDialog(DeviceHandler* handler);
    void displayOfflineRibbon();
    void setMajorStateIcon(int major);
    // Both arguments are plain ints, so the compiler does not notice when they are swapped: minor
    // comes first.
    void setMinorStateMessage(int minor, int major);
    void updateDisplayOfCleanInfo();
    void showName();
    void showDialogOnTab(int index);
    void repolish(QWidget* widget);

    QString _displayName;
    QString _name;
    QString _model;
    QVBoxLayout* _descriptionColumn = nullptr;
    QVBoxLayout* _descriptionBlock = nullptr;
    QVBoxLayout* _gaugeColumn = nullptr;
    QHBoxLayout* _ribbonRow = nullptr;
    NuvQWidget* _ribbonFrame = nullptr;
    QWidget* _stateArea = nullptr;
    QWidget* _cleaningArea = nullptr;
    NuvQWidget* _lowBar = nullptr;
    WindowedDialog* _dialog = nullptr;
    MoreInfosWidget* _moreInfos = nullptr;
    RetransferFilmWidget* _retransferFilm = nullptr;
    LaminationFilmWidget* _lamination1 = nullptr;
    LaminationFilmWidget* _lamination2 = nullptr;
    QPushButton* _infoButton = nullptr;
    NuvQLabelNoTr* _nameLabel = nullptr;
    NuvQLabelImage* _printerIcon = nullptr;
    NuvQLabelImage* _majorIcon = nullptr;
    QLabel* _minorLabel = nullptr;
    NuvQLabelImage* _cleaningIcon = nullptr;
    QLabel* _cleaningCaption = nullptr;
    QLabel* _cardCount = nullptr;
    QPushButton* _cleanButton = nullptr;
    NuvQLabelNoTr* _ribbonCapacity = nullptr;
    NuvQLabel* _ribbonTitle = nullptr;
    NuvQProgressBar* _ribbonGauge = nullptr;
    NuvQLabelNoTr* _ribbonDescription = nullptr;
    NuvQLabelNoTr* _ribbonProductCode = nullptr;
    // True from the start, so the page counts as offline until something clears the flag.
    bool _offline = true;
    bool _hasLcd = false;
    bool _hasLaminator = false;
    bool _iconShown = false;
    NuvQLabelImage* _rewriteIcon = nullptr;
    NuvQLabel* _rewriteNotice = nullptr;
    int _minorState = 0;
    int _majorState = 0;
    // A QPointer turns null by itself when the ribbon handler is destroyed, so it has to be tested
    // before each use.
    QPointer<RibbonHandler> _ribbonHandler;
    // Has no default value, so the constructor must set it. Unlike the QPointer above, it is not
    // cleared when its target is destroyed.
    DeviceHandler* _handler;
    // This and the total below start at -1, which no card count can be, so a value not yet set
    // stays distinct from a real 0.
    int _cardsBeforeCleaning = -1;
    int _totalCards = -1;
};
