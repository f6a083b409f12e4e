#pragma once

#include "FunctionalWidget.h"

#include <QMap>
#include <QPointer>
#include <QString>

class DeviceHandler;
class NuvQCheckBox;
class NuvQComboBox;
class NuvQLabel;
class QLabel;
class RibbonHandler;

// Dual-side printing on a printer whose flip module can be fitted: a check
// box switches front/back printing on or off (Duplex) and a selector
// chooses among the front/back panel combinations of the ribbon in force
// (IGDuplexPreset), with a small picture of each side's panels. The
// selector follows the printer's RibbonHandler, rebuilt on every
// configuration change without writing anything; IGDuplexPreset is only
// written, never shown from the printer. The block is shown only while the
// printer reports its flip module. Values from the printer never send
// anything. GUI thread.
class FrontBackOptions : public FunctionalWidget
{
    Q_OBJECT

public:
    FrontBackOptions(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;
    void translateUi() override;
    bool isDisplayable() const override;

    // The picture of a side's panels, by the label's picture form.
    static QString picturePath(const QString& label);
    // The size the pictures are scaled to fit.
    static constexpr int kPictureWidth = 64;
    static constexpr int kPictureHeight = 40;

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;

    NuvQCheckBox* duplexCheckBox() const { return _duplexCheckBox; }
    NuvQComboBox* combinationSelector() const { return _combination; }
    NuvQLabel* combinationLabel() const { return _combinationLabel; }
    NuvQLabel* frontLabel() const { return _frontLabel; }
    NuvQLabel* backLabel() const { return _backLabel; }
    QLabel* frontPicture() const { return _frontPicture; }
    QLabel* backPicture() const { return _backPicture; }
    bool dualSideChecked() const { return _dualSide; }
    bool rewritableMode() const { return _rewritable; }

public slots:
    void GetDuplex(const GenericInfos& infos) override;
    void GetDeviceInfos(const GenericInfos& infos) override;
    void GetStatusInfos(const GenericInfos& infos) override;
    void configChanged();

protected slots:
    void onDuplexActivationChange(bool on);
    void ribbonConfigChanged(int id);

protected:
    void UpdateUIDuplexActivation();
    void populateFBConbination();

private:
    static void _showPicture(QLabel* picture, const QString& label);

    QPointer<RibbonHandler> _ribbonHandler;
    bool _displayable = false;
    bool _dualSide = false;
    bool _rewritable = false;
    NuvQLabel* _caption = nullptr;
    NuvQCheckBox* _duplexCheckBox = nullptr;
    NuvQLabel* _combinationLabel = nullptr;
    NuvQLabel* _frontLabel = nullptr;
    NuvQLabel* _backLabel = nullptr;
    NuvQComboBox* _combination = nullptr;
    QLabel* _frontPicture = nullptr;
    QLabel* _backPicture = nullptr;
};
