// The parameter file's version scan and the extra-option records.
#include "ParameterFile.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace parameterfile;

// The scan does not stop at the first match: with "1.0", "" and "2.0" in that order it gives
// "2.0", while an element with an empty or absent version leaves the earlier value in place. An
// element of another name is passed over even when it carries a version, and a result with nothing
// found is the empty string.
TEST(ParameterFileVersion, TheLastNonEmptyVersionOfASettingsElementCounts)
{
    const struct
    {
        const char* xml;
        const char* version;
    } cases[] = {
        {"<settings version=\"9.6.0.10906\"><SpeedMode>FAST</SpeedMode></settings>", "9.6.0.10906"},
        {"<root><settings version=\"1.0\"/><settings version=\"\"/><settings version=\"2.0\"/></root>",
         "2.0"},
        {"<root><settings version=\"1.0\"/><settings/></root>", "1.0"},
        {"<other version=\"9.6.0.1\"/>", ""},
        {"<settings>", ""},
        {"", ""},
        // What comes before a malformed place still counts.
        {"<root><settings version=\"3.1.0.5\"/><<</root>", "3.1.0.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        EXPECT_EQ(settingsVersion(QByteArray(c.xml)), QString::fromLatin1(c.version));
    }
}

// The first three numbers must be equal and the fourth must be present but may differ: "9.6.0"
// fails for want of a fourth, and "9.6.0x.1" fails on the stray letter although its digits match.
TEST(ParameterFileVersion, OnlyTheBuildNumberMayDiffer)
{
    const struct
    {
        const char* file;
        bool same;
    } cases[] = {
        {"9.6.0.10906", true}, {"9.6.0.11000", true}, {"9.6.0", false},    {"9.5.2.10906", false},
        {"", false},           {"abc", false},        {"9.6.0x.1", false}, {"9.6.1.10906", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(sameRelease(QStringLiteral("9.6.0.10906"), QString::fromLatin1(c.file)), c.same);
    }
}

TEST(ParameterFileOptions, KeysAreCutAtACharacterBoundaryAndLongValuesLeftOut)
{
    // 127 two-byte characters are 254 bytes; one more does not fit.
    const QString e = QString(QChar(0xE9));
    // The limit is 255 bytes, a 256-byte field less its terminator. 128 characters need 256 bytes,
    // so the cut falls back to the last whole character, at 254.
    EXPECT_EQ(utf8Prefix(e.repeated(128)).size(), 254);
    EXPECT_EQ(QString::fromUtf8(utf8Prefix(e.repeated(128))), e.repeated(127));
    // A pair outside the basic plane is four bytes: 63 of them are 252.
    const QString pair = QString::fromUcs4(U"\U0001F5A8");
    // 255 bytes would end inside the 64th character, which takes bytes 253 to 256. Decoding the
    // prefix again shows that no partial sequence is left at its end.
    EXPECT_EQ(QString::fromUtf8(utf8Prefix(pair.repeated(70))), pair.repeated(63));

    QStringList skipped;
    const QMap<QString, QString> options = {
        {QStringLiteral("SpeedMode"), QStringLiteral("FAST")},
        {QStringLiteral("Varnish_FImagePath"),
         QStringLiteral("/p/") + QString(QLatin1Char('x')).repeated(300)},
        {e.repeated(200), QStringLiteral("v")},
    };
    // Keys and values are treated differently: the accented key of 400 bytes is shortened and its
    // option kept, while the 303-byte path drops its whole option and reports the key in
    // `skipped`.
    const std::vector<nuvsettings_option_s> records = toRecords(options, &skipped);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(skipped, QStringList{QStringLiteral("Varnish_FImagePath")});
    // In key order: "SpeedMode" before the accented key.
    EXPECT_STREQ(records[0].key, "SpeedMode");
    EXPECT_STREQ(records[0].value, "FAST");
    EXPECT_EQ(std::strlen(records[1].key), 254u);
    EXPECT_EQ(QString::fromUtf8(records[1].key), e.repeated(127));
}

TEST(ParameterFileOptions, RecordsReadBackUpToTheirTerminatorOrTheirEnd)
{
    nuvsettings_option_s records[2]{};
    std::strcpy(records[0].key, "CardOutputSide");
    std::strcpy(records[0].value, "2");
    // Both fields are filled to the last byte, without a terminator. The reader has to stop at the
    // field's size, here 256 characters; a search for the zero byte alone would run past the
    // field.
    std::memset(records[1].key, 'k', sizeof records[1].key);
    std::memset(records[1].value, 'v', sizeof records[1].value);
    const QMap<QString, QString> options = fromRecords(records, 2);
    ASSERT_EQ(options.size(), 2);
    EXPECT_EQ(options.value(QStringLiteral("CardOutputSide")), QStringLiteral("2"));
    EXPECT_EQ(options.value(QString(QLatin1Char('k')).repeated(256)),
              QString(QLatin1Char('v')).repeated(256));
    // A null array gives an empty map whatever the count says.
    EXPECT_TRUE(fromRecords(nullptr, 3).isEmpty());
}

} // namespace
