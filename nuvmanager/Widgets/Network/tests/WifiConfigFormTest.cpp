// The Wi-Fi form's entry rules and the configuration its choices make.

#include "WifiConfigForm.h"

#include <gtest/gtest.h>

using namespace wifiform;

namespace {

// One text put to both rules; name is just the trace label. The two expectations are separate
// columns because the rules differ: a single "a" is too short for a key yet is a valid SSID, while
// a semicolon fails both.
struct EntryCase
{
    const char* name;
    QString text;
    bool key;      // passes the key rule
    bool nonEmpty; // passes the SSID rule
};

QString repeated(char c, int count)
{
    return QString(count, QLatin1Char(c));
}

} // namespace

// Keys, passphrases and EAP texts: 8 to 63 printable ASCII characters; an
// SSID typed by hand: at least one character. Neither takes what would cut a
// "Pwifi;..." command short.
TEST(WifiConfigForm, EntryRules)
{
    // Lengths come in pairs around each limit (7 and 8, 63 and 64), and the rows with a bad
    // character are 8 or 9 characters long, so the character alone decides. Some texts are joined
    // from two pieces because a \x escape takes in every hex digit that follows: written in one
    // literal, "\x1befgh" would swallow the e and the f.
    const EntryCase cases[] = {
        {"empty", QString(), false, false},
        {"one character", QStringLiteral("a"), false, true},
        {"7 characters", repeated('k', 7), false, true},
        {"8 characters", repeated('k', 8), true, true},
        {"63 characters", repeated('k', 63), true, true},
        {"64 characters", repeated('k', 64), false, true},
        {"blank and tilde, the ends of the range", QStringLiteral(" abcdef~"), true, true},
        {"every other printable character", QStringLiteral("!\"#$%&'()*+,-./0123456789:<=>?@[\\]^_`{|}"),
         true, true},
        {"semicolon", QStringLiteral("abcd;efgh"), false, false},
        {"carriage return", QStringLiteral("abcd\refgh"), false, false},
        {"line feed", QStringLiteral("abcd\nefgh"), false, false},
        {"escape", QStringLiteral("abcd\x1b") + QStringLiteral("efgh"), false, false},
        {"NUL", QStringLiteral("abcd") + QChar(0) + QStringLiteral("efgh"), false, false},
        {"tab, below the range", QStringLiteral("abcd\tefgh"), false, true},
        {"DEL, above the range", QStringLiteral("abcd") + QChar(0x7F) + QStringLiteral("efgh"), false, true},
        {"accented letter", QStringLiteral("abcd\u00e9fgh"), false, true},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The last argument, the text to compare with, stays empty: a row that passes shows that
        // MatchesRule does not depend on it.
        EXPECT_EQ(accepts(MatchesRule, c.text, keyRule(), {}), c.key);
        EXPECT_EQ(accepts(MatchesRule, c.text, nonEmptyRule(), {}), c.nonEmpty);
    }
}

// EqualsText compares exactly, case included. A type that is neither of the two known ones must
// refuse the text, whatever else is given.
TEST(WifiConfigForm, ComparisonAndUnknownValidationType)
{
    EXPECT_TRUE(accepts(EqualsText, QStringLiteral("Secret12"), {}, QStringLiteral("Secret12")));
    EXPECT_FALSE(accepts(EqualsText, QStringLiteral("secret12"), {}, QStringLiteral("Secret12")));
    // With no rule passed and both texts empty the comparison holds, so EqualsText by itself does
    // not demand an entry.
    EXPECT_TRUE(accepts(EqualsText, QString(), {}, QString()));
    // The text meets the key rule and also equals the comparison text, so either known type would
    // accept it; the type number is the one possible cause of the refusal.
    EXPECT_FALSE(accepts(2, repeated('k', 8), keyRule(), repeated('k', 8)));
    EXPECT_FALSE(accepts(-1, repeated('k', 8), keyRule(), repeated('k', 8)));
}

namespace {

// One comma-separated row of the list with what must be read from it. needsKey and keyCarried are
// apart on purpose: the ad hoc WPA2 row does not need a key by needsKey, yet its configuration
// carries the one given.
struct StandardCase
{
    const char* row;
    bool needsKey;
    bool adHoc;
    int security;
    int channel;
    int mode;
    bool keyCarried;
};

} // namespace

// A network of the printer's list: its mode, channel and security, the key
// only where the security takes one.
TEST(WifiConfigForm, StandardConfiguration)
{
    // The fields used are the first (SSID), second (mode), fourth (security) and fifth (channel):
    // "Office,AP,x,WPA2,6" gives Office, AccessPoint, Wpa2PskAes and channel 6. A word that is not
    // recognised gives 0 for its own field and leaves the others alone, and case matters: "ap" and
    // "wpa2" both give 0 while channel 6 survives. A channel must be a plain decimal number, so
    // "six" and "0x6" give 0.
    const StandardCase cases[] = {
        {"Office,AP,x,WPA2,6", true, false, Wpa2PskAes, 6, AccessPoint, true},
        {"Office,AP,x,WPA,11", true, false, WpaPskTkip, 11, AccessPoint, true},
        {"Lab,ADHOC,x,NONE,1", false, true, NoSecurity, 1, AdHoc, false},
        {"Lab,ADHOC,x,WPA2,3", false, true, Wpa2PskAes, 3, AdHoc, true},
        {"Open,AP,x,NONE,13", false, false, NoSecurity, 13, AccessPoint, false},
        {"Old,AP,x,WEP,4", false, false, 0, 4, AccessPoint, false},
        {"Odd,MESH,x,NONE,4", false, false, NoSecurity, 4, 0, false},
        {"NoChannel,AP,x,NONE,six", false, false, NoSecurity, 0, AccessPoint, false},
        {"Hex,AP,x,NONE,0x6", false, false, NoSecurity, 0, AccessPoint, false},
        {"Lower,ap,x,wpa2,6", false, false, 0, 6, 0, false},
    };
    // Eight characters, the shortest valid key. It is passed for every row, so an empty key in the
    // result comes from the security field and not from the input.
    const QString key = QStringLiteral("K3y-of-8");
    for (const StandardCase& c : cases) {
        SCOPED_TRACE(c.row);
        const QStringList row = QString::fromLatin1(c.row).split(QLatin1Char(','));
        EXPECT_EQ(needsKey(row), c.needsKey);
        EXPECT_EQ(isAdHoc(row), c.adHoc);
        const Configuration configuration = standardConfiguration(row, key);
        EXPECT_EQ(configuration.ssid, row.first());
        EXPECT_EQ(configuration.security, c.security);
        EXPECT_EQ(configuration.channel, c.channel);
        EXPECT_EQ(configuration.mode, c.mode);
        // Qt treats a null and an empty QString as equal, so either passes where no key is
        // carried.
        EXPECT_EQ(configuration.key, c.keyCarried ? key : QString());
        EXPECT_TRUE(configuration.eapUser.isEmpty());
        EXPECT_TRUE(configuration.eapPassword.isEmpty());
    }
}

namespace {

// modeIndex and securityIndex are entry positions in the form's selections; mode and security are
// the values they must turn into. The two flags tell which of the texts passed in may reach the
// configuration.
struct AdvancedCase
{
    int modeIndex;
    const char* channel;
    int securityIndex;
    int mode;
    int channelNumber;
    int security;
    bool passphraseCarried;
    bool eapCarried;
};

} // namespace

TEST(WifiConfigForm, AdvancedConfiguration)
{
    // Each security entry appears once: entry 0 carries no secret, 1 and 2 the passphrase, 3 and 4
    // the EAP user and password. Reordering the entries of the form without its mapping shows up
    // here.
    const AdvancedCase cases[] = {
        {0, "1", 0, AdHoc, 1, NoSecurity, false, false},
        {0, "7", 1, AdHoc, 7, WpaPskTkip, true, false},
        {1, "13", 2, AccessPoint, 13, Wpa2PskAes, true, false},
        {1, "11", 3, AccessPoint, 11, WpaTkipEnterprise, false, true},
        {1, "6", 4, AccessPoint, 6, Wpa2AesEnterprise, false, true},
    };
    for (const AdvancedCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode entry " << c.modeIndex << ", security entry " << c.securityIndex);
        // All three secrets are passed in every case, so the checks below also prove that those
        // not belonging to the chosen security are dropped.
        const Configuration configuration = advancedConfiguration(
            c.modeIndex, QString::fromLatin1(c.channel), QStringLiteral("Corp"), c.securityIndex,
            QStringLiteral("passphrase1"), QStringLiteral("DOMAIN/user"), QStringLiteral("password1"));
        EXPECT_EQ(configuration.ssid, QStringLiteral("Corp"));
        EXPECT_EQ(configuration.mode, c.mode);
        EXPECT_EQ(configuration.channel, c.channelNumber);
        EXPECT_EQ(configuration.security, c.security);
        EXPECT_EQ(configuration.key, c.passphraseCarried ? QStringLiteral("passphrase1") : QString());
        EXPECT_EQ(configuration.eapUser, c.eapCarried ? QStringLiteral("DOMAIN/user") : QString());
        EXPECT_EQ(configuration.eapPassword, c.eapCarried ? QStringLiteral("password1") : QString());
    }
}
