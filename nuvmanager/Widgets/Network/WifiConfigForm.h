#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The rules of the Wi-Fi configuration form and the configuration its
// choices make, without widgets. Every text the form hands on ends up
// between the ';' of a "Pwifi;..." printer command, so none of the rules
// accepts ';', CR, LF, ESC or NUL.
namespace wifiform {

// The kinds of check of one entry.
enum ValidationType : int
{
    MatchesRule = 0, // the whole entry matches a regular expression
    EqualsText = 1,  // the entry equals a reference text, letter case included
};

// Security codes of the printer's Wi-Fi configuration.
enum Security : int
{
    NoSecurity = 0,
    WpaPskTkip = 3,
    Wpa2PskAes = 4,
    WpaTkipEnterprise = 105,
    Wpa2AesEnterprise = 106,
};

// Mode codes.
enum Mode : int
{
    AdHoc = 1,
    AccessPoint = 2,
};

// Fields of a reported network row (see WifiNetworks.h).
inline constexpr int kSsidField = 0;
inline constexpr int kModeField = 1;
inline constexpr int kSecurityField = 3;
inline constexpr int kChannelField = 4;

// A WPA key, passphrase, EAP login or password: 8 to 63 printable ASCII
// characters (U+0020 to U+007E) other than ';'.
const QRegularExpression& keyRule();
// An SSID typed by hand: at least one character, none of ';', CR, LF, ESC,
// NUL.
const QRegularExpression& nonEmptyRule();

// Whether `text` passes the check: type MatchesRule against `rule`,
// EqualsText against `reference`; any other type fails.
bool accepts(int type, const QString& text, const QRegularExpression& rule, const QString& reference);

// A reported network's mode and security fields (empty when the row is too
// short).
QString fieldOf(const QStringList& row, int field);
bool isAdHoc(const QStringList& row);
// An access point secured with "WPA" or "WPA2": the form asks for its key.
bool needsKey(const QStringList& row);

// What the configure command carries. A value the form does not set keeps
// the start value (0, empty).
struct Configuration
{
    int security = 0;
    int channel = 0;
    int mode = 0;
    QString ssid;
    QString key;
    QString eapUser;
    QString eapPassword;
};

// The standard form: a network of the printer's list and, for a secured
// access point, the key typed for it. The mode "ADHOC" is 1, "AP" 2, any
// other text leaves 0; the channel is the fifth field (0 when it is not a
// decimal number); "WPA" is 3 with the key, "WPA2" 4 with the key, "NONE"
// 0, any other text leaves 0 without a key.
Configuration standardConfiguration(const QStringList& row, const QString& key);

// The advanced form: the entry indexes of the mode list (0 ad hoc, 1 access
// point) and of the security list ("None", "WPA-PSK [TKIP]",
// "WPA2-PSK [AES]", "WPA-TKIP Enterprise (RADIUS)",
// "WPA2-AES Enterprise (RADIUS)"), the channel list's text and the fields.
Configuration advancedConfiguration(int modeIndex, const QString& channel, const QString& ssid,
                                    int securityIndex, const QString& passphrase, const QString& eapUser,
                                    const QString& eapPassword);

} // namespace wifiform
