/*
 * Builds the surroundings the tests share: a private root folder, its service properties and one
 * QApplication. Registration happens during static initialisation, so gtest runs SetUp() before
 * the first test; from then on notifyTestRoot() can hand out the root made there.
 */
#include "NotifyTestEnvironment.h"

#include <nuvcommon/PathManager.h>

#include <nuvtest/ModalWindows.h>

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

class NotifyEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        root_ = std::make_unique<nuvtest::TestRoot>("nuvnotify");
        std::filesystem::create_directories(root_->real("/opt/nuvara/etc"));
        // The per-user log folder lies in the private root too.
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(root_->base() + "/xdg"));
        std::ofstream(PathManager::getPathOfEntity(PathManager::NUVSERVICE_PROPERTIES))
            << "TRMXService.name = nuvservice\nRequestServer.pipeaddr = Trmx2Server00\n";
        // QApplication keeps referring to argc and argv after construction, so they are static and
        // outlive this function.
        static int argc = 1;
        static char name[] = "nuvnotify_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
        nuvtest::guardModalWindows();
    }
    void TearDown() override
    {
        // The application goes first, while the folder its settings and logs lie in still exists.
        app_.reset();
        root_.reset();
    }

    std::unique_ptr<nuvtest::TestRoot> root_;
    std::unique_ptr<QApplication> app_;
};

NotifyEnvironment* environment()
{
    static NotifyEnvironment* env =
        static_cast<NotifyEnvironment*>(::testing::AddGlobalTestEnvironment(new NotifyEnvironment));
    return env;
}

[[maybe_unused]] NotifyEnvironment* const registered = environment();

} // namespace

const nuvtest::TestRoot& notifyTestRoot()
{
    return *environment()->root_;
}
