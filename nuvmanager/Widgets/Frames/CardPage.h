#pragma once

#include "GenericSettingPage.h"

class CardInputOutput;
class CardSize;
class PrintingOptions;

// The "Card" page: the printing options, the card size (the Jarvo Flex
// model) and the card input and output blocks, each built only when the
// printer supports one of its settings and its model has the block's
// capability; the set is fixed at construction.
class CardPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit CardPage(DeviceHandler& handler, QWidget* parent = nullptr);

    PrintingOptions* printingOptions() const { return _printingOptions; }
    CardSize* cardSize() const { return _cardSize; }
    CardInputOutput* cardInputOutput() const { return _cardInputOutput; }

private:
    PrintingOptions* _printingOptions = nullptr;
    CardSize* _cardSize = nullptr;
    CardInputOutput* _cardInputOutput = nullptr;
};
