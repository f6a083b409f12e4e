#pragma once

#include "FunctionalWidget.h"

#include <QMap>

class DescriptionLabel;
class DeviceHandler;
class NuvQLabel;
class QCheckBox;
class QLabel;
class RibbonsDisplayer;

// What one lamination module works with: the printer's ribbon (the picture
// of a title-less ribbon displayer) and the module's film; for the
// alternating films 511 to 513 whether the first patch goes on the front
// side. Values from the printer never send anything; the operator's click
// on the box writes the check state (0 or 2). GUI thread.
class LaminationInfo : public FunctionalWidget
{
    Q_OBJECT

public:
    // A module other than 1 or 2 gets no film names.
    LaminationInfo(DeviceHandler& handler, int module, QWidget* parent);
    ~LaminationInfo() override;

    void setupWidget() override;
    void translateUi() override;

    // Both the film and the first-patch values have arrived.
    bool isSettingsInit() const { return _ribbonTypeReceived && _firstPatchReceived; }

    // The film names by film type (the same for both modules).
    static const QMap<int, const char*> kFilmNames;
    // Whether the box is offered for that film.
    static bool isAlternatingFilm(int film);

    int module() const { return _module; }
    RibbonsDisplayer* ribbonsDisplayer() const { return _ribbonsDisplayer; }
    DescriptionLabel* filmLabel() const { return _filmLabel; }
    QCheckBox* firstPatchCheckBox() const { return _firstPatchCheckBox; }
    QLabel* overlayPlaceholder() const { return _placeholder; }

public slots:
    void GetLaminationRibbonType1(const GenericInfos& infos) override;
    void GetLaminationRibbonType2(const GenericInfos& infos) override;
    void GetLaminationApplyFirstPatch1(const GenericInfos& infos) override;
    void GetLaminationApplyFirstPatch2(const GenericInfos& infos) override;

signals:
    void settingLam1Initialized();
    void settingLam2Initialized();

private:
    void _showFilm(const GenericInfos& infos);
    void _showFirstPatch(const GenericInfos& infos);
    void _announce();

    int _module;
    bool _ribbonTypeReceived = false;
    bool _firstPatchReceived = false;
    RibbonsDisplayer* _ribbonsDisplayer = nullptr;
    NuvQLabel* _ribbonLabel = nullptr;
    NuvQLabel* _overlayLabel = nullptr;
    QLabel* _placeholder = nullptr;
    NuvQLabel* _filmTitle = nullptr;
    DescriptionLabel* _filmLabel = nullptr;
    QCheckBox* _firstPatchCheckBox = nullptr;
};

class Lamination1Info : public LaminationInfo
{
    Q_OBJECT

public:
    Lamination1Info(DeviceHandler& handler, QWidget* parent);

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};

class Lamination2Info : public LaminationInfo
{
    Q_OBJECT

public:
    Lamination2Info(DeviceHandler& handler, QWidget* parent);

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};
