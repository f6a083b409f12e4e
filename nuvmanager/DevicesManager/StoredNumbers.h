#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace storednumbers {

// Longest list a stored parameter set holds (a lamination set: mode and four values).
constexpr int kMaxCount = 5;

// The first `count` (1 to kMaxCount) numbers of a stored parameter set, the
// parts of `text` between the commas, each as QString::toInt reads it in base
// 10: a part that is no number or lies outside int gives 0, a missing part 0;
// further parts are ignored. Always `count` numbers; a count outside the
// range gives none.
QList<int> parse(QStringView text, int count);

// The numbers in decimal joined by ",", as a parameter set is stored.
QString format(const QList<int>& numbers);

} // namespace storednumbers
