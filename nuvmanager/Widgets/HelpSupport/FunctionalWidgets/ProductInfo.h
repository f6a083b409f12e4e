#pragma once

#include "FunctionalWidget.h"

#include <nuvara/utils/ribbons/Ribbon.h>

#include <QMap>
#include <QString>

class DeviceHandler;
class NuvQLabel;
class QGridLayout;
class QHBoxLayout;
class QLabel;

// The frame of the ribbon and film tabs of the product information page:
// the code row and its "not detected" twin, designation, category,
// capacity, remaining capacity "%1% (%2 prints)", zone, lot and serial
// numbers in a grid. Rows and title translate in the context "ProductInfo".
// GUI thread.
class ProductInfo : public FunctionalWidget
{
    Q_OBJECT

public:
    ProductInfo(DeviceHandler& handler, QWidget* parent, const char* title);

protected:
    // The text label (context "ProductInfo") at column 0 and `value` at
    // column 2 of `row`; with `image`, a new picture label at column 4.
    void addRow(int row, QGridLayout* layout, const char* text, QLabel* value, QLabel** image = nullptr);
    // Shows the code row (row 0) or the "not detected" row (row 1).
    void showDetected(bool detected);
    // The values of a consumable that is there; the lot number is left empty
    // when the printer reports none (a negative number).
    void showValues(int percent, int prints, int capacity, const QString& code, quint32 batch,
                    const QString& serial, const QString& description, const QString& zone);
    // Every value emptied, the category and remaining capacity hidden.
    void clearValues();

    DeviceHandler& _handler;
    QHBoxLayout* _row = nullptr;
    QGridLayout* _grid = nullptr;
    QLabel* _code = nullptr;
    NuvQLabel* _notDetected = nullptr;
    QLabel* _designation = nullptr;
    QLabel* _capacity = nullptr;
    NuvQLabel* _remaining = nullptr;
    QLabel* _zone = nullptr;
    QLabel* _lotNumber = nullptr;
    QLabel* _serialNumber = nullptr;
    NuvQLabel* _category = nullptr;
    int _percent = 0;
    int _prints = 0;
};

// The ribbon tab: the frame with the ribbon's category (monochrome or
// colour), its type's marketing name and picture.
class RibbonProductInfo : public ProductInfo
{
    Q_OBJECT

public:
    // A null title is "Ribbon information".
    RibbonProductInfo(DeviceHandler& handler, QWidget* parent, const char* title = nullptr);

    void setupWidget() override;
    void setRibbonTypeImage(nuvara::Ribbon::Type type);

    // The picture of a ribbon type; the black ribbon and unknown types show
    // the colour ribbon on a retransfer printer.
    static QString ribbonImagePath(int type, bool retransfer);
    const QString& ribbonImage() const { return _imagePath; }

public slots:
    void GetRibbonInfos(const GenericInfos& gi) override;

private:
    bool _mono = true;
    QLabel* _type = nullptr;
    QLabel* _typeImage = nullptr;
    QString _imagePath;
    QMap<int, QString> _marketingNames;
};

// The retransfer film tab.
class RetransferFilmProductInfo : public ProductInfo
{
    Q_OBJECT

public:
    RetransferFilmProductInfo(DeviceHandler& handler, QWidget* parent);

public slots:
    void GetFilmInfos(const GenericInfos& gi) override;
};
