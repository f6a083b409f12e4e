#pragma once

#include "FunctionalWidget.h"

#include <QMap>

class DeviceHandler;
class NuvMultiButtonWidget;
class NuvQCheckBox;
class QLabel;

// How the printed image is laid on the card: the card orientation
// (Orientation) and a 180-degree turn of each side (FPageRotate180,
// BPageRotate180), previewed by a small card picture per side. The back's
// controls show only on a printer with a flip module that prints both sides
// (Duplex 1). After an orientation is sent its buttons wait, disabled, for
// the printer's value, and the pictures follow the printer's values, not
// the clicks. Values from the printer never send anything. GUI thread.
class PrintingOptions : public FunctionalWidget
{
    Q_OBJECT

public:
    PrintingOptions(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;
    void translateUi() override;

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
    // Orientation value -> its text.
    static const QMap<int, const char*> trad_orientations;
    static constexpr const char* trad_cardOrientationString = "Card orientation";
    static constexpr const char* trad_cardRotationString = "180 degrees card rotation";
    static constexpr const char* trad_rectoString = "Front";
    static constexpr const char* trad_versoString = "Back";
    static constexpr const char* trad_landscapeString = "Landscape";
    static constexpr const char* trad_portraitString = "Portrait";
    static constexpr const char* landscapeBaseName = "photo-horizontal";
    static constexpr const char* portraitBaseName = "photo-vertical";

    NuvMultiButtonWidget* orientationButtons() const { return _orientationButtons; }
    NuvQCheckBox* frontRotationCheckBox() const { return _frontRotationCheckBox; }
    NuvQCheckBox* backRotationCheckBox() const { return _backRotationCheckBox; }
    QLabel* frontImage() const { return _frontImage; }
    QLabel* backImage() const { return _backImage; }
    QLabel* frontCaption() const { return _frontCaption; }
    QLabel* backCaption() const { return _backCaption; }
    // The pictures' resources last shown, empty before the first.
    const QString& frontPicture() const { return _frontPicture; }
    const QString& backPicture() const { return _backPicture; }

public slots:
    void GetDeviceInfos(const GenericInfos& infos) override;
    void GetOrientation(const GenericInfos& infos) override;
    void GetFPageRotate180(const GenericInfos& infos) override;
    void GetBPageRotate180(const GenericInfos& infos) override;
    void GetDuplex(const GenericInfos& infos) override;

protected slots:
    void onUserChangeOrientation(int id);
    void onUserChangeFRotation(int state);
    void onUserChangeBRotation(int state);

private:
    void setWidgetsConnections();
    // The pictures for the checked orientation and rotations, and the back's
    // controls for the flip module and Duplex.
    void cardImageAdaptUI();
    void _showRotation(const GenericInfos& infos, NuvQCheckBox* box);

    DeviceHandler& _handler;
    QLabel* _orientationTitle = nullptr;
    NuvMultiButtonWidget* _orientationButtons = nullptr;
    QLabel* _rotationTitle = nullptr;
    NuvQCheckBox* _frontRotationCheckBox = nullptr;
    NuvQCheckBox* _backRotationCheckBox = nullptr;
    QLabel* _frontImage = nullptr;
    QLabel* _backImage = nullptr;
    QLabel* _frontCaption = nullptr;
    QLabel* _backCaption = nullptr;
    int _orientation = 0;
    int _duplex = 0;
    bool _hasFlip = false;
    QString _frontPicture;
    QString _backPicture;
};
