/*
 * Turns a check status into a small picture with a shadow behind it. The status value indexes a
 * table of resource paths, the chosen picture is scaled to one fixed size for the single label,
 * and setStatus ends by calling setShadow with the same value, so icon and shadow agree.
 */
#include "CheckIcon.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace {

constexpr int kIconSize = 24;

const char* iconOf(int status)
{
    // The order must follow the CheckStatus values, since the status is the index: Waiting, 7,
    // takes the eighth entry, the neutral circle. A status added to the enum needs its entry at
    // the same position.
    static const char* const kIcons[] = {
        ":/icons/redCross.png",      ":/icons/statusOffline.png",  ":/icons/greenTick.png",
        ":/icons/statusWarning.png", ":/icons/greenTick.png",      ":/icons/redCross.png",
        ":/icons/redError.png",      ":/icons/neutral_circle.png",
    };
    return status >= 0 && status < int(std::size(kIcons)) ? kIcons[status] : nullptr;
}

QPixmap iconPixmap(const char* path)
{
    // The aspect ratio is ignored so that the result is exactly 24 by 24 even for a picture that
    // is not square.
    return QPixmap::fromImage(
        QImage(QString::fromLatin1(path))
            .scaled(kIconSize, kIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

CheckIcon::CheckIcon(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _label = new QLabel(this);
    layout->addWidget(_label);
}

void CheckIcon::setChecked(bool checked)
{
    _label->setPixmap(iconPixmap(checked ? ":/icons/greenTick.png" : ":/icons/statusOffline.png"));
}

void CheckIcon::setStatus(CheckStatus status)
{
    const char* icon = iconOf(status);
    _label->setPixmap(icon != nullptr ? iconPixmap(icon) : QPixmap());
    _label->setAttribute(Qt::WA_TranslucentBackground);
    _label->setStyleSheet("background: transparent;");
    setShadow(status);
}

void CheckIcon::setShadow(CheckStatus status)
{
    auto* shadow = new QGraphicsDropShadowEffect;
    shadow->setOffset(0, 8);
    shadow->setBlurRadius(12);
    const bool green = status == Online || status == Ok;
    shadow->setColor(green ? QColor(0, 216, 140, 60) : QColor(0, 0, 0, 80));
    // setGraphicsEffect deletes the previous effect.
    setGraphicsEffect(shadow);
}
