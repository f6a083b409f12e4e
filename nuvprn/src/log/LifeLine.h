#pragma once

namespace nuvprn::log {

// The TRACE lines with which the processor's objects trace their life and the
// memory they make or free for their members:
//   "[RAWPROCESSOR] [<Class>::<Class>] [Object LifeLine] [+<Class> (<address>)]"
//   "[RAWPROCESSOR] [<Class>::~<Class>] [Object LifeLine] [Start destruction : <Class> (<address>)]"
//   "[RAWPROCESSOR] [<Class>::~<Class>] [Object LifeLine] [-<Class> (<address>)]"
//   "[RAWPROCESSOR] [<operation>] [MEM] [ALLOC - NEW <member> \tPTR: <address>]"
//   "[RAWPROCESSOR] [<operation>] [MEM] [<member> FREE - \tPTR: <address>]"
// Addresses are lower-case hexadecimal without "0x".
class LifeLine
{
public:
    static void construct(const wchar_t* className, const void* object);
    static void startDestruction(const wchar_t* className, const void* object);
    static void destruct(const wchar_t* className, const void* object);
    static void allocated(const wchar_t* operation, const wchar_t* member, const void* pointer);
    static void freed(const wchar_t* operation, const wchar_t* member, const void* pointer);
};

} // namespace nuvprn::log
