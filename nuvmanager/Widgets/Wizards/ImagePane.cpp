#include "ImagePane.h"

#include "ImageModal.h"
#include "NuvTranslatedControls.h"

#include <nuvcommon/HelpTables.h>
#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/WindowedDialog.h>

#include <QBitmap>
#include <QBoxLayout>
#include <QDesktopServices>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QUrl>

namespace {

constexpr int kFixedHeight = 180;

// The text with a word joiner wherever the line breaking rules would break
// inside a word: between the kana of a Japanese word, which a caption broke
// before its last letter. The text then wraps between words, as it does in
// the languages that put spaces between them (where nothing is joined).
QString joinedWords(const QString& text)
{
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    QString joined;
    joined.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (at > 0) {
            lines.setPosition(at);
            words.setPosition(at);
            if (lines.isAtBoundary() && !words.isAtBoundary()) {
                joined += QChar(0x2060);
            }
        }
        joined += text.at(at);
    }
    return joined;
}

// The caption under the picture. It asks no more width than its longest
// word: the pane keeps its picture's width, and the caption takes the rest
// of the row beside the number and wraps within it (as wide as its whole
// text, a long caption widened its pane, and a row of panes sized to fit
// side by side no longer did). It wraps between words only.
class Caption : public NuvQLabel
{
public:
    Caption(QWidget* parent, const char* key, const char* context) : NuvQLabel(parent, key, context)
    {
        // The base class showed the text before this class was made.
        translateUi();
    }

    QSize sizeHint() const override { return minimumSizeHint(); }

    void translateUi() override
    {
        NuvQLabel::translateUi();
        setText(joinedWords(text()));
    }
};

// The picture at the pane's size; none while the page has not given one
// (a pane made before its picture, set later).
QPixmap fitted(const QPixmap& picture, QSize size)
{
    return picture.isNull() ? QPixmap() : picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

ImagePane::ImagePane(QWidget* parent, int number, const QPixmap& picture, bool withStatus, const char* text,
                     bool zoomable, bool hoverable)
    : QFrame(parent), _number(number), _picture(picture), _withStatus(withStatus), _zoomable(zoomable),
      _hoverable(hoverable)
{
    setupPane(text);
}

ImagePane::ImagePane(QWidget* parent, const QPixmap& picture, bool withStatus, const char* text,
                     bool zoomable, bool hoverable, ImagePaneUsage usage)
    : QFrame(parent), _picture(picture), _withStatus(withStatus), _zoomable(zoomable), _hoverable(hoverable),
      _usage(usage)
{
    setupPane(text);
}

ImagePane::ImagePane(QWidget* parent, int number, const QPixmap& picture, QSize size, bool withStatus,
                     const char* text, bool zoomable, bool hoverable)
    : QFrame(parent), _number(number), _picture(picture), _withStatus(withStatus), _zoomable(zoomable),
      _hoverable(hoverable), _size(size)
{
    setupPane(text);
}

ImagePane::ImagePane(QWidget* parent, const QPixmap& picture, QSize size, bool withStatus, const char* text,
                     bool zoomable, bool hoverable)
    : QFrame(parent), _picture(picture), _withStatus(withStatus), _zoomable(zoomable), _hoverable(hoverable),
      _size(size)
{
    setupPane(text);
}

void ImagePane::setupPane(const char* text)
{
    _hoverable = true;
    // A picture without height (none loaded) has no proportions to keep:
    // it takes the default size.
    if (_usage == FixedHeight && _picture.height() > 0) {
        _size = QSize(_picture.width() * kFixedHeight / _picture.height(), kFixedHeight);
    }

    _pictureLabel = new QLabel;
    _pictureLabel->setPixmap(addMaskToImage(fitted(_picture, _size), false));
    _pictureLabel->setAttribute(Qt::WA_TranslucentBackground);
    _pictureLabel->setMinimumSize(_size);
    auto* overPicture = new QHBoxLayout(_pictureLabel);

    _innerFrame = new QWidget(this);
    _innerFrame->setObjectName("DeviceItemWidgetTr");
    auto* pictureRow = new QHBoxLayout(_innerFrame);
    pictureRow->setContentsMargins(0, 0, 0, 0);
    pictureRow->addWidget(_pictureLabel, 0, Qt::AlignCenter);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(3, 3, 3, 3);
    main->setSizeConstraint(QLayout::SetFixedSize);
    main->addWidget(_innerFrame, 1);

    if (_withStatus) {
        _statusIcon = new CheckIcon(_pictureLabel);
        _statusIcon->setStatus(CheckIcon::Waiting);
        overPicture->addWidget(_statusIcon, 0, Qt::AlignTop | Qt::AlignLeft);
    }
    overPicture->addStretch();

    if (_zoomable) {
        auto* shadow = new QGraphicsDropShadowEffect;
        shadow->setOffset(0, 0);
        shadow->setBlurRadius(12);
        shadow->setColor(QColor(0, 0, 0, 50));
        // The effect ends on the zoom button: a widget holds one effect, and
        // handing it on takes it from the pane.
        setGraphicsEffect(shadow);
        _zoomButton = new QPushButton(_pictureLabel);
        _zoomButton->setObjectName("fullscreenButton");
        _zoomButton->setGraphicsEffect(shadow);
        overPicture->addWidget(_zoomButton, 0, Qt::AlignBottom | Qt::AlignRight);
        connect(_zoomButton, &QPushButton::clicked, this, &ImagePane::zoomImage);
    }

    if (text != nullptr && text[0] != '\0') {
        const char* context = parentWidget() != nullptr ? parentWidget()->metaObject()->className() : nullptr;
        // The number under the picture's rounded corner; the caption runs to
        // the picture's right edge (a margin there broke the small panes'
        // captions a letter early).
        auto* row = new QHBoxLayout;
        row->setContentsMargins(10, 0, 0, 0);
        row->setSpacing(0);
        if (_number != -1) {
            _numberLabel = new NuvQLabel(this,
                                         {{TranslationTuple::TranslatedKey, "%1 ."},
                                          {TranslationTuple::PlainText, QString::number(_number)}},
                                         context);
            _numberLabel->setObjectName("wizardStepPaneTextID");
            row->addWidget(_numberLabel, 0, Qt::AlignTop);
        }
        _textLabel = new Caption(this, text, context);
        _textLabel->setObjectName("DeviceItemWidgetNameBlueNUV");
        _textLabel->setProperty("currentlySelected", false);
        _textLabel->setWordWrap(true);
        _textLabel->setMaximumWidth(_size.width());
        _textLabel->setContentsMargins(2, 0, 0, 0);
        row->addWidget(_textLabel, 1);
        main->addLayout(row);
    }

    setObjectName(QString());
    repolish(this);

    _zoomDialog = new WindowedDialog(this, false, false, false, false);
    _zoomDialog->setWindowFlags(_zoomDialog->windowFlags() | Qt::Dialog);
    _zoomDialog->setModal(true);
    setZoomContent();
}

void ImagePane::setZoomContent()
{
    auto* content = new ImageModal(_zoomDialog, addMaskToImage(_picture, false));
    if (_zoomContent != nullptr) {
        _zoomDialog->removeWidget(_zoomContent);
        _zoomContent->deleteLater();
    }
    _zoomContent = content;
    _zoomDialog->addWidget(_zoomContent);
}

void ImagePane::repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

void ImagePane::setStatus(CheckIcon::CheckStatus status)
{
    if (_statusIcon != nullptr) {
        _statusIcon->setStatus(status);
    }
}

void ImagePane::setText(const char* key)
{
    if (_textLabel != nullptr) {
        _textLabel->setTextTR(key);
    }
}

void ImagePane::setPixmap(const QPixmap& picture, bool invert)
{
    if (!picture.isNull()) {
        _picture = picture;
    }
    _pictureLabel->setPixmap(addMaskToImage(fitted(_picture, _size), invert));
    _pictureLabel->setAlignment(Qt::AlignCenter);
    setZoomContent();
}

void ImagePane::setIsHoverable(bool hoverable)
{
    _hoverable = hoverable;
    setObjectName(hoverable ? QString() : QStringLiteral("DeviceItemWidget"));
    repolish(this);
}

void ImagePane::setSelected(bool selected)
{
    if (!_hoverable || !_selectable) {
        return;
    }
    setObjectName(selected ? QStringLiteral("DeviceItemWidget") : QString());
    repolish(this);
    // The texts take the hovered look on the pane's blue: in their own, the
    // caption kept its white background, a bar over the selected frame.
    if (_numberLabel != nullptr) {
        _numberLabel->setObjectName(selected ? "DeviceItemWidgetNameHover" : "wizardStepPaneTextID");
        repolish(_numberLabel);
    }
    if (_textLabel != nullptr) {
        _textLabel->setObjectName(selected ? "DeviceItemWidgetNameHover" : "DeviceItemWidgetNameBlueNUV");
        repolish(_textLabel);
    }
    _selected = selected;
}

void ImagePane::zoomImage()
{
    _zoomDialog->display();
}

QPixmap ImagePane::addMaskToImage(const QPixmap& picture, bool invert)
{
    if (picture.isNull()) {
        return picture;
    }
    QBitmap mask(picture.size());
    mask.fill(Qt::color0);
    {
        QPainter painter(&mask);
        painter.setBrush(Qt::color1);
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRect(QPoint(0, 0), picture.size()), 12, 12, Qt::AbsoluteSize);
    }
    QPixmap masked = picture;
    masked.setMask(mask);
    if (!invert) {
        return masked;
    }
    QImage image = masked.toImage().convertToFormat(QImage::Format_ARGB32);
    image.invertPixels(QImage::InvertRgb);
    return QPixmap::fromImage(image);
}

bool ImagePane::event(QEvent* event)
{
    if (_hoverable && !_selected) {
        const QEvent::Type type = event->type();
        if (type == QEvent::Enter || type == QEvent::Leave) {
            const bool enter = type == QEvent::Enter;
            if (_numberLabel != nullptr) {
                _numberLabel->setObjectName(enter ? "DeviceItemWidgetNameHover" : "wizardStepPaneTextID");
                repolish(_numberLabel);
            }
            if (_textLabel != nullptr) {
                _textLabel->setObjectName(enter ? "DeviceItemWidgetNameHover"
                                                : "DeviceItemWidgetNameBlueNUV");
                repolish(_textLabel);
            }
            _innerFrame->setObjectName(enter ? "DeviceItemWidgetTrHover" : "DeviceItemWidgetTr");
            repolish(_innerFrame);
            setObjectName(enter ? QStringLiteral("DeviceItemWidget") : QString());
            repolish(this);
        } else if (type == QEvent::MouseButtonPress &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            if (_zoomButton != nullptr) {
                emit _zoomButton->clicked(false);
            } else if (!linkId.isEmpty()) {
                const QString language = helpLanguage();
                QDesktopServices::openUrl(QUrl(QString::fromLatin1(kHelpBaseUrl) + linkId + language));
            }
        }
    }
    return QFrame::event(event);
}

void ImagePane::mousePressEvent(QMouseEvent* event)
{
    emit imagePaneSelected(this);
    QFrame::mousePressEvent(event);
}
