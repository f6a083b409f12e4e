#pragma once

#include "ConnectedQWidget.h"

#include <QFutureWatcher>
#include <QMap>
#include <QString>

class DeviceHandler;
class ImagePane;
class NuvQLabel;
class NuvQPushButton;
class QPushButton;
class WindowedDialog;

namespace testcards {

// Shows (building it on first use) the error dialog of a test card that
// was not printed, over `owner`; the title and text are keys of `context`.
void showError(QWidget* owner, WindowedDialog*& dialog, const char* title, const char* text,
               const char* context);

} // namespace testcards

// The graphical test-card dialog's content: the printer model's templates
// as pictures, the chosen one kept in the preferences, and "Print", which
// prints `copies` copies of the chosen template through the printer's CUPS
// queue off the GUI thread and closes the dialog; "Print" stays disabled
// until the queue has answered. A failed print is logged and shown in an
// error dialog. Main thread.
class GraphicalCardWidget : public ConnectedQWidget
{
    Q_OBJECT

public:
    explicit GraphicalCardWidget(DeviceHandler& handler, QWidget* parent = nullptr);
    ~GraphicalCardWidget() override;

    void setupWidget() override;

    // Written by the block that holds the dialog, from its copies box.
    int copies = 1;

    int selectedIndex() const { return _selected; }
    // A card is being handed to the queue: from Print to printFinished.
    bool printing() const { return _busy; }
    const QMap<int, ImagePane*>& templatePanes() const { return _panes; }
    QPushButton* printButton() const;
    QPushButton* cancelButton() const;
    // The error dialog of the last failed print, null before one.
    WindowedDialog* errorDialog() const { return _errorDialog; }

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;

public slots:
    void GetDeviceOfflineInfos(const GenericInfos& infos) override;
    void GetGraphicalTestCard(const GenericInfos& infos) override;
    void GetRibbonInfos(const GenericInfos& infos) override;
    void GetPaperSize(const GenericInfos& infos) override;

signals:
    void closeGraphicalCardDialog();
    // A card is being handed to the queue; printFinished follows.
    void printStarted();
    // The outcome of a print that was started.
    void printFinished(bool printed);

protected slots:
    void _onSelectedCard(ImagePane* ip);
    void _closeDialog();

private:
    void _printCard();
    void _showSelectedCard();
    void _changeSelectedCard();
    void _printDone();

    DeviceHandler& _handler;
    NuvQPushButton* _cancel = nullptr;
    NuvQPushButton* _print = nullptr;
    NuvQLabel* _title = nullptr;
    NuvQLabel* _text = nullptr;
    int _ribbonType = -1;
    bool _mono = false;
    QMap<int, ImagePane*> _panes;
    int _selected = -1;
    QString _printerName;
    int _paperSize = 0;
    QFutureWatcher<bool> _printing;
    bool _busy = false;
    WindowedDialog* _errorDialog = nullptr;
};
