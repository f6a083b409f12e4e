#pragma once

#include <nuvcommon/NuvQWidget.h>

#include <QHash>
#include <QList>

class NuvQLabel;
class PrnRadioButton;
class QGridLayout;
class QRadioButton;

// The panel choice of the split face viewer: one row per panel type (colour,
// black, the two overlays, UV, the no-transfer areas), each enabled when the
// shown face has that panel; the current type is the checked row. GUI
// thread.
class PrnSplittedSelection : public NuvQWidget
{
    Q_OBJECT

public:
    // The panel type of a decoded image file. All: the face's composite;
    // NoTransfer: the viewer's own picture of the no-transfer areas; Unknown:
    // any other panel word (the silver panel among them), never shown.
    enum ImgType
    {
        All = 0,
        Color = 1,
        Black = 2,
        Overlay = 3,
        OverlaySecond = 4,
        Uv = 5,
        NoTransfer = 6,
        Unknown = 7,
    };

    explicit PrnSplittedSelection(QWidget* parent);

    // Replaces the types the shown face offers, then refreshes the rows.
    void setAvailableTypes(const QList<ImgType>& types);
    // Makes the type current and refreshes the rows; no signal.
    void setCurrentType(ImgType type);
    // Moves the current type to an offered one when it is not offered, then
    // enables the offered rows and checks the current one.
    void refreshButtons();
    ImgType currentType() const { return _currentType; }

signals:
    void imageTypeChanged();
    void sendChecked(bool checked);
    void sendEnabled(bool enabled);

public slots:
    void getButtonClicked(PrnSplittedSelection::ImgType type);

private:
    ImgType _currentType = Color;
    QGridLayout* _grid = nullptr;
    const QList<ImgType> _rowTypes{Color, Black, Overlay, OverlaySecond, Uv, NoTransfer};
    QList<ImgType> _availableTypes;
    QHash<ImgType, PrnRadioButton*> _rows;
};

// One row of the panel choice: a radio button and its label, enabled and
// checked by the selection only.
class PrnRadioButton : public NuvQWidget
{
    Q_OBJECT

public:
    PrnRadioButton(QWidget* parent, PrnSplittedSelection::ImgType type, const char* labelKey);

    PrnSplittedSelection::ImgType type() const { return _type; }
    QRadioButton* radioButton() const { return _radio; }

signals:
    void btnClicked(PrnSplittedSelection::ImgType type);

public slots:
    void setChecked(bool checked);
    void setEnabled(bool enabled);

private:
    PrnSplittedSelection::ImgType _type;
    QRadioButton* _radio = nullptr;
    NuvQLabel* _label = nullptr;
};
