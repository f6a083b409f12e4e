#include "GenericSettingPage.h"

#include "DeviceHandler.h"

#include <QTreeWidgetItem>

GenericSettingPage::GenericSettingPage(DeviceHandler& handler, QWidget* parent, PageID id, bool option,
                                       bool advancedOnly)
    : ConnectedQWidget(handler, parent), _id(id), _option(option), _advancedOnly(advancedOnly)
{
}

void GenericSettingPage::setAdvancedMode(bool advanced)
{
    _advanced = advanced;
    applyVisibility();
}

void GenericSettingPage::setTocItem(QTreeWidgetItem* item)
{
    _item = item;
    applyVisibility();
}

void GenericSettingPage::applyVisibility()
{
    if (_item == nullptr) {
        return;
    }
    _item->setHidden(!_option || (_advancedOnly && !_advanced));
}
