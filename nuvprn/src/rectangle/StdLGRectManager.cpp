/*
 * Owns the rectangle lists of both faces and replaces them as a pair.
 */
#include "rectangle/StdLGRectManager.h"

namespace nuvprn::processor::raw::graphic::rectangle {

namespace {

StdLGRect* copyOrEmpty(const StdLGRect* list)
{
    return list != nullptr ? list->clone() : new StdLGRect();
}

} // namespace

StdLGRectManager::~StdLGRectManager()
{
    delete front_;
    delete back_;
}

void StdLGRectManager::create(StdLGRectManager* source)
{
    // Both copies are finished before the old lists are deleted, so passing this manager as its
    // own source still works.
    StdLGRect* front = copyOrEmpty(source != nullptr ? source->front_ : nullptr);
    StdLGRect* back = copyOrEmpty(source != nullptr ? source->back_ : nullptr);
    delete front_;
    delete back_;
    front_ = front;
    back_ = back;
}

} // namespace nuvprn::processor::raw::graphic::rectangle
