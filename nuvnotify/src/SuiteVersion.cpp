#include "SuiteVersion.h"

#include <nuvcore/SuiteVersion.h>

#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

std::uint32_t partOf(const QStringList& parts, qsizetype index)
{
    if (index >= parts.size()) {
        return 0;
    }
    const QByteArray text = parts.at(index).toLocal8Bit();
    return static_cast<std::uint32_t>(std::strtol(text.constData(), nullptr, 0));
}

std::pair<std::uint32_t, std::uint32_t> pairsOf(const QString& version)
{
    const QStringList parts = version.split('.');
    return {partOf(parts, 0) * 65536U + partOf(parts, 1), partOf(parts, 2) * 65536U + partOf(parts, 3)};
}

} // namespace

QString SuiteVersion::buildText()
{
    return QString::fromLatin1(nuvcore::suite::kFullVersion);
}

bool SuiteVersion::isNewer(const QString& offered, const QString& build)
{
    const auto offer = pairsOf(offered);
    const auto current = pairsOf(build);
    return offer.first > current.first || (offer.first == current.first && offer.second > current.second);
}
