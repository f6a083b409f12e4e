#pragma once

#include <nuvcommon/NuvQWidget.h>

#include <QList>

class DeviceHandler;
class NuvQLabel;
class NuvQSpinBox;
class QLabel;

// One print offset of the offsets block: its letter, its description and
// the spin box, with the range of the printer's family and the factory value
// to start with. The owning block reads and writes the spin box directly.
// GUI thread.
class OffsetSpinBox : public NuvQWidget
{
    Q_OBJECT

public:
    enum Type
    {
        StartPositionX = 0,
        StartPositionY = 1,
        LinesNL = 2,
        LinesNW = 3,
    };

    // What each type shows and allows; the ranges by hardware family
    // (3: Brisca, 1: Holma, anything else).
    struct Row
    {
        Type type;
        const char* letter;
        const char* descriptionKey;
        int descriptionWidth;
        const char* descriptionName;
        const char* spinBoxName;
        int maximumFamily3;
        int maximumFamily1;
        int maximumOthers;
        int minimumFamily3;
        int minimumFamily1;
        int minimumOthers;
    };
    static const QList<Row>& rows();

    OffsetSpinBox(Type type, DeviceHandler* handler, QWidget* parent);

    NuvQSpinBox* spinBox() const { return _spinBox; }
    QLabel* letterLabel() const { return _letter; }
    NuvQLabel* descriptionLabel() const { return _description; }
    Type type() const { return _type; }

    // The factory value of the type on the printer (0 for the line counts
    // of a printer without them).
    static int factoryValue(Type type, const DeviceHandler& handler);

private:
    void setupLayout();

    Type _type;
    QLabel* _letter = nullptr;
    NuvQLabel* _description = nullptr;
    NuvQSpinBox* _spinBox = nullptr;
};
