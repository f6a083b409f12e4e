#include "SuitePackage.h"

namespace {

bool isNameCharacter(char c, bool first)
{
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
        return true;
    }
    return !first && (c == '+' || c == '-' || c == '.');
}

} // namespace

QString packageNameFromField(const QByteArray& output)
{
    QByteArray name = output;
    if (name.endsWith('\n')) {
        name.chop(1);
    }
    if (name.size() < 2 || name.size() > kPackageNameLimit) {
        return {};
    }
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!isNameCharacter(name.at(i), i == 0)) {
            return {};
        }
    }
    return QString::fromLatin1(name);
}
