#pragma once

#include "GenericSettingPage.h"
#include "RewritePrintingMode.h"

class NuvQCheckBox;
class NuvQTabWidget;
class QWidget;
class RewritableAreasBack;
class RewritableAreasFront;
class RewritableCardsOptions;
class RewritePrintingModeBack;
class RewritePrintingModeFront;
class RewriteSpeedTempBack;
class RewriteSpeedTempFront;

// The "Rewrite" page of a printer that prints on rewritable cards: the
// rewritable cards options (ribbon or rewrite printing, card type), a box
// that sets the front and the back face apart, and a Front and a Back tab
// with each face's printing mode, rewritable areas and speed and
// temperature blocks. The tabs and the box exist only in rewrite printing;
// the Back tab and the box only for cards rewritable on both faces. With
// the box unchecked the front blocks write both faces. Every card type
// delivery checks the box again. Advanced display only; the page writes
// nothing itself. GUI thread.
class RewritePage : public GenericSettingPage
{
    Q_OBJECT

public:
    using RewriteFaces = ::RewriteFaces;

    explicit RewritePage(DeviceHandler& handler, QWidget* parent = nullptr);

    using GenericSettingPage::setupWidget;
    void setupWidget(DeviceHandler& handler);
    void translateUi() override;

    RewritableCardsOptions* cardsOptions() const { return _cardsOptions; }
    NuvQCheckBox* perSideCheckBox() const { return _perSide; }
    NuvQTabWidget* tabWidget() const { return _tabs; }
    RewritePrintingModeFront* printingModeFront() const { return _printingModeFront; }
    RewritePrintingModeBack* printingModeBack() const { return _printingModeBack; }
    RewritableAreasFront* areasFront() const { return _areasFront; }
    RewritableAreasBack* areasBack() const { return _areasBack; }
    RewriteSpeedTempFront* speedTempFront() const { return _speedTempFront; }
    RewriteSpeedTempBack* speedTempBack() const { return _speedTempBack; }
    int rwCard() const { return _gRwCard; }
    bool isRewriteMode() const { return _isRewriteMode; }

public slots:
    void tabSelected(int index);
    void GetGPrintingMode(const GenericInfos& infos) override;
    void GetGRwCard(const GenericInfos& infos) override;

private:
    void onPerSideToggled(bool checked);

    RewritableCardsOptions* _cardsOptions = nullptr;
    NuvQCheckBox* _perSide = nullptr;
    NuvQTabWidget* _tabs = nullptr;
    RewritePrintingModeFront* _printingModeFront = nullptr;
    RewritePrintingModeBack* _printingModeBack = nullptr;
    RewritableAreasFront* _areasFront = nullptr;
    RewritableAreasBack* _areasBack = nullptr;
    RewriteSpeedTempFront* _speedTempFront = nullptr;
    RewriteSpeedTempBack* _speedTempBack = nullptr;
    // No card type is known before the first delivery.
    int _gRwCard = -1;
    bool _isRewriteMode = false;
};
