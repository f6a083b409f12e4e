#include <nuvprn/option/GDataOptions.h>

#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::option {

using log::InternalLog;
using log::logPtr;

GDataOptions::GDataOptions()
{
    InternalLog::print(log::TRACE,
                       L"[RAWPROCESSOR] [GDataOptions::GDataOptions] [Object LifeLine] [+GDataOptions (%lx)]",
                       logPtr(this));
}

GDataOptions::~GDataOptions()
{
    cleanUp();
    InternalLog::print(
        log::TRACE, L"[RAWPROCESSOR] [GDataOptions::~GDataOptions] [Object LifeLine] [-GDataOptions (%lx)]",
        logPtr(this));
}

void GDataOptions::cleanUp()
{
    while (head_ != nullptr) {
        MapNode* next = head_->next;
        InternalLog::print(log::TRACE,
                           L"[RAWPROCESSOR] [GDataOptions::cleanUp] [MEM] [MapNode FREE - \tPTR: %lx]",
                           logPtr(head_));
        delete head_;
        head_ = next;
    }
    tail_ = nullptr;
}

GDataOptions::MapNode* GDataOptions::find(unsigned key) const
{
    for (MapNode* node = head_; node != nullptr; node = node->next) {
        if (node->key == key) {
            return node;
        }
    }
    return nullptr;
}

bool GDataOptions::setOption(NuvGdiOptions::Keys key, int value)
{
    if (MapNode* node = find(key)) {
        node->value = value;
        return true;
    }
    return appendMapValue(key, value);
}

int GDataOptions::getOption(NuvGdiOptions::Keys key)
{
    InternalLog::print(log::DEBUG,
                       L"[RAWPROCESSOR] [GDataOptions::cleanUp] [GDataOptions::getOption] [ptr:%lx key:%lu]",
                       logPtr(this), static_cast<unsigned long>(key));
    const MapNode* node = find(key);
    return node != nullptr ? node->value : 0;
}

bool GDataOptions::appendMapValue(NuvGdiOptions::Keys key, int value)
{
    auto* node = new MapNode{key, value, nullptr};
    InternalLog::print(
        log::TRACE, L"[RAWPROCESSOR] [GDataOptions::appendMapValue] [MEM] [ALLOC - NEW MapNode \tPTR: %lx]",
        logPtr(node));
    if (tail_ == nullptr) {
        head_ = node;
    } else {
        tail_->next = node;
    }
    tail_ = node;
    return true;
}

void GDataOptions::removeOption(NuvGdiOptions::Keys key)
{
    MapNode* previous = nullptr;
    for (MapNode* node = head_; node != nullptr; previous = node, node = node->next) {
        if (node->key != key) {
            continue;
        }
        (previous == nullptr ? head_ : previous->next) = node->next;
        if (tail_ == node) {
            tail_ = previous;
        }
        InternalLog::print(log::TRACE,
                           L"[RAWPROCESSOR] [GDataOptions::removeOption] [MEM] [MapNode FREE - \tPTR: %lx]",
                           logPtr(node));
        delete node;
        return;
    }
}

IGDataOptions* GDataOptions::clone()
{
    auto* copy = new GDataOptions();
    for (const MapNode* node = head_; node != nullptr; node = node->next) {
        copy->appendMapValue(static_cast<NuvGdiOptions::Keys>(node->key), node->value);
    }
    return copy;
}

} // namespace nuvprn::processor::raw::option
