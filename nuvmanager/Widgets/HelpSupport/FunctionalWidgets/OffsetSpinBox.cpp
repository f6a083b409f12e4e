/*
 * Builds one labelled spin box for a print offset, driven by a table with a row per type. The
 * constructor takes names and limits from the row, picks the limits by hardware family, sets range
 * and start value, and then lets setupLayout arrange the parts by type. factoryValue is static, so
 * the settings block can fetch the same defaults without a box.
 */
#include "OffsetSpinBox.h"

#include "DeviceHandler.h"
#include "NuvQSpinBox.h"
#include "NuvTranslatedControls.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace {

// The spin box reports the operator's value this long after the last change.
constexpr int kSpinDelayMs = 1000;
// A lower bound for the width; a box that needs more room gets it in the constructor.
constexpr int kSpinWidth = 56;

} // namespace

const QList<OffsetSpinBox::Row>& OffsetSpinBox::rows()
{
    // The constructor uses the type as an index here, so the rows must stay in the order of the
    // enum values. The table is built at the first call and lives until the program ends, which
    // keeps the returned reference valid.
    static const QList<Row> table = {
        {StartPositionX, "X", "QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionX_SpinBoxLbl",
         128, "startPosXValues", "printStartPositionX", 600, 250, 350, 0, 150, 150},
        {StartPositionY, "Y", "QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionY_SpinBoxLbl",
         280, "startPosYValues", "printStartPositionY", 47, 50, 24, 0, 0, 0},
        {LinesNL, "NL", "QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrHorizontalLines_SpinBoxLbl",
         128, "numberVerticalLinesValues", "numberVerticalLinesNL", 0, 1016, 1016, 0, 0, 0},
        {LinesNW, "NW", "QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrVerticalLines_SpinBoxLbl",
         280, "numberHorizontalLinesValues", "numberHorizontalLinesNW", 0, 562, 648, 0, 0, 0},
    };
    return table;
}

int OffsetSpinBox::factoryValue(Type type, const DeviceHandler& handler)
{
    switch (type) {
    case StartPositionX:
        return handler.getDefaultStartPositionX();
    case StartPositionY:
        return handler.getDefaultStartPositionY();
    case LinesNL:
        // Printers without line counts get 0 and their line defaults are not asked for.
        return handler.hasPrintAreaLines() ? handler.getDefaultVerticalLines() : 0;
    case LinesNW:
        return handler.hasPrintAreaLines() ? handler.getDefaultHorizontalLines() : 0;
    }
    // Reached only by a number cast to Type that matches no case.
    return 0;
}

OffsetSpinBox::OffsetSpinBox(Type type, DeviceHandler* handler, QWidget* parent)
    : NuvQWidget(parent), _type(type)
{
    const Row& row = rows().at(static_cast<int>(type));
    _letter = new QLabel(QString::fromLatin1(row.letter), this);
    _description = new NuvQLabel(this, row.descriptionKey, "");
    _description->setObjectName(QString::fromLatin1(row.descriptionName));
    _description->setFixedWidth(row.descriptionWidth);
    _description->setAlignment(Qt::AlignCenter);
    _description->setWordWrap(true);
    _spinBox = new NuvQSpinBox(kSpinDelayMs, this);
    _spinBox->setObjectName(QString::fromLatin1(row.spinBoxName));

    // Without a handler the family is 0, which selects the limits for other printers, and the
    // start value below is 0.
    const int family = handler != nullptr ? handler->getHardwareFamily() : 0;
    const int maximum = family == 3   ? row.maximumFamily3
                        : family == 1 ? row.maximumFamily1
                                      : row.maximumOthers;
    const int minimum = family == 3   ? row.minimumFamily3
                        : family == 1 ? row.minimumFamily1
                                      : row.minimumOthers;
    // The range first: a factory value outside it is clamped.
    _spinBox->setRange(minimum, maximum);
    _spinBox->setValue(handler != nullptr ? factoryValue(type, *handler) : 0);
    // Wide enough for the longest value of the range (the lines' four digits)
    // in the font and padding the style sheet gives the box.
    _spinBox->ensurePolished();
    // Takes the larger of the two widths: a size hint of 70 gives 70, one of 40 gives 56.
    _spinBox->setFixedWidth(std::max(kSpinWidth, _spinBox->sizeHint().width()));
    setupLayout();
}

void OffsetSpinBox::setupLayout()
{
    QVBoxLayout* main = addMainVLayout();
    main->addStretch();
    // Y and NW stand above and below the card, so they are centred on one line with a wide
    // description underneath. X and NL stand beside it and use a narrow grid.
    if (_type == StartPositionY || _type == LinesNW) {
        auto* line = new QHBoxLayout();
        line->setSpacing(8);
        line->addStretch();
        line->addWidget(_letter);
        line->addWidget(_spinBox);
        line->addStretch();
        main->addLayout(line);
        main->addWidget(_description, 0, Qt::AlignHCenter | Qt::AlignTop);
    } else {
        auto* grid = new QGridLayout();
        grid->setSizeConstraint(QLayout::SetFixedSize);
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(4);
        const bool isX = _type == StartPositionX;
        // The pairs add up to the same width, 32 + 96 = 38 + 90 = 128, which is also the width of
        // these two descriptions. NL gets the wider first column for its two letters.
        grid->setColumnMinimumWidth(0, isX ? 32 : 38);
        grid->setColumnMinimumWidth(1, isX ? 96 : 90);
        grid->addWidget(_letter, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(_spinBox, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(_description, 1, 0, 1, 2, Qt::AlignHCenter);
        main->addLayout(grid);
    }
    // Together with the stretch at the top, this keeps the content in the middle of the height.
    main->addStretch();
}
