/*
 * Turns the entries of the Wi-Fi form into checked text and a filled Configuration, keeping no
 * state beyond two shared patterns. Typed text is tested by accepts; reported rows are read
 * through fieldOf, so a short row acts like one with empty fields. The two configuration builders
 * do not validate, so callers check the texts first.
 */
#include "WifiConfigForm.h"

#include <QRegularExpressionValidator>

namespace wifiform {

const QRegularExpression& keyRule()
{
    // The two ranges leave out U+003B, the ';' that separates command fields. Built on the first
    // call, so the returned reference stays valid afterwards.
    static const QRegularExpression rule(QStringLiteral("[\\x{20}-\\x{3A}\\x{3C}-\\x{7E}]{8,63}"));
    return rule;
}

const QRegularExpression& nonEmptyRule()
{
    static const QRegularExpression rule(QStringLiteral("[^;\\r\\n\\x{1B}\\x{0}]{1,}"));
    return rule;
}

bool accepts(int type, const QString& text, const QRegularExpression& rule, const QString& reference)
{
    if (type == MatchesRule) {
        // The validator anchors the pattern, which has no anchors itself. A seven-character key is
        // only Intermediate under keyRule and so fails here.
        QRegularExpressionValidator validator(rule);
        QString copy = text;
        int position = 0;
        return validator.validate(copy, position) == QValidator::Acceptable;
    }
    if (type == EqualsText) {
        return text == reference;
    }
    return false;
}

QString fieldOf(const QStringList& row, int field)
{
    // Only the upper bound is checked, so field must not be negative.
    return field < row.size() ? row.at(field) : QString();
}

bool isAdHoc(const QStringList& row)
{
    return fieldOf(row, kModeField) == QLatin1String("ADHOC");
}

bool needsKey(const QStringList& row)
{
    const QString security = fieldOf(row, kSecurityField);
    return fieldOf(row, kModeField) == QLatin1String("AP") &&
           (security == QLatin1String("WPA") || security == QLatin1String("WPA2"));
}

Configuration standardConfiguration(const QStringList& row, const QString& key)
{
    Configuration configuration;
    configuration.ssid = fieldOf(row, kSsidField);
    const QString mode = fieldOf(row, kModeField);
    if (mode == QLatin1String("ADHOC")) {
        configuration.mode = AdHoc;
    } else if (mode == QLatin1String("AP")) {
        configuration.mode = AccessPoint;
    }
    bool isNumber = false;
    const int channel = fieldOf(row, kChannelField).toInt(&isNumber, 10);
    // "6" gives 6, while "" or "auto" gives 0.
    configuration.channel = isNumber ? channel : 0;
    const QString security = fieldOf(row, kSecurityField);
    if (security == QLatin1String("WPA")) {
        configuration.security = WpaPskTkip;
        configuration.key = key;
    } else if (security == QLatin1String("WPA2")) {
        configuration.security = Wpa2PskAes;
        configuration.key = key;
    } else if (security == QLatin1String("NONE")) {
        configuration.security = NoSecurity;
    }
    return configuration;
}

Configuration advancedConfiguration(int modeIndex, const QString& channel, const QString& ssid,
                                    int securityIndex, const QString& passphrase, const QString& eapUser,
                                    const QString& eapPassword)
{
    Configuration configuration;
    // Any index but 0 means access point, including the -1 of a list without a selection.
    configuration.mode = modeIndex == 0 ? AdHoc : AccessPoint;
    configuration.channel = channel.toInt(nullptr, 10);
    configuration.ssid = ssid;
    switch (securityIndex) {
    case 1:
        configuration.security = WpaPskTkip;
        configuration.key = passphrase;
        break;
    case 2:
        configuration.security = Wpa2PskAes;
        configuration.key = passphrase;
        break;
    case 3:
    // Enterprise security takes the login and password and drops the passphrase: index 4 gives 106
    // with key left empty.
    case 4:
        configuration.security = securityIndex == 3 ? WpaTkipEnterprise : Wpa2AesEnterprise;
        configuration.eapUser = eapUser;
        configuration.eapPassword = eapPassword;
        break;
    // Index 0 and any unknown index end here, and typed secrets are not copied.
    default:
        configuration.security = NoSecurity;
        break;
    }
    return configuration;
}

} // namespace wifiform
