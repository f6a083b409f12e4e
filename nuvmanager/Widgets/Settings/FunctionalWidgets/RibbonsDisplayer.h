#pragma once

#include "FunctionalWidget.h"

#include <nuvara/utils/ribbons/Ribbon.h>

#include <QMap>
#include <QPointer>
#include <QString>

class DeviceHandler;
class NuvQLabel;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class RibbonHandler;

// Shows the ribbon in the printer: a picture chosen by the ribbon type and
// the panels each card face gets from the ribbon configuration in force
// ("(Front: YMCKO / Back: KO)"), and on a printer with film information the
// retransfer film. The pages put it at their top; the ribbon, film and
// lamination information blocks build one without title and place only its
// value labels. It never writes a setting. GUI thread.
class RibbonsDisplayer : public FunctionalWidget
{
    Q_OBJECT

public:
    // The kind of information the caller shows; the display is the same.
    enum RIBBON_INFO
    {
        RIBBON_INFO_VALUES = 0,
        RIBBON_INFO_PAGE = 1,
    };

    // With `withTitle` the block has the title "Ribbons information";
    // without, neither title nor top margin. With `hideFilm` it has no film
    // row and ignores film changes.
    RibbonsDisplayer(DeviceHandler& handler, RIBBON_INFO info, bool withTitle, bool hideFilm,
                     QWidget* parent);

    void setupWidget() override;
    // Every text is a self-translating label.
    void translateUi() override {}

    // The ribbon picture label and the film type label (null without a film
    // row); a caller may place them elsewhere, the block keeps them updated.
    QLabel* getRibbonTypeValueLabel() const { return _ribbonImage; }
    QLabel* getFilmTypeValueLabel() const { return _filmTypeLabel; }
    // Greys (true) or restores the ribbon title and picture.
    void disableRibbonType(bool disabled);

    // The picture name of a ribbon type: "YMCK" or "black" for the types
    // without their own picture (by printer kind), "white" for all of them
    // in the Jarvo brand variant (brand type 3).
    static QString ribbonPictureName(int type, bool retransfer, int brandType);
    // ":/images/ribbons/<name>.png".
    static QString ribbonPicturePath(const QString& name);
    // "Clear 1200" for the clear film (2000), else "".
    static QString filmText(int type);

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;

    RIBBON_INFO info() const { return _info; }
    bool hasFilmRow() const { return _filmTitle != nullptr; }
    // The picture name last shown.
    const QString& shownPicture() const { return _shownPicture; }
    NuvQLabel* ribbonTitle() const { return _ribbonTitle; }
    NuvQLabel* ribbonPanelsLabel() const { return _ribbonPanelsLabel; }
    NuvQLabel* filmTitle() const { return _filmTitle; }

public slots:
    void RefreshRibbonInfo();
    void RefreshFilmInfo();
    void GetRibbonInfos(const GenericInfos& infos) override;
    void GetFilmInfos(const GenericInfos& infos) override;
    void GetStatusInfos(const GenericInfos& infos) override;

protected:
    void displayRibbonType(nuvara::Ribbon::Type type);
    void displayRibbonLabel();
    void displayFilmType(int type);
    void setupRibbonWidgets();
    void setupFilmWidgets();

private:
    RIBBON_INFO _info;
    bool _hideFilm;
    bool _withFilmRow = false;
    QGridLayout* _grid = nullptr;
    NuvQLabel* _ribbonTitle = nullptr;
    QHBoxLayout* _ribbonImageLayout = nullptr;
    QLabel* _ribbonImage = nullptr;
    NuvQLabel* _ribbonPanelsLabel = nullptr;
    NuvQLabel* _filmTitle = nullptr;
    QHBoxLayout* _filmLayout = nullptr;
    QLabel* _filmTypeLabel = nullptr;
    int _ribbonType = -1;
    int _filmType = -1;
    QString _shownPicture;
    QPointer<RibbonHandler> _ribbonHandler;
    DeviceHandler* _handler;
};
