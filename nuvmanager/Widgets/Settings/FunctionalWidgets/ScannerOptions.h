#pragma once

#include "FunctionalWidget.h"

#include <QMap>

class DeviceHandler;
class NuvMultiButtonWidget;
class NuvQLabel;
class NuvQPushButton;
class QLineEdit;

// Where the scanned images are saved (the manager's preference
// ScannedImagesRepository, shared with the scan-only wizard through
// ScanRepository; chosen with a directory dialog and stored at once, shown
// again at every change announced) and which card sides are saved
// (PLScanCardSides, the values the printer's model allows). Values from the
// printer never send anything. GUI thread.
class ScannerOptions : public FunctionalWidget
{
    Q_OBJECT

public:
    ScannerOptions(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;
    void translateUi() override;

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
    static const QMap<int, const char*> cardSidesTexts;

    QLineEdit* repositoryEdit() const { return _repository; }
    NuvQPushButton* browseButton() const { return _browse; }
    NuvMultiButtonWidget* cardSidesSelector() const { return _cardSides; }

public slots:
    void GetPLScanCardSides(const GenericInfos& infos) override;
    // Shows the preference again.
    void updateScanRepository();

protected slots:
    void browseRepository(bool checked);

protected:
    void connectWidgets();

private:
    DeviceHandler& _handler;
    NuvQLabel* _repositoryLabel = nullptr;
    NuvQLabel* _sidesLabel = nullptr;
    QLineEdit* _repository = nullptr;
    NuvQPushButton* _browse = nullptr;
    NuvMultiButtonWidget* _cardSides = nullptr;
};
