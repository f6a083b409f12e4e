#pragma once

#include "EmptyModalWithBtns.h"

// Says that no more custom colour configurations can be created; only the
// cancel button shows, and Return closes it too. GUI thread.
class MaxCustomPresetModal : public EmptyModalWithBtns
{
    Q_OBJECT

public:
    MaxCustomPresetModal(WindowedDialog* container, QWidget* parent,
                         Qt::WindowFlags flags = Qt::WindowFlags());

    void setupWidget() override;

public slots:
    void actionClicked() override;
    void cancelClicked() override;
};
