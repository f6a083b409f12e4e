#pragma once

#include <nuvtest/ModalWindows.h>

#include <QApplication>

#include <memory>

// One offscreen application per test, gone before the process ends so that
// nothing it holds outlives it.
class WithApplication
{
protected:
    WithApplication()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QApplication>(argc_, argv_);
        nuvtest::guardModalWindows();
    }

private:
    static inline int argc_ = 1;
    static inline char name_[] = "nuvcommon_widgets_tests";
    static inline char* argv_[] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};
