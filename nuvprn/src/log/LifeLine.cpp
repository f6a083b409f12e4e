/*
 * Gives object and memory events a uniform trace line, so that creation and destruction can be
 * matched by name and address. Each method only fills a fixed format and hands it to
 * InternalLog::print() at TRACE level, where the filter decides whether it appears.
 */
#include "log/LifeLine.h"

#include <nuvprn/log/InternalLog.h>

namespace nuvprn::log {

void LifeLine::construct(const wchar_t* className, const void* object)
{
    // For a class named Foo the line holds [Foo::Foo] and [+Foo (address)]; destruct() writes the
    // matching [-Foo (address)].
    InternalLog::print(TRACE, L"[RAWPROCESSOR] [%ls::%ls] [Object LifeLine] [+%ls (%lx)]", className,
                       className, className, logPtr(object));
}

void LifeLine::startDestruction(const wchar_t* className, const void* object)
{
    InternalLog::print(TRACE, L"[RAWPROCESSOR] [%ls::~%ls] [Object LifeLine] [Start destruction : %ls (%lx)]",
                       className, className, className, logPtr(object));
}

void LifeLine::destruct(const wchar_t* className, const void* object)
{
    InternalLog::print(TRACE, L"[RAWPROCESSOR] [%ls::~%ls] [Object LifeLine] [-%ls (%lx)]", className,
                       className, className, logPtr(object));
}

void LifeLine::allocated(const wchar_t* operation, const wchar_t* member, const void* pointer)
{
    InternalLog::print(TRACE, L"[RAWPROCESSOR] [%ls] [MEM] [ALLOC - NEW %ls \tPTR: %lx]", operation, member,
                       logPtr(pointer));
}

void LifeLine::freed(const wchar_t* operation, const wchar_t* member, const void* pointer)
{
    // Takes the pointer only to print its address; releasing the memory stays with the caller.
    InternalLog::print(TRACE, L"[RAWPROCESSOR] [%ls] [MEM] [%ls FREE - \tPTR: %lx]", operation, member,
                       logPtr(pointer));
}

} // namespace nuvprn::log
