#pragma once

// How the wizards' screenshot programs show and grab a window: a wizard at a
// fixed place on the screen, a dialog where it places itself (centred over
// the wizard it belongs to), the pointer away from the panes (a pane under it
// shows its hover look), the page's layouts settled (two passes), its
// picture panes checked whole in sight, then the PNG into the artefact
// folder (NUVMANAGER_SCREENSHOT_DIR); and a page reached as the wizard's own
// moves reach it, its step marked.

#include "GenericWizardStep.h"
#include "GenericWizardWidget.h"
#include "GlobalTranslator.h"
#include "ImagePane.h"

#include <nuvcommon/WindowedDialog.h>

#include <nuvtest/Screenshots.h>
#include <nuvtest/Skip.h>

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QScrollArea>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>

namespace wizardshots {

// Lets the windows' layouts settle before a grab: the layout requests
// handled, then what they queued (a scroll area shows or hides its bars in a
// queued call, and its content takes the width left), twice over.
inline void settle()
{
    for (int pass = 0; pass < 2; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// Every picture pane shown on the wizard's current page, with its caption,
// lies whole in the page's scrolled area as it opens: none under the area's
// lower edge (a row too many for the page's height) or past its right one.
inline void expectPanesWhole(const QString& picture, QWidget& window)
{
    auto* wizard = qobject_cast<GenericWizardWidget*>(&window);
    GenericWizardStep* page = wizard != nullptr ? wizard->currentPage() : nullptr;
    auto* area = page != nullptr ? page->findChild<QScrollArea*>() : nullptr;
    if (area == nullptr || area->widget() == nullptr) {
        return;
    }
    const QRect seen = area->viewport()->rect();
    for (ImagePane* pane : area->widget()->findChildren<ImagePane*>()) {
        if (!pane->isVisible()) {
            continue;
        }
        const QRect at(pane->mapTo(area->viewport(), QPoint(0, 0)), pane->size());
        EXPECT_TRUE(seen.contains(at))
            << picture.toStdString() << ": a pane at (" << at.x() << ", " << at.y() << ") of " << at.width()
            << " x " << at.height() << " outside the page's area of " << seen.width() << " x "
            << seen.height();
    }
}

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
    settle();
    expectPanesWhole(picture, window);
    nuvtest::screen::keep(QStringLiteral(NUVMANAGER_SCREENSHOT_DIR), picture, window);
}

// Marks the step of the wizard's page `index` in its step list as the
// wizard's own moves mark it (the row left drawn as a row left), for a page
// a program shows without those moves.
inline void markStep(GenericWizardWidget& wizard, int index)
{
    QTreeWidget* steps = wizard.findChild<QTreeWidget*>(QStringLiteral("wizardTreeWidgetSteps"));
    ASSERT_NE(steps, nullptr);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, steps->topLevelItemCount());
    if (QTreeWidgetItem* left = steps->currentItem()) {
        left->setFlags(left->flags() & ~Qt::ItemIsEnabled);
    }
    QTreeWidgetItem* row = steps->topLevelItem(index);
    row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    steps->setCurrentItem(row, 0, QItemSelectionModel::ClearAndSelect);
}

// Shows the wizard's page `index` as the wizard's own moves show it: the
// page left no longer current, the page current and its step marked.
inline void reach(GenericWizardWidget& wizard, int index)
{
    GenericWizardStep* page = wizard.pages().value(index, nullptr);
    ASSERT_NE(page, nullptr) << index;
    if (GenericWizardStep* left = wizard.currentPage(); left != nullptr && left != page) {
        left->setAsCurrentPage(false);
    }
    wizard.activatePage(page);
    markStep(wizard, index);
}

// A screenshot program's fixture on emulated printers (`Printers`, a test
// fixture with real device handlers): Xvfb needed (skipped without it,
// except in CI, where it fails) and the run's language (English unless
// told), on the program's look that the screenshot program gives its whole
// run. A derived SetUp returns when this one skipped or failed.
template <typename Printers>
class Shots : public Printers
{
protected:
    void SetUp() override
    {
        NUVTEST_SCREEN_NEEDS_XVFB();
        Printers::SetUp();
        GlobalTranslator::changeLanguage(
            GlobalTranslator::getLanguage(nuvtest::screen::language(), LangEnglish), true);
    }
};

} // namespace wizardshots
