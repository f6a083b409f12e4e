#pragma once

#include <nuvprn/rectangle/GRect.h>

namespace nuvprn::processor::raw::graphic::rectangle {

// One node of a rectangle list.
struct GrectListNode
{
    GRect* rect = nullptr;
    GrectListNode* next = nullptr;
};

// A face's text rectangles. A text area cut by band boundaries arrives as one
// piece per band; Add joins each piece to the previous band's piece of the
// same horizontal extent that it touches or overlaps, so the area becomes one
// rectangle again. The list owns its nodes and rectangles. One thread at a
// time.
class StdLGRect
{
public:
    StdLGRect() = default;
    virtual ~StdLGRect();
    StdLGRect(const StdLGRect&) = delete;
    StdLGRect& operator=(const StdLGRect&) = delete;

    // Takes the rectangle: merged into an earlier one (and destroyed) or
    // appended. Always true.
    bool Add(GRect* rect);
    // A new list of copies of this list's rectangles, added one by one.
    StdLGRect* clone() const;
    // The first node, or null; walk on with `next`.
    GrectListNode* getHead() const { return head_; }

private:
    void append(GRect* rect);

    GrectListNode* head_ = nullptr;
    GrectListNode* tail_ = nullptr;
};

} // namespace nuvprn::processor::raw::graphic::rectangle
