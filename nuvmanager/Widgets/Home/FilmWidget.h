#pragma once

#include "ConnectedQWidget.h"
#include "NuvQLabelNoTr.h"

#include <QPointer>
#include <QString>

class DeviceHandler;
class NuvQProgressBar;
class QLabel;
class RibbonHandler;

// One capacity column of the home page for a film besides the ribbon: a
// title, a vertical gauge, the remaining percentage, the film's description
// and product code. The subclasses feed it from the printer's infos; it only
// displays. Main thread.
class FilmWidget : public ConnectedQWidget
{
    Q_OBJECT

public:
    FilmWidget(DeviceHandler& handler, QWidget* parent);

    void setupWidget(DeviceHandler& handler) override;
    void translateUi() override {}

    // Enables or greys the column.
    void setOnline(bool online);
    // A film's or ribbon's product code as the columns show it under the
    // description: in brackets, or nothing for a film without one.
    static QString referenceText(const QString& productCode);

    QLabel* title() const { return _title; }
    NuvQProgressBar* gauge() const { return _gauge; }
    QLabel* capacity() const { return _capacity; }
    QLabel* description() const { return _description; }
    QLabel* productCode() const { return _productCode; }

signals:
    void connectedLaminator(bool connected);

protected:
    // The gauge takes the percentage (one outside 0 to 100 leaves its value
    // and so the label as they were), the labels the texts.
    void showFilm(int percent, const QString& description, const QString& productCode);

    QWidget* _page;
    QLabel* _title = nullptr;
    NuvQProgressBar* _gauge = nullptr;
    QLabel* _capacity = nullptr;
    NuvQLabelNoTr* _description = nullptr;
    NuvQLabelNoTr* _productCode = nullptr;
    QPointer<RibbonHandler> _ribbonHandler;
};

// The laminating film of lamination module 1 or 2, from the printer's
// lamination infos; shown while that module exists.
class LaminationFilmWidget : public FilmWidget
{
    Q_OBJECT

public:
    LaminationFilmWidget(DeviceHandler& handler, int module, QWidget* parent);

    void translateUi() override;
    // Online only while the module's film is present.
    void setOnline(bool online);

    int module() const { return _module; }
    bool filmPresent() const { return _filmPresent; }

public slots:
    void GetLaminationInfos(const GenericInfos& infos) override;

private:
    int _module;
    bool _filmPresent = false;
};

// The retransfer film of a retransfer printer, from its film infos.
class RetransferFilmWidget : public FilmWidget
{
    Q_OBJECT

public:
    RetransferFilmWidget(DeviceHandler& handler, QWidget* parent);

    void translateUi() override;

public slots:
    void GetFilmInfos(const GenericInfos& infos) override;
};
