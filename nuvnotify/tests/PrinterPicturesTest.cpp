#include "PrinterPictures.h"
#include "NotifyTestEnvironment.h"
#include <nuvcommon/Globals.h>
#include <nuvcommon/HelpTables.h>

#include <QFile>
#include <QMovie>
#include <QPixmap>

#include <gtest/gtest.h>

// Every picture the state and model tables can name, for every model they
// know, is in the resources and loads; the heating animation has frames.
TEST(PrinterPictures, EveryNamedPictureIsThereAndLoads)
{
    notifyTestRoot();
    const QStringList names = PrinterPictures::names();
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        const QString path = PrinterPictures::kFolder + name;
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
        if (name.endsWith(".gif")) {
            QMovie movie(path);
            EXPECT_TRUE(movie.isValid()) << path.toStdString();
            EXPECT_GT(movie.frameCount(), 1) << path.toStdString();
        } else {
            EXPECT_FALSE(QPixmap(path).isNull()) << path.toStdString();
        }
    }
}

// What the pop-ups and the invitation ask for, as the tables form it.
TEST(PrinterPictures, NamesOfStatesAndModels)
{
    notifyTestRoot();
    const QStringList names = PrinterPictures::names();
    struct Case
    {
        int state;
        const char* model;
        const char* picture;
    };
    const Case cases[] = {
        {1, "Nuvara Corvel 2", "CRV2_power.png"},
        {35, "Nuvara Brisca", "RT_filmRTgauge.png"},
        {84, "Nuvara Corvel 2", "mag.png"},
        {20, "Gavisto Entry", "LAM_film.png"},
        {41, "Ardwyn Pico 2", "CRV2_temp_retransfert.gif"},
    };
    for (const Case& c : cases) {
        const QString name =
            Globals::ueImageName(static_cast<nuvcore::type::DeviceMinorStateEnum>(c.state), c.model);
        EXPECT_EQ(name, c.picture) << c.state;
        EXPECT_TRUE(names.contains(name)) << c.picture;
    }
    EXPECT_EQ(PrinterPictures::invitationPicture("Nuvara Brisca"), ":/images/printers/BRSC_LCD-side-1.png");
    EXPECT_EQ(PrinterPictures::invitationPicture("Nuvara Corvel 2"), ":/images/printers/CRV2_LED-side-1.png");
    // Each name once.
    EXPECT_EQ(names.size(), QSet<QString>(names.cbegin(), names.cend()).size());
}
