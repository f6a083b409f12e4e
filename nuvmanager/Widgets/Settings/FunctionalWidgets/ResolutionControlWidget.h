#pragma once

#include <nuvcommon/NuvQWidget.h>

class NuvQLabel;
class NuvQPushButton;
class QLabel;

// The content of the dialog that asks, before the ribbon-data masking is
// switched on at another resolution, to let the resolution change to
// 300 dpi: a warning icon, the title, the explanation, "Cancel" and
// "Continue". GUI thread.
class ResolutionControlWidget : public NuvQWidget
{
    Q_OBJECT

public:
    explicit ResolutionControlWidget(QWidget* parent);

    void setupWidget() override;

    QLabel* iconLabel() const { return _iconLabel; }
    NuvQLabel* titleLabel() const { return _titleLabel; }
    NuvQLabel* textLabel() const { return _textLabel; }
    NuvQPushButton* cancelButton() const { return _cancelButton; }
    NuvQPushButton* continueButton() const { return _continueButton; }

signals:
    void continueClicked();
    void cancelClicked();

private:
    QLabel* _iconLabel = nullptr;
    NuvQLabel* _titleLabel = nullptr;
    NuvQLabel* _textLabel = nullptr;
    NuvQPushButton* _cancelButton = nullptr;
    NuvQPushButton* _continueButton = nullptr;
};
