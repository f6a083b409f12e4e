#pragma once

#include <functional>

class NuvQPushButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The two areas of the firmware file steps: the file area (the instruction,
// a row of the read-only file line, Browse and Update, which starts
// disabled, then the duration) and the completion area (the completion and
// finish texts, hidden at first). GUI thread.
struct FirmwareFilePanel
{
    QWidget* fileArea = nullptr;
    QLabel* instruction = nullptr;
    QLineEdit* fileLine = nullptr;
    NuvQPushButton* browse = nullptr;
    QPushButton* update = nullptr;
    QLabel* duration = nullptr;
    QWidget* completionArea = nullptr;
    QLabel* completion = nullptr;
    QLabel* finish = nullptr;

    // Builds both areas as children of `parent` into `content`; `head`, when
    // given, adds its rows to the file area above the rest.
    static FirmwareFilePanel build(QWidget* parent, QVBoxLayout* content,
                                   const std::function<void(QWidget* area, QVBoxLayout* rows)>& head = {});
};
