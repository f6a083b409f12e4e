/*
 * Adapts the rectangle manager to the interface through which text rectangles are added, choosing
 * the list by face and reporting a missing list apart from a refused rectangle.
 */
#include "option/converter/RectManagerTextRectangles.h"

#include "rectangle/StdLGRectManager.h"

namespace nuvprn::processor::raw::option::converter {

ITextRectangles::AddResult RectManagerTextRectangles::add(int face, unsigned x1, unsigned x2, unsigned y1,
                                                          unsigned y2, unsigned char tag, int band)
{
    // Stays null without a manager, so that case and a manager without a list for the face share
    // the NO_LIST answer below.
    graphic::rectangle::StdLGRect* list = nullptr;
    if (manager_ != nullptr) {
        // Face 0 is the front; any other number goes to the back list.
        list = face == 0 ? manager_->getFrontList() : manager_->getBackList();
    }
    if (list == nullptr) {
        return NO_LIST;
    }
    // The argument order changes here: add takes both x values and then both y values, while GRect
    // takes the corner x1, y1 and then the corner x2, y2.
    return list->Add(new graphic::rectangle::GRect(x1, y1, x2, y2, tag, band)) ? ADDED : FAILED;
}

} // namespace nuvprn::processor::raw::option::converter
