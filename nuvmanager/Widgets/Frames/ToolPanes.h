#pragma once

#include "ConnectedQWidget.h"

class DeviceHandler;
class QLabel;
class QPushButton;

// A pane of the tools page: a picture of the printer's model prepared for
// the tool, a description and a start button (fixed width 380). The button
// emits clicked(); each subclass gives the pane its texts and starts its
// wizard in the manager's wizard area on it. Main thread.
class GenericToolPane : public ConnectedQWidget
{
    Q_OBJECT

public:
    enum ToolPaneType
    {
        RW_STANDALONE = 0,
        LAMINATION_ONLY = 1,
        PERSO_LCD = 2, // no pane of this kind is built
        SCAN_ONLY = 3,
        HOLO_BATCH = 4,
    };

    GenericToolPane(DeviceHandler& handler, ToolPaneType type, QWidget* parent);

    // The picture of the type for the model's image code ("" for an unknown
    // model); empty for a type outside the table.
    static QString picturePath(int type, const QString& modelCode);

    QLabel* pictureLabel() const { return _picture; }
    QLabel* descriptionLabel() const { return _description; }
    QPushButton* startButton() const { return _start; }

signals:
    void clicked();

protected:
    void internalSetupWidget(ToolPaneType type);
    // Shows the type's picture of the model unscaled; none when there is no
    // such picture.
    void setImageByPaneType(ToolPaneType type);
    // The pane's texts, translated in the subclass's context.
    void setTexts(const char* context, const char* description, const char* button);

    QLabel* _picture = nullptr;
    QLabel* _description = nullptr;
    QPushButton* _start = nullptr;
    DeviceHandler& _handler;
};

// Erases rewritable cards (wizard 12); enabled exactly while the printer
// reports the rewrite configuration.
class ReadWriteToolPanel : public GenericToolPane
{
    Q_OBJECT

public:
    ReadWriteToolPanel(DeviceHandler& handler, QWidget* parent);

    void translateUi() override;

public slots:
    void GetStatusInfos(const GenericInfos& infos) override;
};

// Laminates cards without printing them (wizard 6).
class LaminationToolPanel : public GenericToolPane
{
    Q_OBJECT

public:
    LaminationToolPanel(DeviceHandler& handler, QWidget* parent);

    void translateUi() override;

public slots:
    void launchLaminationOnlyWzd();
};

// Scans pre-printed cards (wizard 13).
class ScanOnlyToolPanel : public GenericToolPane
{
    Q_OBJECT

public:
    ScanOnlyToolPanel(DeviceHandler& handler, QWidget* parent);

    void translateUi() override;

public slots:
    void launchScanOnlyWizard();
};

// Applies holograms to pre-printed cards (wizard 15).
class HoloToolPanel : public GenericToolPane
{
    Q_OBJECT

public:
    HoloToolPanel(DeviceHandler& handler, QWidget* parent);

    void translateUi() override;

public slots:
    void launchHoloWizard();
};
