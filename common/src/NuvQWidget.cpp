#include <nuvcommon/NuvQWidget.h>

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

NuvQWidget::NuvQWidget(QWidget* parent, Qt::WindowFlags flags) : QFrame(parent, flags)
{
    if (parent != nullptr) {
        _tradContext = parent->metaObject()->className();
        _objectTranslator = parent;
    }
}

QVBoxLayout* NuvQWidget::addMainVLayout()
{
    auto* layout = new QVBoxLayout;
    replaceOldLay(layout);
    configMainLay();
    return layout;
}

QHBoxLayout* NuvQWidget::addMainHLayout()
{
    auto* layout = new QHBoxLayout;
    replaceOldLay(layout);
    configMainLay();
    return layout;
}

void NuvQWidget::configMainLay()
{
    _mainLayout->setContentsMargins(0, 0, 0, 0);
    _mainLayout->setSpacing(0);
}

void NuvQWidget::replaceOldLay(QBoxLayout* layout)
{
    _mainLayout = layout;
    // Qt installs no layout on a widget that still has one and offers no way
    // to take it off: the old layout goes at once (its widgets stay the
    // widget's children), so that the new one is installed now.
    delete this->layout();
    setLayout(_mainLayout);
}

QString NuvQWidget::findTrad(const char* key, const char* context) const
{
    const char* chosen = "";
    if (context != nullptr) {
        chosen = context;
    } else if (_fixedContext) {
        chosen = _tradContext;
    } else if (_objectTranslator != nullptr) {
        chosen = _objectTranslator->metaObject()->className();
    }
    return QCoreApplication::translate(chosen, key);
}

void NuvQWidget::setTradFixedContext(const char* context)
{
    _fixedContext = true;
    _tradContext = context;
}

void NuvQWidget::setObjectTranslator(const QObject* object)
{
    if (object == nullptr) {
        return;
    }
    _fixedContext = false;
    _tradContext = object->metaObject()->className();
    _objectTranslator = object;
}

namespace {

QFrame* line(const char* name)
{
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setObjectName(name);
    frame->setFixedHeight(1);
    return frame;
}

} // namespace

QFrame* NuvQWidget::createLine()
{
    return line("separatorLine");
}

QFrame* NuvQWidget::createLineDropDown()
{
    return line("dropdownLine");
}

void NuvQWidget::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::LayoutDirectionChange:
        changeUIDirection(QApplication::layoutDirection());
        return;
    case QEvent::LanguageChange:
        translateUi();
        return;
    default:
        // QFrame's, which ends in QWidget's: a style change also resizes
        // the frame.
        QFrame::changeEvent(event);
    }
}
