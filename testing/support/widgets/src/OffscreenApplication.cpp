/*
 * Registers a googletest environment that creates one QApplication before the first test, puts the
 * modal-window guard on it and destroys it after the last test.
 */
#include <nuvtest/ModalWindows.h>
#include <nuvtest/OffscreenApplication.h>

#include <QApplication>

#include <memory>
#include <string>

namespace nuvtest {

namespace {

class OffscreenApplication : public ::testing::Environment
{
public:
    explicit OffscreenApplication(const char* program) : name_(program) {}

    void SetUp() override
    {
        // Has to come before the constructor below, which picks the platform plugin; set later, it
        // would have no effect.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps the arguments it is given for its whole life.
        argv_[0] = name_.data();
        argv_[1] = nullptr;
        app_ = std::make_unique<QApplication>(argc_, argv_);
        guardModalWindows();
    }
    void TearDown() override { app_.reset(); }

private:
    std::string name_;
    int argc_ = 1;
    char* argv_[2] = {};
    std::unique_ptr<QApplication> app_;
};

} // namespace

::testing::Environment* addOffscreenApplication(const char* program)
{
    return ::testing::AddGlobalTestEnvironment(new OffscreenApplication(program));
}

} // namespace nuvtest
