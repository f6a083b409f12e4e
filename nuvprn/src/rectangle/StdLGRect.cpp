/*
 * Keeps rectangles in a singly linked list that owns them, and joins bands of one area as they
 * arrive. Add first looks for an entry that the new rectangle continues and stretches it;
 * otherwise append puts the rectangle at the end. clone feeds its copies through Add, so the same
 * joining rule applies to them.
 */
#include <nuvprn/rectangle/StdLGRect.h>

#include "log/LifeLine.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::graphic::rectangle {

StdLGRect::~StdLGRect()
{
    GrectListNode* node = head_;
    while (node != nullptr) {
        GrectListNode* next = node->next;
        delete node->rect;
        log::LifeLine::freed(L"StdLGRect::~StdLGRect", L"GrectListNode", node);
        delete node;
        node = next;
    }
}

bool StdLGRect::Add(GRect* rect)
{
    if (rect == nullptr) {
        append(rect);
        return true;
    }
    // Adding band 2 at (0, 50, 100, 90) to band 1 at (0, 0, 100, 50) finds equal sides and a top
    // not beyond the old bottom, so the entry becomes (0, 0, 100, 90), band 2, and band 3 can
    // continue it. A band ID of 0 or less skips the search.
    if (rect->bandId > 0) {
        for (GrectListNode* node = head_; node != nullptr; node = node->next) {
            GRect* n = node->rect;
            if (n == nullptr || n->bandId != rect->bandId - 1 || n->left != rect->left ||
                n->right != rect->right || rect->top > n->bottom) {
                continue;
            }
            const GRect before = *n;
            n->bandId = rect->bandId;
            n->bottom = rect->bottom;
            log::InternalLog::print(
                log::DEBUG,
                L"[RAWPROCESSOR] [StdLGRect::Add] [Update Rect in StdLGRect (%lx) (%ld, %ld, %ld, "
                L"%ld), Band ID (%d) with (%ld, %ld, %ld, %ld), Band ID (%d)]",
                log::logPtr(this), long{before.left}, long{before.top}, long{before.right},
                long{before.bottom}, before.bandId, long{n->left}, long{n->top}, long{n->right},
                long{n->bottom}, n->bandId);
            // The entry has taken over its extent, so the new object is released here; callers
            // must not use a rectangle after passing it to Add.
            delete rect;
            return true;
        }
    }
    log::InternalLog::print(
        log::DEBUG,
        L"[RAWPROCESSOR] [StdLGRect::Add] [Add Rect in StdLGRect (%lx) (%ld, %ld, %ld, %ld), Band "
        L"ID (%d)]",
        log::logPtr(this), long{rect->left}, long{rect->top}, long{rect->right}, long{rect->bottom},
        rect->bandId);
    append(rect);
    return true;
}

void StdLGRect::append(GRect* rect)
{
    auto* node = new GrectListNode{rect, nullptr};
    if (tail_ == nullptr) {
        head_ = node;
    } else {
        tail_->next = node;
    }
    tail_ = node;
}

StdLGRect* StdLGRect::clone() const
{
    auto* copy = new StdLGRect();
    for (GrectListNode* node = head_; node != nullptr; node = node->next) {
        if (node->rect == nullptr) {
            log::InternalLog::print(log::DEBUG,
                                    L"[RAWPROCESSOR] [StdLGRect::clone] [NULL Rect in StdLGRect(%lx)]",
                                    log::logPtr(this));
            continue;
        }
        copy->Add(node->rect->copy());
    }
    return copy;
}

} // namespace nuvprn::processor::raw::graphic::rectangle
