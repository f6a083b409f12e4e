#pragma once

#include <nuvcommon/NuvQWidget.h>

class NuvIconButton;
class NuvQLabel;
class NuvQPushButton;
class NuvSvgImage;
class TutorialStep;

// The panel of a tour's step: a title (first and last onboarding steps), the
// step's text, the step counter, Next and a close button. Next and close go
// to the tutorial manager. GUI thread.
class TutorialMessageWidget : public NuvQWidget
{
    Q_OBJECT

public:
    explicit TutorialMessageWidget(QWidget* parent);

    // Shows `step` of a running list of `total` steps; the onboarding tour's
    // welcome step is not counted.
    void updateStep(const TutorialStep* step, int total, bool onboarding);
    void updateWidth(int width);

    static NuvSvgImage& closeIcon();

    NuvQLabel* textLabel() const { return _text; }
    NuvQLabel* titleLabel() const { return _title; }
    NuvQLabel* stepLabel() const { return _step; }
    NuvQPushButton* nextButton() const { return _next; }
    NuvIconButton* closeButton() const { return _close; }
    NuvQWidget* panel() const { return _panel; }

private:
    NuvQLabel* _text = nullptr;
    NuvQLabel* _title = nullptr;
    NuvQPushButton* _next = nullptr;
    NuvIconButton* _close = nullptr;
    NuvQWidget* _panel = nullptr;
    NuvQLabel* _step = nullptr;
};
