#pragma once

// How the wizards' screenshot programs show and grab a window: a wizard at a
// fixed place on the screen, a dialog where it places itself (centred over
// the wizard it belongs to), the pointer away from the panes (a pane under it
// shows its hover look), the page's flow of panes laid out (two passes), then
// the PNG into the artefact folder (NUVMANAGER_SCREENSHOT_DIR).

#include "GlobalTranslator.h"

#include <nuvcommon/WindowedDialog.h>

#include <nuvtest/Screenshots.h>
#include <nuvtest/Skip.h>

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace wizardshots {

inline void keep(const QString& picture, QWidget& window)
{
    QCursor::setPos(0, 0);
    if (auto* dialog = qobject_cast<WindowedDialog*>(&window)) {
        dialog->hide();
        dialog->display();
    } else {
        window.show();
        window.move(200, 80);
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000));
    for (int pass = 0; pass < 2; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    nuvtest::screen::keep(QStringLiteral(NUVMANAGER_SCREENSHOT_DIR), picture, window);
}

// A screenshot program's fixture on emulated printers (`Printers`, a test
// fixture with real device handlers): Xvfb needed (skipped without it,
// except in CI, where it fails) and English texts, on the program's look
// that the screenshot program gives its whole run. A derived SetUp returns
// when this one skipped or failed.
template <typename Printers>
class Shots : public Printers
{
protected:
    void SetUp() override
    {
        NUVTEST_SCREEN_NEEDS_XVFB();
        Printers::SetUp();
        GlobalTranslator::changeLanguage(LangEnglish, true);
    }
};

} // namespace wizardshots
