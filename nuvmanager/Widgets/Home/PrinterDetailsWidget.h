#pragma once

#include "ConnectedQWidget.h"

#include <QList>
#include <QString>

#include <array>

class DeviceHandler;
class NuvQLabel;
class QLabel;
class SaveMailTo;
class StatusInfos;

namespace PrinterOption {

// The installed options a printer can show, in the order of their rows.
enum OptionID : int
{
    Flip = 0,
    Lcd,
    Ethernet,
    Wifi,
    Lamination,
    Magnetic,
    Smart,
    Contactless,
    Scanner,
    Lisquel,
    Lock,
    Count
};

} // namespace PrinterOption

// The printer-details block of a printer's information dialog: one row per
// installed option that is not built into the model, the identity lines
// (serial number, interface, suite version, firmware, cards printed) and the
// support-report block. It shows what the printer's discovery record,
// identity, cleaning counters and status deliver; it sends nothing. Each
// block keeps its own option flags (one block per printer). Main thread.
class PrinterDetailsWidget : public ConnectedQWidget
{
    Q_OBJECT

public:
    PrinterDetailsWidget(DeviceHandler& handler, QWidget* parent);

    void setupWidget(DeviceHandler& handler) override;

    // Whether the option counts as installed, by the status' configuration
    // flags and the model's built-in equipment.
    static std::array<bool, PrinterOption::Count> installedOptions(const StatusInfos& status,
                                                                   const DeviceHandler& handler);
    // The suite's full version.
    static QString getSoftwareVersion();

    void setOptionEnable(PrinterOption::OptionID id, bool enable);
    // Shows the row of an installed option when `visible`; hides it otherwise.
    void setOptionVisible(PrinterOption::OptionID id, bool visible);

    QWidget* optionsBlock() const { return _optionsBlock; }
    // The icon and text of an option's row.
    const QList<QLabel*>& optionRow(PrinterOption::OptionID id) const { return _optionRows[id]; }
    NuvQLabel* serialLine() const { return _serialLine; }
    NuvQLabel* interfaceLine() const { return _interfaceLine; }
    NuvQLabel* softwareLine() const { return _softwareLine; }
    NuvQLabel* firmwareLine() const { return _firmwareLine; }
    NuvQLabel* totalLine() const { return _totalLine; }

public slots:
    void GetDeviceInfos(const GenericInfos& infos) override;
    void GetCleanInfos(const GenericInfos& infos) override;
    void GetStatusInfos(const GenericInfos& infos) override;
    void GetDeviceOfflineInfos(const GenericInfos& infos) override;

private:
    // The line's key filled with the text (an off printer's blank lines).
    void _showLine(NuvQLabel* line, const char* key, const QString& value);

    NuvQLabel* _optionsTitle = nullptr;
    NuvQLabel* _infosTitle = nullptr;
    NuvQLabel* _serialLine = nullptr;
    NuvQLabel* _interfaceLine = nullptr;
    NuvQLabel* _softwareLine = nullptr;
    NuvQLabel* _firmwareLine = nullptr;
    NuvQLabel* _totalLine = nullptr;
    QWidget* _optionsBlock = nullptr;
    std::array<QList<QLabel*>, PrinterOption::Count> _optionRows;
    SaveMailTo* _saveMailTo = nullptr;
    QString _serialNumber;
    QString _interface;
    QString _firmwareVersion;
    int _totalCards = -1;
    std::array<bool, PrinterOption::Count> _enabled{};
    bool _optionsKnown = false;
    // The last status said the printer is off.
    bool _printerOff = false;
    DeviceHandler& _handler;
};
