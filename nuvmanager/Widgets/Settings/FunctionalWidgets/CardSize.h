#pragma once

#include "FunctionalWidget.h"

#include <QMap>

class DeviceHandler;
class NuvHelpWidget;
class NuvQComboBox;

// The card format (PaperSize), standard or long cards, out of the formats
// the printer's model allows that have a name. Shown in both displays on
// the Jarvo Flex model, in the advanced display on the others. A value from
// the printer never sends anything. GUI thread.
class CardSize : public FunctionalWidget
{
    Q_OBJECT

public:
    CardSize(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
    // PaperSize value -> its name (shown as written).
    static const QMap<int, const char*> trad_paperSizes;

    NuvQComboBox* paperSizeCombo() const { return _paperSizeCombo; }
    NuvHelpWidget* cardSizeHelp() const { return _cardSizeHelp; }
    int paperSize() const { return _paperSize; }

public slots:
    void GetPaperSize(const GenericInfos& infos) override;

protected slots:
    void onComboBoxChange(int id);

private:
    void _select(int id);

    DeviceHandler& _handler;
    NuvQComboBox* _paperSizeCombo = nullptr;
    int _paperSize = 0;
    NuvHelpWidget* _cardSizeHelp = nullptr;
};
