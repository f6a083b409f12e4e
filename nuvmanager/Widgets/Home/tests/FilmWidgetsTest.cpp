// The film capacity columns on real device handlers of the emulated printer:
// the laminating film of each module by the number of modules, the gauge
// and its texts, a film that goes missing, the retransfer film and the page
// it asks to read the status again, the titles, the product code in
// brackets only when there is one (widgets offscreen).
#include "EmulatedPrinters.h"
#include "FilmWidget.h"
#include "KitFixture.h"

#include "NuvTextEdit.h"

#include <QLabel>

namespace {

using hometest::EmulatedPrinters;

constexpr hometest::Model kBrisca{static_cast<nuvara_model_e>(45), "Nuvara Brisca"};

// A home page as the film columns see it: it counts its status asks.
class Page : public ConnectedQWidget
{
    Q_OBJECT

public:
    explicit Page(DeviceLink& handler) : ConnectedQWidget(handler, nullptr)
    {
        // The column emits this signal on the page itself, so the page listens to its own signal
        // to count the asks.
        connect(this, &ConnectedQWidget::AskStatusInfos, this, [this] { ++statusAsks; });
    }
    int statusAsks = 0;
};

// The helpers write a module's film into the emulated printer and check in one go that all parts
// of a column are enabled or greyed together.
class FilmWidgetsTest : public EmulatedPrinters
{
protected:
    // Modules are counted from 1, as in the columns' constructor, while the printer's array starts
    // at 0. The percentage goes out as given, so values such as 120 or -3 can be sent too.
    static void setFilmProgress(int module, int percent)
    {
        printer().update([&](nuvemu::PrinterState& s) {
            s.laminationModules[module - 1].film =
                "label: Patch 1.0 mil\nref: LP1001\nqty: 600\nprogress: " + std::to_string(percent) +
                "\nm3: M3-LAM\nnuvsn: LM54321\nk7: 812";
        });
    }
    static void expectOnline(const FilmWidget& column, bool online)
    {
        // The casts give all the pointers one type, which the list in a range-based for needs.
        for (QWidget* widget :
             {static_cast<QWidget*>(column.title()), static_cast<QWidget*>(column.gauge()),
              static_cast<QWidget*>(column.capacity()), static_cast<QWidget*>(column.description()),
              static_cast<QWidget*>(column.productCode())}) {
            EXPECT_EQ(widget->isEnabled(), online) << widget->objectName().toStdString();
        }
        // Being enabled is not enough for the large percentage: its style depends on the object
        // name, which has to change as well.
        EXPECT_EQ(column.capacity()->objectName(),
                  online ? "remainingCapacityLblOn" : "remainingCapacityLblOff");
    }
};

TEST_F(FilmWidgetsTest, OneLaminatorShowsTheFirstModuleAndHidesTheSecond)
{
    usePrinter("laminator");
    DeviceHandler& handler = handlerOf(hometest::kCorvel2);
    QWidget page;
    auto* first = new LaminationFilmWidget(handler, 1, &page);
    auto* second = new LaminationFilmWidget(handler, 2, &page);
    EXPECT_TRUE(first->isHidden()) << "until the data say otherwise";
    EXPECT_EQ(first->title()->text(), "Film 1");
    EXPECT_EQ(second->title()->text(), "Film 2");
    EXPECT_FALSE(first->title()->isEnabled());
    EXPECT_EQ(first->capacity()->objectName(), "remainingCapacityLblOff");
    QList<bool> fromFirst;
    QList<bool> fromSecond;
    // Each column reports whether its own module is there; the lists keep every report in order.
    QObject::connect(first, &FilmWidget::connectedLaminator, [&](bool on) { fromFirst.append(on); });
    QObject::connect(second, &FilmWidget::connectedLaminator, [&](bool on) { fromSecond.append(on); });
    emit first->AskLaminationInfos();
    // Only the first column asked, yet both get the answer. The wait ends with the second column's
    // report, and by then the first must have reported exactly once.
    ASSERT_TRUE(waitFor([&] { return !fromSecond.isEmpty(); }));
    EXPECT_EQ(fromFirst, (QList<bool>{true}));
    EXPECT_EQ(fromSecond, (QList<bool>{false}));
    EXPECT_FALSE(first->isHidden());
    EXPECT_TRUE(second->isHidden());
    EXPECT_TRUE(first->filmPresent());
    expectOnline(*first, true);
    EXPECT_EQ(first->capacity()->text(), "25%");
    EXPECT_EQ(first->description()->text(), "Patch 1.0 mil");
    EXPECT_EQ(first->productCode()->text(), "(LP1001)");

    // The second module fitted: both columns show.
    ASSERT_TRUE(printer().raiseFlag("CFG_LAMINATION_MODULE_2"));
    emit first->AskLaminationInfos();
    ASSERT_TRUE(waitFor([&] { return !second->isHidden(); }));
    EXPECT_FALSE(first->isHidden());
    // Only the latest report counts here, as the list still starts with the false from before the
    // module was fitted.
    EXPECT_EQ(fromSecond.last(), true);

    TableTranslator catalogue;
    // The catalogue holds the text with its %1 placeholder, so the column has to translate first
    // and insert its number afterwards.
    catalogue.add("LaminationFilmWidget", "Film %1", QStringLiteral("Film laminé %1"));
    QCoreApplication::installTranslator(&catalogue);
    QEvent change(QEvent::LanguageChange);
    // Sent straight to the column, so that its title is already renewed when the next line reads
    // it.
    QCoreApplication::sendEvent(second, &change);
    EXPECT_EQ(second->title()->text(), QStringLiteral("Film laminé 2"));
    // Later tests expect the English titles, and the catalogue is a local object that must not
    // stay in use.
    QCoreApplication::removeTranslator(&catalogue);
}

TEST_F(FilmWidgetsTest, TheGaugeTakesOnlyAPercentageWithinItsRange)
{
    usePrinter("laminator");
    DeviceHandler& handler = handlerOf(hometest::kCorvel2);
    LaminationFilmWidget column(handler, 1, nullptr);
    const struct
    {
        // Up to 4 is Low, 5 is Medium and 25 is High. An impossible percentage leaves the bar
        // alone but still sets the style: 120 keeps 40 with High, and -3 keeps 25 with Low.
        int percent;
        int value;
        const char* style;
    } steps[] = {
        {40, 40, "remainingCapacityHigh"}, {120, 40, "remainingCapacityHigh"},
        {4, 4, "remainingCapacityLow"},    {5, 5, "remainingCapacityMedium"},
        {25, 25, "remainingCapacityHigh"}, {-3, 25, "remainingCapacityLow"},
    };
    for (const auto& s : steps) {
        setFilmProgress(1, s.percent);
        emit column.AskLaminationInfos();
        ASSERT_TRUE(waitFor([&] {
            return column.gauge()->objectName() == s.style && column.gauge()->value() == s.value;
        })) << s.percent
            << ": " << column.gauge()->objectName().toStdString() << " " << column.gauge()->value();
        // The text shows the bar's value and not the reported number: after 120 it still says 40%.
        EXPECT_EQ(column.capacity()->text(), QStringLiteral("%1%").arg(s.value)) << s.percent;
    }
}

TEST_F(FilmWidgetsTest, AFilmNoLongerDetectedKeepsItsTextsGreyed)
{
    usePrinter("laminator");
    DeviceHandler& handler = handlerOf(hometest::kCorvel2);
    LaminationFilmWidget column(handler, 1, nullptr);
    emit column.AskLaminationInfos();
    ASSERT_TRUE(waitFor([&] { return column.filmPresent(); }));
    // Only the film is taken out; the module stays fitted, so the column is greyed and not hidden.
    printer().update([](nuvemu::PrinterState& s) { s.laminationModules[0].film.clear(); });
    emit column.AskLaminationInfos();
    ASSERT_TRUE(waitFor([&] { return !column.filmPresent(); }));
    expectOnline(column, false);
    EXPECT_EQ(column.capacity()->text(), "25%");
    EXPECT_EQ(column.description()->text(), "Patch 1.0 mil");
    // The home page's online call keeps a column without film greyed.
    column.setOnline(true);
    expectOnline(column, false);
}

TEST_F(FilmWidgetsTest, TheRetransferFilmAsksThePageForTheStatusOnlyWhenDetected)
{
    DeviceHandler& handler = handlerOf(kBrisca);
    // The page owns the column created below and deletes it at the end of the test.
    Page page(handler);
    auto* column = new RetransferFilmWidget(handler, &page);
    EXPECT_FALSE(column->isHidden()) << "visible from the start";
    EXPECT_EQ(column->title()->text(), "Retransfer");

    FilmInfos none;
    // A type of -1 stands for no film. The delivery is made by hand, so the result can be checked
    // at once.
    none._type = -1;
    column->GetFilmInfos(none);
    expectOnline(*column, false);
    EXPECT_EQ(page.statusAsks, 0);

    printer().update([](nuvemu::PrinterState& s) {
        // The text has no ref line, which leaves the product code empty for the last check.
        s.filmInfo = "type: 2000\nqty: 1000\ncount: 800\nprogress: 80\nlabel: Retransfer film";
    });
    emit column->AskFilmInfos();
    // One ask is enough; the test does not fix how many film deliveries arrive.
    ASSERT_TRUE(waitFor([&] { return page.statusAsks > 0; }));
    expectOnline(*column, true);
    EXPECT_EQ(column->capacity()->text(), "80%");
    EXPECT_EQ(column->gauge()->objectName(), "remainingCapacityHigh");
    EXPECT_EQ(column->description()->text(), "Retransfer film");
    EXPECT_EQ(column->productCode()->text(), "") << "the film has no reference: no empty brackets";
}

// Needs no printer or widget, because referenceText() is a static function of the text alone.
TEST(FilmReference, ShowsInBracketsOnlyWhenThereIsOne)
{
    const struct
    {
        // Blanks around a code are removed before the brackets are added, so three blanks count as
        // no code and " LP1001 " becomes "(LP1001)".
        const char* productCode;
        const char* shown;
    } cases[] = {
        {"F2A100", "(F2A100)"},
        {"", ""},
        {"   ", ""},
        {" LP1001 ", "(LP1001)"},
    };
    for (const auto& c : cases) {
        // The quotes in the message make an empty or blank code visible when a case fails.
        EXPECT_EQ(FilmWidget::referenceText(QString::fromLatin1(c.productCode)), c.shown)
            << "\"" << c.productCode << "\"";
    }
}

} // namespace

#include "FilmWidgetsTest.moc"
