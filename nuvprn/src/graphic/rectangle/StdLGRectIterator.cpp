/*
 * Steps through the linked nodes of a rectangle list while keeping a shared pixel-level object in
 * step with the rectangle being visited. The constructor puts the cursor on the head, init saves
 * the black level in force, getRect overwrites it, and isUncompleted writes it back once the
 * cursor has run off the end. Callers therefore need init before the first getRect, and have to
 * loop until isUncompleted returns false for the level to be restored. The two transforms rewrite
 * the coordinates inside the list itself and leave the cursor alone.
 */
#include "graphic/rectangle/StdLGRectIterator.h"

#include "graphic/OrientationTransform.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::graphic::rectangle {

using log::InternalLog;

namespace {

void logRect(const wchar_t* format, const GRect* rect)
{
    InternalLog::print(log::DEBUG, format, static_cast<long>(rect->left), static_cast<long>(rect->top),
                       static_cast<long>(rect->right), static_cast<long>(rect->bottom),
                       static_cast<unsigned>(rect->blackLevel), static_cast<int>(rect->bandId));
}

} // namespace

StdLGRectIterator::StdLGRectIterator(StdLGRect* list, pixel::PixelLevels* levels)
    : list_(list), current_(list != nullptr ? list->getHead() : nullptr), levels_(levels)
{
    InternalLog::print(
        log::TRACE,
        L"[RAWPROCESSOR] [StdLGRectIterator::StdLGRectIterator] [Object LifeLine] [+StdLGRectIterator (%lx)]",
        log::logPtr(this));
}

StdLGRectIterator::~StdLGRectIterator()
{
    InternalLog::print(log::TRACE,
                       L"[RAWPROCESSOR] [StdLGRectIterator::~StdLGRectIterator] [Object LifeLine] "
                       L"[-StdLGRectIterator (%lx)]",
                       log::logPtr(this));
}

void StdLGRectIterator::setBlackLevel(unsigned char level)
{
    if (levels_ != nullptr) {
        levels_->BlackLevel = level;
    }
}

// The cursor is not rewound here, so walking the list a second time takes a new iterator. Calling
// this in the middle of a walk would save a rectangle's level instead of the job's.
bool StdLGRectIterator::init()
{
    debug();
    savedBlackLevel_ = levels_ != nullptr ? levels_->BlackLevel : pixel::PixelLevels{}.BlackLevel;
    return true;
}

bool StdLGRectIterator::isUncompleted()
{
    if (current_ != nullptr) {
        return true;
    }
    // Reached on every call after the last node, not just the first; repeating it is harmless
    // because the same saved level is written again.
    setBlackLevel(savedBlackLevel_);
    InternalLog::print(log::DEBUG, L"[RAWPROCESSOR] [IPixel::setBlackLevel] [BlackLevel - %u]",
                       static_cast<unsigned>(savedBlackLevel_));
    return false;
}

GRect* StdLGRectIterator::getRect()
{
    if (current_ == nullptr || current_->rect == nullptr) {
        return nullptr;
    }
    GRect* rect = current_->rect;
    // A rectangle with level 0 gets the saved level, so the previous rectangle's level does not
    // carry over. With 30 saved and rectangles of 50 and 0, the levels in force are 50, then 30.
    setBlackLevel(rect->blackLevel != 0 ? rect->blackLevel : savedBlackLevel_);
    logRect(L"[RAWPROCESSOR] [StdLGRectIterator::getRect] [Rect (%ld, %ld, %ld, %ld) BlackLevel (%u) Band ID "
            L"(%d)]",
            rect);
    return rect;
}

void StdLGRectIterator::next()
{
    if (current_ != nullptr) {
        current_ = current_->next;
    }
}

void StdLGRectIterator::orientationTransform(type::CardOrientation orientation, unsigned width,
                                             unsigned height)
{
    for (GrectListNode* node = list_ != nullptr ? list_->getHead() : nullptr; node != nullptr;
         node = node->next) {
        graphic::orientationTransform(orientation, node->rect, width, height, family_);
    }
    debug();
}

void StdLGRectIterator::standardTransform(unsigned height)
{
    for (GrectListNode* node = list_ != nullptr ? list_->getHead() : nullptr; node != nullptr;
         node = node->next) {
        if (node->rect != nullptr) {
            // The old top is kept because the next line overwrites it. In 10 rows, top 2 and
            // bottom 4 become top 5 and bottom 7, so top stays the smaller one; a second call with
            // the same height undoes the first.
            const unsigned top = node->rect->top;
            node->rect->top = height - 1 - node->rect->bottom;
            node->rect->bottom = height - 1 - top;
        }
    }
}

void StdLGRectIterator::debug()
{
    GrectListNode* head = list_ != nullptr ? list_->getHead() : nullptr;
    if (head == nullptr) {
        InternalLog::print(log::DEBUG, L"[RAWPROCESSOR] [StdLGRectIterator::debug] [Rect list (NULL)]");
        return;
    }
    InternalLog::print(log::DEBUG, L"[RAWPROCESSOR] [StdLGRectIterator::debug] [Rect list (%lx)]",
                       log::logPtr(list_));
    for (GrectListNode* node = head; node != nullptr; node = node->next) {
        if (node->rect != nullptr) {
            // The values in the order of getRect's line; the fifth is the
            // rectangle's black level.
            const GRect* rect = node->rect;
            InternalLog::print(
                log::DEBUG,
                L"[RAWPROCESSOR] [StdLGRectIterator::debug] [Rect(%d, %d, %d, %d) @ %d, Band ID (%d)]",
                static_cast<int>(rect->left), static_cast<int>(rect->top), static_cast<int>(rect->right),
                static_cast<int>(rect->bottom), static_cast<int>(rect->blackLevel),
                static_cast<int>(rect->bandId));
        }
    }
}

} // namespace nuvprn::processor::raw::graphic::rectangle
