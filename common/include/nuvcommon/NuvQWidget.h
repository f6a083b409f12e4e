#pragma once

#include <QFrame>
#include <QPointer>

class DeviceHandler;
class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;

// The framed base widget of the desktop programs. It owns the widget's main
// box layout, chooses the translation context of the widget's texts and
// routes language and layout-direction changes to translateUi() and
// changeUIDirection(). Subclasses build their widgets in setupWidget() and
// set their texts in translateUi(); the hooks do nothing here. GUI thread.
class NuvQWidget : public QFrame
{
    Q_OBJECT

public:
    // Texts translate in the parent's class name, read at each lookup;
    // without a parent in the empty context.
    explicit NuvQWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Installs a new main vertical (horizontal) layout without margins or
    // spacing in place of the previous one, which is deleted.
    virtual QVBoxLayout* addMainVLayout();
    virtual QHBoxLayout* addMainHLayout();
    QBoxLayout* mainLayout() const { return _mainLayout; }
    // Takes the main layout's margins and spacing to 0; the main layout must
    // exist.
    void configMainLay();

    virtual void setupWidget() {}
    // For the widgets that need a printer; the handler passes unchanged.
    virtual void setupWidget(DeviceHandler& /*handler*/) {}
    virtual void translateUi() {}
    virtual void changeUIDirection(Qt::LayoutDirection /*direction*/) {}
    // Makes `layout` the main layout; the widget's previous layout is
    // deleted, the widgets it held stay the widget's children.
    virtual void replaceOldLay(QBoxLayout* layout);

    // The translation of `key` in `context` when given; else in the fixed
    // context when one is set; else in the class name of the translator
    // object; else in the empty context.
    QString findTrad(const char* key, const char* context = nullptr) const;
    // Fixes the context; the text must outlive the widget (pass literals).
    void setTradFixedContext(const char* context);
    // Translates in the object's class name from now on; null changes
    // nothing.
    void setObjectTranslator(const QObject* object);
    // The fixed context, null when none is fixed; the translator object,
    // null when none is set (or it was deleted).
    const char* fixedTradContext() const { return _fixedContext ? _tradContext : nullptr; }
    const QObject* objectTranslator() const { return _objectTranslator; }

    // A new sunken horizontal line, 1 pixel high, without parent, named
    // "separatorLine" ("dropdownLine") for the style sheet.
    static QFrame* createLine();
    static QFrame* createLineDropDown();

protected:
    void changeEvent(QEvent* event) override;

private:
    QBoxLayout* _mainLayout = nullptr;
    const char* _tradContext = "NuvQWidget";
    // Not owned: a translator object deleted meanwhile reads as none.
    QPointer<const QObject> _objectTranslator;
    bool _fixedContext = false;
};
