#pragma once

#include <nuvcommon/NuvQWidget.h>

#include <QPixmap>

class NuvQLabel;
class QLabel;
class QPushButton;
class WindowedDialog;

// The content of a picture pane's zoom dialog: "Preview", a close button
// and the picture at full size. The close button closes `dialog`. GUI
// thread.
class ImageModal : public NuvQWidget
{
    Q_OBJECT

public:
    ImageModal(WindowedDialog* dialog, QPixmap picture);

    QPushButton* closeButton() const { return _closeButton; }
    QLabel* pictureLabel() const { return _pictureLabel; }

private:
    NuvQLabel* _titleLabel = nullptr;
    QPushButton* _closeButton = nullptr;
    QLabel* _pictureLabel = nullptr;
};
