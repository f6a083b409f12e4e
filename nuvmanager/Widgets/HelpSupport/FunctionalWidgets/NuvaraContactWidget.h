#pragma once

#include "FunctionalWidget.h"

class DeviceHandler;
class NuvQLabel;

// The contact page's block, titled with the brand's name: the links to the
// brand's website and support site through the help-link service (brand
// code "NUV", link ids "-100-" and "-101-", the interface language's code).
// Binds no printer data. GUI thread.
class NuvaraContactWidget : public FunctionalWidget
{
    Q_OBJECT

public:
    NuvaraContactWidget(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;

    NuvQLabel* websiteLink() const { return _website; }
    NuvQLabel* supportLink() const { return _support; }

private:
    NuvQLabel* _website = nullptr;
    NuvQLabel* _support = nullptr;
};
