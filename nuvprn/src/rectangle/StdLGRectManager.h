#pragma once

#include <nuvprn/rectangle/StdLGRect.h>

namespace nuvprn::processor::raw::graphic::rectangle {

// The text rectangle lists of a card's front and back faces, owned.
class StdLGRectManager
{
public:
    StdLGRectManager() = default;
    virtual ~StdLGRectManager();
    StdLGRectManager(const StdLGRectManager&) = delete;
    StdLGRectManager& operator=(const StdLGRectManager&) = delete;

    // Replaces both lists: copies of source's lists, or empty lists where
    // source is null or has none.
    void create(StdLGRectManager* source);
    StdLGRect* getFrontList() const { return front_; }
    StdLGRect* getBackList() const { return back_; }

private:
    StdLGRect* front_ = nullptr;
    StdLGRect* back_ = nullptr;
};

} // namespace nuvprn::processor::raw::graphic::rectangle
