#include "montaro/NoTransferArea.h"

#include "log/LifeLine.h"
#include <nuvprn/alloc/Allocator.h>
#include <nuvprn/log/InternalLog.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace nuvprn::processor::raw::montaro {

NoTransferArea::NoTransferArea(const char* areas) : text_(areas)
{
    log::LifeLine::construct(L"NoTransferArea", this);
}

NoTransferArea::~NoTransferArea()
{
    log::LifeLine::destruct(L"NoTransferArea", this);
}

int NoTransferArea::getNoTransferAreasCount()
{
    return count_;
}

void NoTransferArea::addArea(const int* numbers)
{
    const int y1 = numbers[0];
    const int x1 = numbers[1];
    const int y0 = numbers[2];
    const int x0 = numbers[3];
    if (x0 < 0 || y0 < 0 || y1 <= y0 || x1 <= x0) {
        log::InternalLog::print(
            log::WARNING, L"[NoTransferArea::addArea] [WARNING - Invalid no-transfer area: %d,%d,%d,%d]", y1,
            x1, y0, x0);
        return;
    }
    areas_[count_ % kMaxAreas] = {x0, y0, x1 - x0, y1 - y0};
    ++count_;
}

void NoTransferArea::parse()
{
    if (text_ == nullptr) {
        return;
    }
    int numbers[4] = {};
    int index = 0;
    int multiplier = 1;
    int digits = 0;
    const auto restart = [&] {
        addArea(numbers);
        std::memset(numbers, 0, sizeof(numbers));
        index = 0;
        multiplier = 1;
        digits = 0;
    };
    for (std::size_t position = std::strlen(text_); position > 0; --position) {
        const char c = text_[position - 1];
        // A fifth number or a number too long for an int cannot be read.
        const bool unreadable = (c >= '0' && c <= '9' && digits == kMaxDigits) || (c == 'x' && index == 3);
        if (c >= '0' && c <= '9' && !unreadable) {
            numbers[index] += (c - '0') * multiplier;
            multiplier *= 10;
            ++digits;
        } else if (c == 'x' && !unreadable) {
            ++index;
            multiplier = 1;
            digits = 0;
        } else if (c == ')') {
            continue;
        } else if (c == '(') {
            numbers[index] = 0;
            multiplier = 1;
            digits = 0;
        } else if (c == ':' || c == ';') {
            restart();
        } else {
            log::InternalLog::print(log::WARNING, L"[NoTransferArea::parse] [WARNING - Parsing error (%hs)]",
                                    text_);
            return;
        }
    }
    restart();
}

void NoTransferArea::getNoTransferAreaCmd(unsigned char** out, int* outLength)
{
    *out = nullptr;
    *outLength = 0;
    if (count_ == 0) {
        return;
    }
    if (count_ > kMaxAreas) {
        count_ = kMaxAreas;
    }
    std::string body = "\x1bP" + std::to_string(count_);
    for (int i = 0; i < count_; ++i) {
        const Area& area = areas_[i];
        for (const int value : {area.x, area.y, area.width, area.height}) {
            body += ',';
            body += std::to_string(value);
        }
    }
    body += '.';
    const int total = static_cast<int>(body.size()) + 7;
    unsigned char* buffer = alloc::Allocator::alloc(static_cast<unsigned>(total));
    if (buffer == nullptr) {
        log::InternalLog::print(
            log::ERROR,
            L"[RAWPROCESSOR] [NoTransferArea::getNoTransferAreaCmd] [ERROR - no memory for %d "
            L"bytes]",
            total);
        return;
    }
    const unsigned char head[] = {0x1C, 'P', 0x00, 0x00, 0x00, static_cast<unsigned char>(body.size())};
    std::memcpy(buffer, head, sizeof(head));
    std::memcpy(buffer + sizeof(head), body.data(), body.size());
    buffer[total - 1] = 0x0A;
    *out = buffer;
    *outLength = total;
}

} // namespace nuvprn::processor::raw::montaro
