#include "UpdaterStyle.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QString>

namespace {

QString readStyle(const char* path)
{
    QFile style(QString::fromLatin1(path));
    if (!style.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    return QString::fromLatin1(style.readAll());
}

} // namespace

void applyUpdaterStyle()
{
    QString sheet = readStyle(":/styles/popUpStyle.qss");
    if (QGuiApplication::layoutDirection() == Qt::RightToLeft) {
        sheet += readStyle(":/styles/updaterRightToLeft.qss");
    }
    qApp->setStyleSheet(sheet);
}
