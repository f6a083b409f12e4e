/*
 * Gives settings blocks their common frame: an optional title, visibility by display mode, and a
 * notice for refused writes. The constructor builds the title part before any subclass code runs,
 * so subclasses append their controls to the same main layout afterwards. The notice is made when
 * the first write is bound and is then slotted in under the title, whatever has been added by
 * then.
 */
#include "FunctionalWidget.h"

#include "BindingLogic.h"
#include "NuvTranslatedControls.h"
#include "RefusedWriteNotice.h"

#include <QBoxLayout>

namespace {

constexpr int kTitleTopMargin = 16;
constexpr int kTitleSpacing = 8;

// A null and an empty key both count as no title.
bool hasKey(const char* key)
{
    return key != nullptr && key[0] != '\0';
}

} // namespace

FunctionalWidget::FunctionalWidget(DeviceLink& handler, const char* title, QWidget* parent)
    : FunctionalWidget(handler, nullptr, title, parent)
{
}

FunctionalWidget::FunctionalWidget(DeviceLink& handler, const char* context, const char* title,
                                   QWidget* parent)
    : ConnectedQWidget(handler, parent), _title(title), _titleContext(context)
{
    setObjectTranslator(this);
    // During this constructor the subclass part does not exist yet, so just the title section is
    // built here; a subclass calls its own setupWidget from its own constructor.
    FunctionalWidget::setupWidget();
    NuvQWidget::translateUi();
}

void FunctionalWidget::setupWidget()
{
    QVBoxLayout* layout = addMainVLayout();
    const bool titled = hasKey(_title);
    setContentsMargins(0, titled ? kTitleTopMargin : 0, 0, 0);
    if (!titled) {
        return;
    }
    _titleSection = _titleContext != nullptr ? new TitleSectionWidget(_title, _titleContext, this)
                                             : new TitleSectionWidget(_title, this);
    // The title section gets the block as its translator too, like the block itself in the
    // constructor.
    _titleSection->setObjectTranslator(this);
    layout->addWidget(_titleSection);
    layout->addSpacing(kTitleSpacing);
}

void FunctionalWidget::uiAdvancedDisplay(bool advanced)
{
    _advancedMode = advanced;
    // In the simple mode an advanced-only block is hidden whatever it can show.
    setVisible((advanced || _advancedOnly == 0) && isDisplayable());
}

bool FunctionalWidget::isDisplayable() const
{
    return true;
}

void FunctionalWidget::setTitle(const QString& text)
{
    if (_titleSection != nullptr) {
        _titleSection->setText(text);
    }
}

void FunctionalWidget::setLineVisible(bool visible)
{
    if (_titleSection == nullptr) {
        return;
    }
    setContentsMargins(0, visible ? kTitleTopMargin : 0, 0, 0);
    _titleSection->setLineVisible(visible);
}

void FunctionalWidget::writeBound(DeviceLink& handler, GenericInfos::InfosType type)
{
    if (_refusedWrite == nullptr) {
        _refusedWrite = new RefusedWriteNotice(*this);
        // Below the title and its spacing, above whatever the block has
        // placed so far or places later.
        QBoxLayout* layout = mainLayout();
        if (layout == nullptr) {
            return;
        }
        // indexOf gives -1 when there is no title section, so the notice goes to position 0. With
        // a title at 0 the position is 1; the spacing item found there moves it on to 2. The count
        // is checked first because the title may be the last item.
        int at = layout->indexOf(_titleSection) + 1;
        if (at > 0 && at < layout->count() && layout->itemAt(at)->spacerItem() != nullptr) {
            ++at;
        }
        layout->insertWidget(at, _refusedWrite);
    }
    // The one notice serves all bound types, so this runs for each of them and not just when the
    // notice is made.
    _refusedWrite->watch(handler, type);
}

bool FunctionalWidget::checkSettingsAvailability(const DeviceLink& handler,
                                                 const QMap<GenericInfos::InfosType, int>& requested)
{
    for (auto it = requested.cbegin(); it != requested.cend(); ++it) {
        // A value of 7 contains the availability flag and can make the block available; a value of
        // 3 does not and is passed over. An empty map gives false.
        if ((it.value() & binding::Availability) != 0 && handler.isSettingSupported(it.key())) {
            return true;
        }
    }
    return false;
}
