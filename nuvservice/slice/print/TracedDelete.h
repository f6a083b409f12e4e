#pragma once

#include <nuvcore/MemTrace.h>

namespace slice::print {

// Deletes an owned object with its memory trace line and forgets it; nothing for null.
template <typename T>
void tracedDelete(T*& object)
{
    if (object != nullptr) {
        nuvcore::MemTrace::free(typeid(object), object);
        delete object;
        object = nullptr;
    }
}

} // namespace slice::print
