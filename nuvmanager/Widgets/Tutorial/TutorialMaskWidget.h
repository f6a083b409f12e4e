#pragma once

#include "OverlayWidget.h"
#include "TutorialStep.h"

#include <QImage>
#include <QPainter>

class NuvQWidget;

// The dimmed, blurred cover of a window during a tour, with rounded holes
// (a round one for the user-preferences button) around the widgets the
// tutorial manager names for its mask id. While active it takes every mouse
// event over the window and hands hovering and clicks on a hole to the
// widget under it; inactive, it is hidden and lets the mouse through. The
// mouse events of its registered message widget come to it too, their
// positions taken into the covered window's coordinates. GUI thread.
class TutorialMaskWidget : public OverlayWidget
{
    Q_OBJECT

public:
    static constexpr int kDefaultContrast = 80;
    static constexpr double kBlurRadius = 3.0;
    static constexpr int kCornerRadius = 10;
    static constexpr int kBorderWidth = 3;
    static constexpr const char* kBorderColour = "#2D4999";

    // A modal dialog as parent is made non-modal while the mask exists.
    TutorialMaskWidget(OverlayMaskID::ID id, QWidget* parent);
    ~TutorialMaskWidget() override;

    OverlayMaskID::ID maskId() const { return _maskId; }
    void setMaskActive(bool active);
    bool isMaskActive() const { return _active; }
    int contrast() const { return _contrast; }
    void setContrast(int contrast) { _contrast = contrast; }
    void registerMessageWidgetFilter(NuvQWidget* widget);
    NuvQWidget* messageWidget() const { return _messageWidget; }
    const QImage& maskImage() const { return _image; }

    static QImage paintBlurEffect(const QImage& image, double radius);
    void paintHighlightCircle(QPainter& painter, QRect rect);
    void paintHighLightRect(QPainter& painter, QRect rect);
    void paintHighLightCircleBorder(QRect rect);
    void paintHighLightRectBorder(QRect rect);

    void onRaise() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPainter::CompositionMode _finalMode = QPainter::CompositionMode_SourceIn;
    QPainter::CompositionMode _holeMode = QPainter::CompositionMode_SourceIn;
    QImage _image;
    bool _active = false;
    int _contrast = kDefaultContrast;
    NuvQWidget* _messageWidget = nullptr;
    OverlayMaskID::ID _maskId;
    bool _parentWasModal = false;
};
