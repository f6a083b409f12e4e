#pragma once

#include "FunctionalWidget.h"

#include <QMap>
#include <QPointer>
#include <QString>

class BlackDotThresholdWidget;
class DeviceHandler;
class ManagerTimer;
class NuvCustomAreasWidget;
class NuvHelpWidget;
class NuvMultiButtonWidget;
class NuvQLabel;
class RibbonHandler;

// The black settings of one card side (0 front, 1 back; the front block
// serves both, 2, while the page does not differentiate the sides): how the
// black elements outside the custom areas are printed (composite YMC or the
// K panel), the custom areas where the other way applies, and the black dot
// threshold. Shown only while the side's ribbon configuration prints colour
// and K; a side without K is switched to no black points once, and back
// when K returns. While linked, every change goes to both sides. Advanced
// display only. GUI thread.
class BlackAdjustment : public FunctionalWidget
{
    Q_OBJECT

public:
    BlackAdjustment(DeviceHandler& handler, int side, QWidget* parent);

    void setupWidget() override;
    void translateUi() override {}
    void uiAdvancedDisplay(bool advanced) override;

    void connectToVerso(bool toDisconnect);
    NuvCustomAreasWidget* textAreasInput() const { return _areas; }
    void setIsAreasRotated(bool rotated) { _areasRotated = rotated; }
    bool isAreasRotated() const { return _areasRotated; }
    static bool isAreaListEmpty(const QString& areas);

    // Refreshes the choice, the designer and the threshold row once every
    // value they need is known.
    void updateBlackUi();
    void updateBlackThresholdVisibility(bool visible);

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
    static const QMap<int, const char*> _blackElementsTexts;

    int side() const { return _side; }
    NuvMultiButtonWidget* blackElementsChoice() const { return _choice; }
    BlackDotThresholdWidget* threshold() const { return _threshold; }
    NuvQLabel* thresholdLabel() const { return _thresholdLabel; }

public slots:
    void GetIFBlackLevelValue(const GenericInfos& infos) override;
    void GetIBBlackLevelValue(const GenericInfos& infos) override;
    void GetIFTextRegion(const GenericInfos& infos) override;
    void GetIBTextRegion(const GenericInfos& infos) override;
    void GetBBlackManagement(const GenericInfos& infos) override;
    void GetFBlackManagement(const GenericInfos& infos) override;
    void GetGPrintingMode(const GenericInfos& infos) override;
    void GetIBRegionPrintingMode(const GenericInfos& infos) override;
    void GetIFRegionPrintingMode(const GenericInfos& infos) override;
    void GetIGRegionOrientation(const GenericInfos& infos) override;
    void GetResolution(const GenericInfos& infos) override;

protected slots:
    void onChangeIRegionPrintingMode(int regionPrintingMode);
    void onChangeAreaList(const QString& areas);
    void onChangeCardOrientation(bool portrait);
    void onChangeThreshold(int blackThreshold);
    void ribbonConfigChanged();

protected:
    DeviceHandler& _handler;

private:
    void _keepManagement(const GenericInfos& infos);
    void _keepRegionMode(const GenericInfos& infos);
    void _keepTextRegion(const GenericInfos& infos);
    void _applyThreshold(const GenericInfos& infos);
    void _sendManagement(bool front, int value);

    int _side;
    NuvQLabel* _choiceLabel = nullptr;
    NuvMultiButtonWidget* _choice = nullptr;
    NuvHelpWidget* _choiceHelp = nullptr;
    NuvHelpWidget* _thresholdHelp = nullptr;
    NuvCustomAreasWidget* _areas = nullptr;
    NuvQLabel* _thresholdLabel = nullptr;
    BlackDotThresholdWidget* _threshold = nullptr;
    QPointer<RibbonHandler> _ribbonHandler;
    ManagerTimer* _retry = nullptr;
    bool _frontNoK = false;
    bool _backNoK = false;
    int _blackManagement = 0;
    int _regionPrintingMode = 0;
    int _resolution = -1;
    QString _textRegion;
    bool _managementKnown = false;
    bool _regionModeKnown = false;
    bool _textRegionKnown = false;
    bool _resolutionKnown = false;
    bool _firstChoiceSeen = false;
    bool _clearPending = false;
    bool _areasRotated = false;
};

class BlackAdjustmentFront : public BlackAdjustment
{
    Q_OBJECT

public:
    BlackAdjustmentFront(DeviceHandler& handler, QWidget* parent);
    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};

class BlackAdjustmentBack : public BlackAdjustment
{
    Q_OBJECT

public:
    BlackAdjustmentBack(DeviceHandler& handler, QWidget* parent);
    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};
