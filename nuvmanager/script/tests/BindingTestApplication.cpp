// The application object of the binding's and the settings blocks' tests: a
// QApplication on the offscreen platform, for the widgets and for the
// request threads' queued answers, with the watch over modal windows nobody
// answers.
#include <nuvtest/ModalWindows.h>

#include <gtest/gtest.h>

#include <QApplication>

namespace {

class ApplicationEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "nuvmanager_script_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
        nuvtest::guardModalWindows();
    }
    void TearDown() override
    {
        delete app_;
        app_ = nullptr;
    }

private:
    QApplication* app_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

} // namespace
