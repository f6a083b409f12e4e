#include <nuvcommon/NuvQWidget.h>

#include <QVBoxLayout>

NuvQWidget::NuvQWidget(QWidget* parent, Qt::WindowFlags flags) : QFrame(parent, flags) {}

QVBoxLayout* NuvQWidget::addMainVLayout()
{
    if (_mainVLayout == nullptr) {
        _mainVLayout = new QVBoxLayout(this);
    }
    return _mainVLayout;
}
