#pragma once

#include "GenericSettingPage.h"

class DigitalScrambling;
class LisquelSecurity;

// The "Security" page: the print data's erasing, then the ribbon data's
// masking for a model with the Lisquel option; either is left out when the
// printer does not support it, and without both the page is its title.
class SecurityPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit SecurityPage(DeviceHandler& handler, QWidget* parent = nullptr);

    DigitalScrambling* digitalScrambling() const { return _digitalScrambling; }
    LisquelSecurity* lisquelSecurity() const { return _lisquelSecurity; }

private:
    DigitalScrambling* _digitalScrambling = nullptr;
    LisquelSecurity* _lisquelSecurity = nullptr;
};
