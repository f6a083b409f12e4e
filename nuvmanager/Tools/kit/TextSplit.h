#pragma once

#include <QString>
#include <QStringList>

// Splits a printer text into lines of at most 50 characters, never inside a surrogate pair.
QStringList splitText50(const QString& text);
