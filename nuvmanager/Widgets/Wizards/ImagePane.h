#pragma once

#include "CheckIcon.h"

#include <QFrame>
#include <QPixmap>
#include <QSize>
#include <QString>

class ImageModal;
class NuvQLabel;
class QLabel;
class QPushButton;
class WindowedDialog;

// The picture tile of the wizard steps and pages: a picture with rounded
// corners, an optional step number and text under it (as wide as the
// picture, wrapped between words; a Japanese text carries word joiners
// between the letters of its words), an optional status
// icon over its top-left corner and zoom button over its bottom-right one,
// hover and selected looks, and a press that zooms the picture in a modal
// dialog or opens the pane's help link. Texts are translation keys of the
// parent's class, not copied (pass literals). GUI thread.
class ImagePane : public QFrame
{
    Q_OBJECT

public:
    // The picture size of a pane given none.
    static constexpr QSize kDefaultSize{280, 210};
    // The picture size of the steps of a page that shows three or more side
    // by side: three such panes fit in one row of the narrowest wizard page
    // (the manager's window at its minimum width), their texts under them;
    // and of a page that stacks two rows of a pane beside its text: both
    // rows fit its height (the window at its minimum height) above the
    // page's message.
    static constexpr QSize kRowOfThreeSize{228, 171};
    // The picture size of the steps of a page that shows four or more, in
    // two rows of up to three: both rows, their texts on up to four lines,
    // fit the height of a page without message (the window at its minimum
    // height).
    static constexpr QSize kTwoRowsOfStepsSize{212, 159};

    enum ImagePaneUsage : int
    {
        // The size given, or 280 x 210.
        DefaultSize = 0,
        // 180 high, the width in the picture's proportions (the default size
        // for a picture without height).
        FixedHeight = 1,
    };

    ImagePane(QWidget* parent, int number, const QPixmap& picture, bool withStatus, const char* text,
              bool zoomable, bool hoverable);
    ImagePane(QWidget* parent, const QPixmap& picture, bool withStatus, const char* text, bool zoomable,
              bool hoverable, ImagePaneUsage usage = DefaultSize);
    ImagePane(QWidget* parent, int number, const QPixmap& picture, QSize size, bool withStatus,
              const char* text, bool zoomable, bool hoverable);
    ImagePane(QWidget* parent, const QPixmap& picture, QSize size, bool withStatus, const char* text,
              bool zoomable, bool hoverable);

    // Nothing on a pane without status icon.
    void setStatus(CheckIcon::CheckStatus status);
    // Nothing on a pane without text label.
    void setText(const char* key);
    // A null picture keeps the stored one.
    void setPixmap(const QPixmap& picture, bool invert);
    void setIsHoverable(bool hoverable);
    void setIsSelectable(bool selectable) { _selectable = selectable; }
    void setSelected(bool selected);

    // The picture masked to a rounded rectangle (radius 12), colours
    // inverted (alpha kept) when asked.
    static QPixmap addMaskToImage(const QPixmap& picture, bool invert);

    bool isHoverable() const { return _hoverable; }
    bool isSelected() const { return _selected; }
    QSize pictureSize() const { return _size; }
    CheckIcon* statusIcon() const { return _statusIcon; }
    QLabel* pictureLabel() const { return _pictureLabel; }
    NuvQLabel* numberLabel() const { return _numberLabel; }
    NuvQLabel* textLabel() const { return _textLabel; }
    QPushButton* zoomButton() const { return _zoomButton; }
    WindowedDialog* zoomDialog() const { return _zoomDialog; }
    ImageModal* zoomContent() const { return _zoomContent; }

    // The help-link identifier a press opens (base address, the identifier,
    // the language code); empty: none.
    QString linkId;

signals:
    void imagePaneSelected(ImagePane* pane);

public slots:
    void zoomImage();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void setupPane(const char* text);
    void repolish(QWidget* widget);
    void setZoomContent();

    CheckIcon* _statusIcon = nullptr;
    int _number = -1;
    QWidget* _innerFrame = nullptr;
    QLabel* _pictureLabel = nullptr;
    NuvQLabel* _numberLabel = nullptr;
    NuvQLabel* _textLabel = nullptr;
    QPushButton* _zoomButton = nullptr;
    WindowedDialog* _zoomDialog = nullptr;
    ImageModal* _zoomContent = nullptr;
    QPixmap _picture;
    bool _withStatus;
    bool _zoomable;
    bool _hoverable;
    bool _selectable = false;
    bool _selected = false;
    QSize _size = kDefaultSize;
    ImagePaneUsage _usage = DefaultSize;
};
