#pragma once

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include <sys/stat.h>

namespace nuvtest {

// A fresh folder under the system's temporary folder, removed with its whole
// content when the object goes.
class TempDir
{
public:
    explicit TempDir(const std::string& prefix = "nuvtest")
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed for " + pattern);
        }
        path_ = pattern;
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// A private system root: NUVARA_ROOT points at `root()` (inside a TempDir)
// for the object's lifetime, with the fixed folders the suite expects made
// inside it. The previous value of NUVARA_ROOT comes back on destruction.
class TestRoot
{
public:
    explicit TestRoot(const std::string& prefix = "nuvroot",
                      std::initializer_list<const char*> folders = {"/etc/printers", "/opt/nuvara",
                                                                    "/var/run", "/tmp"})
        : dir_(prefix), root_(dir_.path() + "/root")
    {
        if (const char* previous = std::getenv("NUVARA_ROOT")) {
            previous_ = previous;
        }
        std::filesystem::create_directories(root_);
        for (const char* folder : folders) {
            std::filesystem::create_directories(root_ + folder);
            chmod((root_ + folder).c_str(), 0755);
        }
        setenv("NUVARA_ROOT", root_.c_str(), 1);
    }
    ~TestRoot()
    {
        if (previous_) {
            setenv("NUVARA_ROOT", previous_->c_str(), 1);
        } else {
            unsetenv("NUVARA_ROOT");
        }
    }
    TestRoot(const TestRoot&) = delete;
    TestRoot& operator=(const TestRoot&) = delete;

    // The folder NUVARA_ROOT names.
    const std::string& root() const { return root_; }
    // The real path of a fixed system path inside the root ("/etc/printers" -> ".../root/etc/printers").
    std::string real(const std::string& fixedPath) const { return root_ + fixedPath; }
    // The temporary folder that holds the root, for the test's own files.
    const std::string& base() const { return dir_.path(); }

private:
    TempDir dir_;
    std::string root_;
    std::optional<std::string> previous_;
};

} // namespace nuvtest
