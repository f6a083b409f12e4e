#pragma once

#include "FunctionalWidget.h"

#include <QMap>

class DeviceHandler;
class QLabel;
class SparedAreasWidget;

// The areas of one card side that receive no retransfer film: the spared
// areas block in its no-transfer mode of that side, with a picture of the
// chosen preset beside it (none for "No areas" and for custom areas). Side
// 0 front, 1 back (the no-transfer page's modes); the subclasses bind their
// side's setting. GUI thread.
class NoTransferAreas : public FunctionalWidget
{
    Q_OBJECT

public:
    NoTransferAreas(DeviceHandler& handler, int side, QWidget* parent);

    void translateUi() override {}

    // The picture's file name under ":/images/overlay/" for a preset index;
    // empty for the others.
    static QString pictureOf(int index);

    int side() const { return _side; }
    SparedAreasWidget* sparedAreas() const { return _sparedAreas; }
    QLabel* pictureLabel() const { return _picture; }
    int shownPreset() const { return _shownPreset; }

public slots:
    void GetIFNoTransferAreas(const GenericInfos& infos) override;
    void GetIBNoTransferAreas(const GenericInfos& infos) override;

protected:
    void internalSetupWidget(DeviceHandler& handler);

private:
    void _showPreset(const GenericInfos& infos);

    const int _side;
    SparedAreasWidget* _sparedAreas = nullptr;
    QLabel* _picture = nullptr;
    int _shownPreset = 0;
};

class NoTransferAreasFront : public NoTransferAreas
{
    Q_OBJECT

public:
    NoTransferAreasFront(DeviceHandler& handler, QWidget* parent);

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};

class NoTransferAreasBack : public NoTransferAreas
{
    Q_OBJECT

public:
    NoTransferAreasBack(DeviceHandler& handler, QWidget* parent);

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};
