/*
 * Turns Escape into a closeTutorial() request, swallowed even without a manager, and hands other
 * keys straight to QWidget.
 */
#include "TutoDialog.h"

#include "TutorialManager.h"

#include <QKeyEvent>

void TutoDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (TutorialManager* tutorial = TutorialManager::get()) {
            tutorial->closeTutorial();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}
