#include <nuvcommon/FontManager.h>
#include <nuvcommon/PathManager.h>

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRawFont>
#include <QResource>

#include <gtest/gtest.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/TestRoot.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Each font path in its order, the family and weight its file gives, and
// characters of its scripts; a null family: no file at that path (Poppins is not
// packaged, the CJK collections have no semi-bold weight).
struct FontRow
{
    const char* path;
    const char* family;
    int weight;
    std::vector<char32_t> characters;
};

// Every face but the Arabic one also writes Latin text.
const char32_t kLatin[] = {U'A', U'z', U'\u00e9'};

// The weight class of the font's OS/2 table, the one the font database
// reads (QRawFont tells bold from regular only).
int weightClass(const QRawFont& font)
{
    const QByteArray os2 = font.fontTable("OS/2");
    if (os2.size() < 6) {
        return -1;
    }
    return (static_cast<unsigned char>(os2[4]) << 8) | static_cast<unsigned char>(os2[5]);
}

const FontRow kFonts[] = {
    {":/fonts/NotoSans/NotoSans-Bold.ttf", "Noto Sans", 700, {}},
    {":/fonts/NotoSans/NotoSans-Medium.ttf", "Noto Sans", 500, {}},
    {":/fonts/NotoSans/NotoSans-Regular.ttf", "Noto Sans", 400, {}},
    {":/fonts/NotoSans/NotoSans-SemiBold.ttf", "Noto Sans", 600, {}},
    {":/fonts/NotoSansArabic/NotoSansArabic-Bold.ttf", "Noto Sans Arabic", 700, {U'\u0628', U'\u0639'}},
    {":/fonts/NotoSansArabic/NotoSansArabic-Medium.ttf", "Noto Sans Arabic", 500, {U'\u0628', U'\u0639'}},
    {":/fonts/NotoSansArabic/NotoSansArabic-Regular.ttf", "Noto Sans Arabic", 400, {U'\u0628', U'\u0639'}},
    {":/fonts/NotoSansArabic/NotoSansArabic-SemiBold.ttf", "Noto Sans Arabic", 600, {U'\u0628', U'\u0639'}},
    // Hiragana, katakana, kanji of JIS X 0208 and of JIS X 0213 (U+4FF1).
    {":/fonts/NotoSansJP/NotoSansJP-Bold.ttf",
     "Noto Sans JP",
     700,
     {U'\u3042', U'\u30a2', U'\u6f22', U'\u4ff1'}},
    {":/fonts/NotoSansJP/NotoSansJP-Medium.ttf",
     "Noto Sans JP",
     500,
     {U'\u3042', U'\u30a2', U'\u6f22', U'\u4ff1'}},
    {":/fonts/NotoSansJP/NotoSansJP-Regular.ttf",
     "Noto Sans JP",
     400,
     {U'\u3042', U'\u30a2', U'\u6f22', U'\u4ff1'}},
    {":/fonts/NotoSansJP/NotoSansJP-SemiBold.ttf", nullptr, 0, {}},
    // The first and last Hangul syllables, a hanja of KS X 1001.
    {":/fonts/NotoSansKR/NotoSansKR-Bold.otf",
     "Noto Sans KR",
     700,
     {U'\uac00', U'\ud7a3', U'\ud55c', U'\u97d3'}},
    {":/fonts/NotoSansKR/NotoSansKR-Medium.otf",
     "Noto Sans KR",
     500,
     {U'\uac00', U'\ud7a3', U'\ud55c', U'\u97d3'}},
    {":/fonts/NotoSansKR/NotoSansKR-Regular.otf",
     "Noto Sans KR",
     400,
     {U'\uac00', U'\ud7a3', U'\ud55c', U'\u97d3'}},
    // Simplified hanzi, and one of GBK's traditional ones.
    {":/fonts/NotoSansSC/NotoSansSC-Bold.otf",
     "Noto Sans SC",
     700,
     {U'\u4e2d', U'\u8fd9', U'\u6c49', U'\u9019'}},
    {":/fonts/NotoSansSC/NotoSansSC-Medium.otf",
     "Noto Sans SC",
     500,
     {U'\u4e2d', U'\u8fd9', U'\u6c49', U'\u9019'}},
    {":/fonts/NotoSansSC/NotoSansSC-Regular.otf",
     "Noto Sans SC",
     400,
     {U'\u4e2d', U'\u8fd9', U'\u6c49', U'\u9019'}},
    // Traditional hanzi, a Hong Kong supplement one (U+5533), bopomofo.
    {":/fonts/NotoSansTC/NotoSansTC-Bold.otf",
     "Noto Sans TC",
     700,
     {U'\u9019', U'\u7e41', U'\u5533', U'\u3105'}},
    {":/fonts/NotoSansTC/NotoSansTC-Medium.otf",
     "Noto Sans TC",
     500,
     {U'\u9019', U'\u7e41', U'\u5533', U'\u3105'}},
    {":/fonts/NotoSansTC/NotoSansTC-Regular.otf",
     "Noto Sans TC",
     400,
     {U'\u9019', U'\u7e41', U'\u5533', U'\u3105'}},
    {":/fonts/Poppins/Poppins-Bold.ttf", nullptr, 0, {}},
    {":/fonts/Poppins/Poppins-Medium.ttf", nullptr, 0, {}},
    {":/fonts/Poppins/Poppins-Regular.ttf", nullptr, 0, {}},
    {":/fonts/Poppins/Poppins-SemiBold.ttf", nullptr, 0, {}},
};

TEST(FontManager, FontsInTheirOrder)
{
    ASSERT_EQ(FontManager::allFonts().size(), static_cast<qsizetype>(std::size(kFonts)));
    for (std::size_t i = 0; i < std::size(kFonts); ++i) {
        EXPECT_EQ(FontManager::allFonts().at(static_cast<qsizetype>(i)), QString(kFonts[i].path)) << i;
    }
}

// A private root with the build's resource file where the programs look for
// it (a link: the file is large), an application and the log in a file.
class FontResourceFileTest : public ::testing::Test
{
protected:
    FontResourceFileTest()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    // The fonts go before the file they lie in.
    ~FontResourceFileTest() override
    {
        QFontDatabase::removeAllApplicationFonts();
        QResource::unregisterResource(resourceFile());
    }

    void installResourceFile()
    {
        std::filesystem::create_directories(root.real(NUVCOMMON_RESOURCE_FILE_FOLDER));
        std::filesystem::create_symlink(NUVCOMMON_FONT_RESOURCE_FILE, resourceFile().toStdString());
    }
    static QString resourceFile()
    {
        return QString::fromStdString(PathManager::getPathOfEntity(PathManager::RESOURCE_FILE));
    }
    std::vector<std::string> failures() const
    {
        std::vector<std::string> lines;
        for (const std::string& line : log.lines()) {
            if (line.find("Failed to load") != std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    nuvtest::TestRoot root{"nuvfonts"};
    nuvtest::LogCapture log{root.base() + "/log.txt"};

private:
    static inline int argc_ = 1;
    static inline char name_[] = "nuvcommon_tests";
    static inline char* argv_[] = {name_, nullptr};
    // The application names the process after itself, and the name stays
    // when it goes; the platform variable is the test's: both are as they
    // were once the application has gone.
    struct Kept
    {
        Kept()
            : name(QCoreApplication::applicationName()),
              platformSet(qEnvironmentVariableIsSet("QT_QPA_PLATFORM")), platform(qgetenv("QT_QPA_PLATFORM"))
        {
        }
        ~Kept()
        {
            QCoreApplication::setApplicationName(name);
            if (platformSet) {
                qputenv("QT_QPA_PLATFORM", platform);
            } else {
                qunsetenv("QT_QPA_PLATFORM");
            }
        }
        QString name;
        bool platformSet;
        QByteArray platform;
    } kept_;
    std::unique_ptr<QGuiApplication> app_;
};

TEST_F(FontResourceFileTest, InstalledWhereTheProgramsLook)
{
    EXPECT_EQ(resourceFile().toStdString(), root.real(NUVCOMMON_RESOURCE_FILE_FOLDER) + "/kvdresource.rcc");
}

TEST_F(FontResourceFileTest, EveryPackagedFontLoadsWithItsFamilyWeightAndScript)
{
    installResourceFile();
    FontManager::setupApplicationFonts("NuvNotify");

    std::vector<std::string> absent;
    for (const FontRow& row : kFonts) {
        SCOPED_TRACE(row.path);
        QFile file(row.path);
        if (row.family == nullptr) {
            EXPECT_FALSE(file.exists());
            absent.push_back(std::string("W Failed to load font '") + row.path + "'");
            continue;
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QRawFont font(file.readAll(), 16);
        ASSERT_TRUE(font.isValid());
        EXPECT_EQ(font.familyName(), row.family);
        EXPECT_EQ(weightClass(font), row.weight);
        if (row.family != std::string("Noto Sans Arabic")) {
            for (char32_t c : kLatin) {
                EXPECT_TRUE(font.supportsCharacter(c)) << std::hex << static_cast<unsigned>(c);
            }
        }
        for (char32_t c : row.characters) {
            EXPECT_TRUE(font.supportsCharacter(c)) << std::hex << static_cast<unsigned>(c);
        }

        // The application's database gives the family and weight asked for
        // (the regional CJK families exist only in this file).
        QFont asked(row.family);
        asked.setWeight(static_cast<QFont::Weight>(row.weight));
        const QFontInfo info(asked);
        EXPECT_EQ(info.family(), row.family);
        EXPECT_EQ(info.weight(), row.weight);
        const QFontMetrics metrics(asked);
        for (char32_t c : row.characters) {
            EXPECT_TRUE(metrics.inFontUcs4(c)) << std::hex << static_cast<unsigned>(c);
        }
    }
    EXPECT_EQ(failures(), absent);
}

TEST_F(FontResourceFileTest, WithoutTheFileEveryFontFails)
{
    FontManager::setupApplicationFonts("NuvNotify");

    std::vector<std::string> expected{"W Failed to load resource '" + resourceFile().toStdString() + "'"};
    for (const QString& font : FontManager::allFonts()) {
        expected.push_back("W Failed to load font '" + font.toStdString() + "'");
    }
    EXPECT_EQ(failures(), expected);
}

} // namespace
