/*
 * Builds a designer, shows it and lets the pending events run before the test gets it and owns it.
 * Gestures go to the designer widget itself, after their card position has been mapped from the
 * card label. A drag is a press, a move and a release through that same mapping.
 */
#pragma once

#include "KitFixture.h"
#include "NuvCustomAreasWidget.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

#include <memory>

// A shown designer of the pages' size (381 x 243) and mouse gestures in card
// pixels.
class DesignerTest : public KitTest
{
protected:
    std::unique_ptr<NuvCustomAreasWidget> make(NuvCustomAreasWidget::AreasPurpose purpose, bool text = false)
    {
        auto designer = std::make_unique<NuvCustomAreasWidget>(purpose, QSize(381, 243), text, nullptr);
        designer->show();
        // Mouse positions are mapped through the card label's place in the designer, so showing
        // and layout have to be done first.
        QCoreApplication::processEvents();
        return designer;
    }

    static void mouse(NuvCustomAreasWidget& designer, QEvent::Type type, QPoint card,
                      Qt::MouseButton button = Qt::LeftButton)
    {
        const QPointF at = designer.cardLabel()->mapTo(&designer, card);
        // Qt's buttons value is the state after the event, so a release holds none. A move names
        // no button as its cause but still reports the held one, which makes it a drag.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, designer.mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&designer, &event);
    }

    static void drag(NuvCustomAreasWidget& designer, QPoint from, QPoint to)
    {
        mouse(designer, QEvent::MouseButtonPress, from);
        mouse(designer, QEvent::MouseMove, to);
        mouse(designer, QEvent::MouseButtonRelease, to);
    }
};
