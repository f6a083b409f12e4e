#include "PlatformCups.h"

#include <nuvmanager/NuvPrintTool.h>

#include <nuvemu/Emulator.h>
#include <nuvtest/QueueJobs.h>

#include <cups/cups.h>

#include <QImage>

#include <cstdlib>
#include <optional>
#include <set>

namespace {

using Job = nuvtest::QueueJob;
using nuvtest::jobsOf;

// Test cards on a paused queue of our Corvel 2 PPD printing to an emulated
// printer: the jobs stay in the scheduler as lp handed them over. The
// temporary folder is the test's own, so that what is left in it shows.
class PrintCardOnCups : public PlatformCups
{
protected:
    void SetUp() override
    {
        PlatformCups::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        if (const char* tmp = std::getenv("TMPDIR")) {
            previousTmp_ = tmp;
        }
        ::setenv("TMPDIR", tmp_.path().c_str(), 1);
        cupsd().addQueueFromPpd("Q", printer_.uri(), installedPpd("nuvara-corvel2.ppd"), kCorvelMakeAndModel);
        cupsd().pauseQueue("Q");
    }
    void TearDown() override
    {
        if (previousTmp_) {
            ::setenv("TMPDIR", previousTmp_->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
        PlatformCups::TearDown();
    }
    bool temporaryFolderIsEmpty() const { return std::filesystem::is_empty(tmp_.path()); }

    nuvemu::Emulator printer_;
    nuvtest::TempDir tmp_{"nuvmgrtmp"};
    std::optional<std::string> previousTmp_;
};

TEST_F(PrintCardOnCups, JobCarriesTheCopiesAndOptions)
{
    QImage drawn(320, 202, QImage::Format_RGB32);
    drawn.fill(Qt::blue);
    struct Case
    {
        const char* cardName;
        QImage* image;
        int copies;
    };
    // With a picture the card name is not read.
    const Case cases[] = {{"logo", nullptr, 3}, {"nosuchcard", &drawn, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardName);
        nuvtest::LogCapture capture(logs_.path() + "/log");
        const std::size_t before = jobsOf("Q").size();

        EXPECT_TRUE(NuvPrintTool::printCard("Q", c.cardName, c.copies, c.image, nuvara::PaperSize::CR80));

        const std::vector<Job> jobs = jobsOf("Q");
        ASSERT_EQ(jobs.size(), before + 1);
        const Job& job = jobs.back();
        EXPECT_EQ(job.copies, c.copies);
        EXPECT_EQ(job.fitToPage, std::optional<bool>(true));
        EXPECT_EQ(job.orientation, 3);
        EXPECT_EQ(job.sides, "one-sided");
        EXPECT_EQ(job.attributes.count("-o"), 0u);
        EXPECT_EQ(started_, std::vector<std::string>{"lp"});
        EXPECT_FALSE(capture.loggedContaining("W ")) << capture.text();
        EXPECT_TRUE(temporaryFolderIsEmpty());
        started_.clear();
    }
}

// The picture goes to a folder of the call's own: a link that someone else
// put in the temporary folder under the picture's name is neither followed
// nor removed.
TEST_F(PrintCardOnCups, PictureFileIsPrivate)
{
    const std::string victim = logs_.path() + "/victim";
    nuvtest::writeFile(victim, "kept");
    const std::string planted = tmp_.path() + "/carte_test_graphique.png";
    std::filesystem::create_symlink(victim, planted);

    NuvPrintTool::printCard("Q", "logo", 1, nullptr, nuvara::PaperSize::CR80);

    EXPECT_EQ(jobsOf("Q").size(), 1u);
    EXPECT_EQ(nuvtest::readFile(victim), "kept");
    EXPECT_TRUE(std::filesystem::is_symlink(planted));
    std::filesystem::remove(planted);
    EXPECT_TRUE(temporaryFolderIsEmpty());
}

// Each failure is a warning, and the picture's file goes in every case.
TEST_F(PrintCardOnCups, FailuresAreWarnings)
{
    struct Case
    {
        const char* queue;
        const char* cardName;
        bool timeOut;
        std::vector<std::string> started;
        const char* warning;
    };
    const Case cases[] = {
        {"Q",
         "nosuchcard",
         false,
         {},
         "W Cannot print the test card on `Q`: the picture of card `nosuchcard` cannot be saved as "},
        {"NoSuchQ",
         "logo",
         false,
         {"lp"},
         "W Cannot print the test card on `NoSuchQ`: lp ended with exit status 1"},
        {"Q",
         "logo",
         true,
         {"lp"},
         "W Cannot print the test card on `Q`: lp did not start or did not end within 30000 ms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        timeOut_ = c.timeOut;
        nuvtest::LogCapture capture(logs_.path() + "/log");

        EXPECT_FALSE(NuvPrintTool::printCard(c.queue, c.cardName, 1, nullptr, nuvara::PaperSize::CR80));

        EXPECT_TRUE(capture.loggedContaining(c.warning)) << capture.text();
        EXPECT_EQ(started_, c.started);
        EXPECT_TRUE(temporaryFolderIsEmpty());
        started_.clear();
    }
    EXPECT_TRUE(jobsOf("Q").size() <= 1u) << "only the timed-out lp may have handed its job over";
}

TEST(PrintingDialog, SwitchedOffAndOnAgain)
{
    EXPECT_TRUE(NuvPrintTool::hasPrintingDialog());
    NuvPrintTool::printingDialogEnabled(false);
    EXPECT_FALSE(NuvPrintTool::hasPrintingDialog());
    NuvPrintTool::printingDialogEnabled(true);
    EXPECT_TRUE(NuvPrintTool::hasPrintingDialog());
}

} // namespace
