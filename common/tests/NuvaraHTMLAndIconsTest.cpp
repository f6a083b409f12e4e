/*
 * Pins the exact strings returned by NuvaraHTMLGenerator and NuvaraUIKnowledge. The link snippets
 * are compared whole, and one is compared again with its placeholders filled. The icon lookups
 * write a resource path into a QString passed by the caller and return a bool, so their tables
 * check both results. They also fix the fallbacks: an unknown printer model still yields a path,
 * while an unknown state leaves the string alone.
 */
#include <nuvcommon/NuvaraHTMLGenerator.h>
#include <nuvcommon/NuvaraUIKnowledge.h>

#include <gtest/gtest.h>

// The snippets byte for byte: the style sheet of the rich-text labels and
// the pages that fill the placeholders rely on every character.
TEST(NuvaraHTMLGenerator, TheSnippetsByteForByte)
{
    EXPECT_EQ(NuvaraHTMLGenerator::getAStylizedBalise().toStdString(),
              "<a href=\"%1\" style=\"font-family: Poppins, Noto Sans JP, Noto Sans SC, Noto Sans TC, Noto "
              "Sans KR, "
              "Noto Sans Arabic, Noto Sans; color:#005592; text-decoration:underline; font-size: 12px; "
              "font-weight: 600; text-align:left; letter-spacing: 0.41px; \">%2</a>");
    EXPECT_EQ(
        NuvaraHTMLGenerator::getSpanOpenStylizedBalise().toStdString(),
        "<span style=\"font-family: Poppins, Noto Sans JP, Noto Sans SC, Noto Sans TC, Noto Sans KR, "
        "Noto Sans Arabic, Noto Sans; color:#005592; font-size: 12px; font-weight: bold; text-align:left; "
        "letter-spacing: 0.41px; \">");
    struct Case
    {
        const char* path;
        const char* target;
    };
    // The path lands between the two address placeholders, so "-902-" gives "%1-902-%2", and %3 is
    // left for the link text.
    const Case cases[] = {
        {"-902-", "http://help.nuvara.com/%1-902-%2"},
        // Without a path: the base address and the two placeholders only.
        {"", "http://help.nuvara.com/%1%2"},
    };
    for (const Case& c : cases) {
        // This snippet has a space before the closing bracket and getAStylizedBalise() has none,
        // which is why the comparison after the loop inserts one with replace().
        EXPECT_EQ(
            NuvaraHTMLGenerator::getHTMLABalise(c.path).toStdString(),
            std::string("<a href=\"") + c.target +
                "\" style=\"font-family: Poppins, Noto Sans JP, Noto Sans SC, Noto Sans TC, Noto Sans KR, "
                "Noto Sans Arabic, Noto Sans; color:#005592; text-decoration:underline; font-size: 12px; "
                "font-weight: 600; text-align:left; letter-spacing: 0.41px; \" >%3</a>")
            << c.path;
    }
    // Filled as the pages fill it: code, further part, link text.
    EXPECT_EQ(NuvaraHTMLGenerator::getHTMLABalise("-902-").arg("LAM", "ENG", "Watch the video"),
              NuvaraHTMLGenerator::getAStylizedBalise()
                  .arg("http://help.nuvara.com/LAM-902-ENG", "Watch the video")
                  .replace("\">Watch", "\" >Watch"));
    // Text appended directly to the base address relies on the final slash; without it, a code
    // such as "LAM" would run into the host name.
    EXPECT_TRUE(nuvaraURL.startsWith("http://"));
    EXPECT_TRUE(nuvaraURL.endsWith("/"));
}

TEST(NuvaraUIKnowledge, ThePrinterPicture)
{
    struct Case
    {
        const char* model;
        bool lcd;
        bool lamination;
        bool retransfer;
        const char* icon;
    };
    // Lamination is decided first, then LCD or retransfer, then LED. The fourth row has lamination
    // and retransfer set and gets "CRV2_lamination.png"; the QTX300 row has retransfer alone and
    // gets the LCD picture.
    const Case cases[] = {
        {"Nuvara Corvel 2", false, false, false, ":/images/printers/CRV2_LED-side-1.png"},
        {"Nuvara Corvel 2", true, false, false, ":/images/printers/CRV2_LCD-side-1.png"},
        // The laminator comes before the LCD.
        {"Nuvara Corvel 2", true, true, false, ":/images/printers/CRV2_lamination.png"},
        {"Nuvara Corvel 2", false, true, true, ":/images/printers/CRV2_lamination.png"},
        // A retransfer printer without an LCD shows the LCD picture.
        {"Nuvara QTX300", false, false, true, ":/images/printers/QTX300_LCD-side-1.png"},
        {"Nuvara Brisca", true, false, false, ":/images/printers/BRSC_LCD-side-1.png"},
        // A name the table does not hold, also by letter case: no code.
        {"Nuvara Unknown", false, false, false, ":/images/printers/_LED-side-1.png"},
        {"nuvara corvel 2", false, false, false, ":/images/printers/_LED-side-1.png"},
        {"", true, false, false, ":/images/printers/_LCD-side-1.png"},
    };
    for (const Case& c : cases) {
        // Matches no expected path, so a call that left the string untouched would fail.
        QString icon = "before";
        // True is expected for unknown and empty models too; there the gap before "_LED" or "_LCD"
        // in the path is what shows that no code was found.
        EXPECT_TRUE(NuvaraUIKnowledge::getPrinterIcon(c.model, c.lcd, c.lamination, c.retransfer, icon));
        EXPECT_EQ(icon, QString(c.icon)) << c.model << c.lcd << c.lamination << c.retransfer;
    }
}

TEST(NuvaraUIKnowledge, TheStatusIcon)
{
    struct Case
    {
        // A plain int, so that the table can hold values outside the known states.
        int state;
        bool known;
        const char* icon;
    };
    // 4 and -1 lie just past either end of the known range 0 to 3.
    const Case cases[] = {
        {0, true, ":/icons/statusOffline.png"},
        {1, true, ":/icons/greenTick.png"},
        {2, true, ":/icons/statusWarning.png"},
        {3, true, ":/icons/redCross.png"},
        {4, false, "unchanged"},
        {-1, false, "unchanged"},
    };
    for (const Case& c : cases) {
        // The same text as in the rows for unknown states, which proves that the lookup does not
        // write to the string when it returns false.
        QString icon = "unchanged";
        EXPECT_EQ(
            NuvaraUIKnowledge::getStatusIcon(static_cast<nuvcore::type::DeviceMajorStateEnum>(c.state), icon),
            c.known)
            << c.state;
        EXPECT_EQ(icon, QString(c.icon)) << c.state;
    }
}
