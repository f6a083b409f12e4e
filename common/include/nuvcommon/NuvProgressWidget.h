#pragma once

#include <nuvcommon/NuvQWidget.h>

class NuvRadialProgress;
class QLabel;
class QPushButton;

// The progress panel of the desktop programs: a 56 x 56 ring above a wait
// text and, on request, a Cancel button. Its owner puts it into a
// WindowedDialog and drives a finite ring through the signal setValue.
// GUI thread.
class NuvProgressWidget : public NuvQWidget
{
    Q_OBJECT

public:
    // The second argument and the parent are not used: the panel gets its
    // parent from the dialog it is put into.
    NuvProgressWidget(bool infinite, int minimum, int maximum, bool withCancel, QWidget* parent = nullptr);
    ~NuvProgressWidget() override;

    // Replaces the wait text and translates it; null changes nothing. The
    // text is not copied: it must outlive the panel (pass literals).
    void setWaitText(const char* text);

    NuvRadialProgress* radialProgress() const { return _radialProgress; }

    void translateUi() override;

signals:
    // Passed on to a finite ring.
    void setValue(int value);
    // The Cancel button was clicked.
    void close();

private:
    NuvRadialProgress* _radialProgress = nullptr;
    QLabel* _waitLabel = nullptr;
    QPushButton* _cancelButton = nullptr;
    const char* _waitText = "Processing in progress, please wait.";
};
