#pragma once

#include "FunctionalWidget.h"

#include <QMap>

class DeviceHandler;
class NuvQLabel;
class NuvQProgressBar;
class QLabel;
class RibbonsDisplayer;

// The retransfer page's film block: the type of the retransfer film in the
// printer, its identification and its remaining capacity, greyed while the
// printer is off. It never writes a setting. GUI thread.
class FilmInformation : public FunctionalWidget
{
    Q_OBJECT

public:
    FilmInformation(DeviceHandler& handler, QWidget* parent);
    ~FilmInformation() override;

    void setupWidget() override;
    void uiAdvancedDisplay(bool advanced) override;

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;

    RibbonsDisplayer* displayer() const { return _displayer; }
    NuvQLabel* typeCaption() const { return _typeCaption; }
    NuvQLabel* identificationCaption() const { return _identificationCaption; }
    NuvQLabel* identificationLabel() const { return _identificationLabel; }
    NuvQLabel* capacityCaption() const { return _capacityCaption; }
    NuvQProgressBar* capacityBar() const { return _capacityBar; }
    QLabel* percentLabel() const { return _percentLabel; }

public slots:
    void GetFilmInfos(const GenericInfos& infos) override;
    void GetStatusInfos(const GenericInfos& infos) override;

private:
    // Owned; only its film type label is placed, in this block's grid.
    RibbonsDisplayer* _displayer = nullptr;
    NuvQLabel* _typeCaption = nullptr;
    NuvQLabel* _identificationCaption = nullptr;
    NuvQLabel* _identificationLabel = nullptr;
    NuvQLabel* _capacityCaption = nullptr;
    NuvQProgressBar* _capacityBar = nullptr;
    QLabel* _percentLabel = nullptr;
};
