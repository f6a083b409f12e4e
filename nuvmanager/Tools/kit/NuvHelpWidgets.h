#pragma once

#include <nuvcommon/NuvQWidget.h>

#include <QImage>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QSize>
#include <QString>

class NuvQLabel;
class QDomElement;
class QVBoxLayout;
class WindowedDialog;

// A monochrome SVG picture rendered in a chosen colour: every path takes the
// colour unless its fill is "none". A value; the image holds the last
// rendering.
class NuvSvgImage
{
public:
    NuvSvgImage(const QString& path, QSize size);

    // Renders the file into the image and returns this picture.
    NuvSvgImage& getImage(const char* colour);
    const QImage& image() const { return _image; }
    const QString& path() const { return _path; }

    // Sets `attribute` on every `tagName` element at any depth whose fill is
    // not "none".
    static void SetAttrRecur(QDomElement& element, const QString& tagName, const QString& attribute,
                             const QString& value);

private:
    QImage _image;
    QString _path;
};

class NuvToolTipBubbleWidget;

// The downward arrow under a help bubble.
class NuvToolTipBubbleArrow : public QLabel
{
    Q_OBJECT

public:
    NuvToolTipBubbleArrow(QSize size, int minimumHeight);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize _size;
};

// The bubble's body: one translated label per text, and the caller's extra
// label last.
class NuvToolTipBubbleWidget : public NuvQWidget
{
    Q_OBJECT

public:
    NuvToolTipBubbleWidget(QList<const char*> texts, QWidget* parent, NuvQLabel* extraLabel, int maxWidth);

    void setLabelTranslator(const QObject* translator);
    // The first label takes the first text; the list must not be empty.
    void setToolTipTexts(QList<const char*> texts);
    const QList<NuvQLabel*>& labels() const { return _labels; }
    QVBoxLayout* bubbleLayout() const { return _layout; }

private:
    QList<NuvQLabel*> _labels;
    NuvQLabel* _extraLabel;
    QVBoxLayout* _layout;
};

// The bubble: body and arrow centred under it.
class NuvToolTipWidget : public QWidget
{
    Q_OBJECT

public:
    NuvToolTipWidget(QList<const char*> texts, QWidget* parent, NuvQLabel* extraLabel, int maxWidth);

    void setLabelTranslator(const QObject* translator);
    void setToolTipTexts(QList<const char*> texts);
    NuvToolTipBubbleWidget* body() const { return _body; }

private:
    NuvToolTipBubbleWidget* _body;
};

// The help icon: hovering it opens the bubble above it.
class HelpIconWidget : public NuvQWidget
{
    Q_OBJECT

public:
    HelpIconWidget(QList<const char*> texts, QWidget* parent, NuvQLabel* extraLabel, int maxWidth);
    ~HelpIconWidget() override;

    void setupWidget() override;
    void displayTootip(bool show);
    void setName(const QString& name);
    void setLabelTranslator(const QObject* translator);
    void setToolTipTexts(QList<const char*> texts);

    QLabel* iconLabel() const { return _iconLabel; }
    WindowedDialog* popup() const { return _popup; }
    NuvToolTipWidget* bubble() const { return _bubble; }

    // The picture every help icon is drawn from.
    static NuvSvgImage& helpIcon();

protected:
    void enterEvent(QEnterEvent* event) override;

private:
    QLabel* _iconLabel = nullptr;
    WindowedDialog* _popup;
    NuvToolTipWidget* _bubble;
};

// A help icon for a block or page, its texts translated in the translator's
// class name.
class NuvHelpWidget : public NuvQWidget
{
    Q_OBJECT

public:
    NuvHelpWidget(QList<const char*> texts, QWidget* translator, NuvQLabel* extraLabel = nullptr,
                  int maxWidth = 300);

    void setupWidget() override;
    void setLabelTranslator(const QObject* translator);
    void setToolTipTexts(QList<const char*> texts);
    void setToolTipName(const QString& name);
    HelpIconWidget* helpIcon() const { return _helpIcon; }

private:
    HelpIconWidget* _helpIcon;
    int _maxWidth;
};

// A push button showing an SVG icon in its normal, disabled or hover colour.
class NuvIconButton : public QPushButton
{
    Q_OBJECT

public:
    NuvIconButton(QWidget* parent, NuvSvgImage image);
    NuvIconButton(QWidget* parent, NuvSvgImage image, const char* normalColour, const char* disabledColour,
                  const char* hoverColour);

    void setIconColor(const char* colour);
    const char* iconColor() const { return _normal; }
    void setColor(const char* colour) { _normal = colour; }
    const char* disableIconColor() const { return _disabled; }
    void setDisableIconColor(const char* colour) { _disabled = colour; }
    const char* hoverIconColor() const { return _hover; }
    void setHoverIconColor(const char* colour) { _hover = colour; }

    // The colour the icon was last drawn in.
    const char* shownColour() const { return _shown; }

private:
    void _watch();

    NuvSvgImage _image;
    const char* _normal;
    const char* _disabled;
    const char* _hover;
    const char* _shown = nullptr;
};

// Recolours the icon of the NuvIconButton it watches on hover and on enabled
// changes.
class ButtonHoverWatcher : public QObject
{
    Q_OBJECT

public:
    explicit ButtonHoverWatcher(QObject* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;
};
