#pragma once

#include <QFrame>

class QVBoxLayout;

// The framed base widget of the desktop programs. Subclasses build their
// widgets in setupWidget() and set their texts in translateUi(); both do
// nothing here. GUI thread.
class NuvQWidget : public QFrame
{
    Q_OBJECT

public:
    explicit NuvQWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Creates the widget's main vertical layout, which subclasses fill.
    QVBoxLayout* addMainVLayout();
    QVBoxLayout* mainVLayout() const { return _mainVLayout; }

    virtual void setupWidget() {}
    virtual void translateUi() {}

private:
    QVBoxLayout* _mainVLayout = nullptr;
};
