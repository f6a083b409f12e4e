#pragma once

#include "FunctionalWidget.h"
#include "RewritePrintingMode.h"

#include <QList>
#include <QMap>
#include <QMetaObject>

class DeviceHandler;
class NuvCustomAreasWidget;
class NuvMultiButtonWidget;
class NuvQLabel;

// Whether one face of a rewritable card is erased and rewritten whole
// ("Entire surface") or only in the areas the operator draws ("Customized
// areas"), with the areas designer. A drawing writes the face's areas
// string and then its mask bitmap; the designer is kept turned like the
// card orientation, which a turn in the designer writes. The block is
// hidden while the face is only written (WRITEONLY). Areas delivered before
// the first complete orientation are ignored; that orientation asks them
// again. Advanced display only; GUI thread.
class RewritableAreas : public FunctionalWidget
{
    Q_OBJECT

public:
    RewritableAreas(DeviceHandler& handler, RewriteFaces faces, QWidget* parent);

    void setupWidget() override;
    void translateUi() override;
    bool isDisplayable() const override { return _displayable; }

    // The widgets' Set signals of one face.
    void setConnectionsRecto();
    void setConnectionsVerso();

    static const QMap<int, const char*> trad_areasChoices;
    // The designer's drawing size in pixels.
    static constexpr int kDesignerWidth = 381;
    static constexpr int kDesignerHeight = 243;

    NuvQLabel* choiceLabel() const { return _choiceLabel; }
    NuvMultiButtonWidget* choiceButtons() const { return _choiceButtons; }
    NuvQLabel* designerLabel() const { return _designerLabel; }
    NuvCustomAreasWidget* designer() const { return _designer; }
    RewriteFaces faces() const { return _faces; }
    bool isPortrait() const { return _isPortrait; }
    bool orientationReceived() const { return _orientationReceived; }

public slots:
    // The per-side box: checked keeps the front block to the front face;
    // unchecked makes it receive the back face too and write every later
    // change to both faces (nothing is copied at once).
    void connectToVerso(bool checked);
    void onChangeCardOrientation(bool portrait);

    void GetFRwManagement(const GenericInfos& infos) override;
    void GetBRwManagement(const GenericInfos& infos) override;
    void GetRW_FCustomAreas(const GenericInfos& infos) override;
    void GetRW_BCustomAreas(const GenericInfos& infos) override;
    void GetIGRegionOrientation(const GenericInfos& infos) override;

protected:
    void showManagement(int value);
    void showAreas(const GenericInfos& infos);
    QList<QMetaObject::Connection> connectFace(bool back);

    DeviceHandler& _handler;
    RewriteFaces _faces;
    bool _isPortrait = false;
    bool _orientationReceived = false;
    bool _displayable = true;
    bool _orientationDefaultAsked = false;
    NuvQLabel* _choiceLabel = nullptr;
    NuvMultiButtonWidget* _choiceButtons = nullptr;
    NuvQLabel* _designerLabel = nullptr;
    NuvCustomAreasWidget* _designer = nullptr;
    QList<QMetaObject::Connection> _backConnections;
};

class RewritableAreasFront : public RewritableAreas
{
    Q_OBJECT

public:
    RewritableAreasFront(DeviceHandler& handler, QWidget* parent);

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};

class RewritableAreasBack : public RewritableAreas
{
    Q_OBJECT

public:
    RewritableAreasBack(DeviceHandler& handler, QWidget* parent);

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};
