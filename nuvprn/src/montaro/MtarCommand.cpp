#include "montaro/MtarCommand.h"

#include "montaro/NoTransferArea.h"
#include <nuvprn/alloc/Allocator.h>
#include <nuvprn/log/InternalLog.h>

#include <cstdio>
#include <cstring>

namespace nuvprn::processor::raw::montaro {

namespace {

using alloc::Allocator;

const unsigned char status[] = {0x1C, 0x54, 0x00, 0x00, 0x00, 0x3C};
const unsigned char requestSense[] = {0x1C, 0x53, 0x00, 0x00, 0x00, 0x16};
const unsigned char startPrint[] = {0x1C, 0x50, 0x00, 0x00, 0x00, 0x02, 0x1B, '>'};
const unsigned char reset[] = {0x1C, 0x50, 0x00, 0x00, 0x00, 0x04, 0x1B, 0x40, '1', '.'};
const unsigned char copiesCount[] = {0x1C, 0x50, 0x00, 0x00, 0x00, 0x04, 0x1B, 'N', '1', '.'};
const unsigned char flip[] = {0x1C, 0x50, 0x00, 0x00, 0x00, 0x02, 0x1B, 'T'};
const unsigned char preTransferColor[] = {0x1C, 0x50, 0x00, 0x00, 0x00, 0x18, 0x1B, 'I', '0', ',',
                                          '0',  ',',  '2',  '0',  '4',  '8',  ',',  '1', '3', '0',
                                          '0',  ',',  '7',  '9',  '8',  '7',  '2',  '0', '0', '.'};
const unsigned char preTransferMonochrome[] = {0x1C, 0x50, 0x00, 0x00, 0x00, 0x18, 0x1B, 'C', '0', ',',
                                               '0',  ',',  '2',  '0',  '4',  '8',  ',',  '1', '3', '0',
                                               '0',  ',',  '2',  '6',  '6',  '2',  '4',  '0', '0', '.'};
const unsigned char preTransferUv[] = {0x1C, 0x50, 0x00, 0x00, 0x00, 0x1A, 0x1B, 'C', '0', ',', '0',
                                       ',',  '2',  '0',  '4',  '8',  ',',  '1',  '3', '0', '0', ',',
                                       '2',  '6',  '6',  '2',  '4',  '0',  '0',  ',', '1', '.'};
const unsigned char preTransferSilver[] = {0x1C, 0x50, 0x00, 0x00, 0x00, 0x1A, 0x1B, 'C', '0', ',', '0',
                                           ',',  '2',  '0',  '4',  '8',  ',',  '1',  '3', '0', '0', ',',
                                           '2',  '6',  '6',  '2',  '4',  '0',  '0',  ',', '3', '.'};
const unsigned char transferData[] = {0x1C, 0x50, 0x00, 0x28, 0xA0, 0x1A, 0x1B, 'J', 0, 0, 0, 0, 0, 0, 0, 0,
                                      0,    0,    0,    0,    0,    0,    0,    0,   0, 0, 0, 0, 0, 0, 0, 0};
const unsigned char hologram[] = {0x1C, 0x50, 0x00, 0x00, 0x00, 0x02, 0x1B, 'H'};

// The copy of `length` bytes followed by `extra` bytes, or null.
unsigned char* copyOf(const unsigned char* bytes, int length, const unsigned char* extra, int extraLength)
{
    unsigned char* buffer = Allocator::alloc(static_cast<unsigned>(length + extraLength));
    if (buffer == nullptr) {
        return nullptr;
    }
    std::memcpy(buffer, bytes, static_cast<std::size_t>(length));
    if (extraLength > 0) {
        std::memcpy(buffer + length, extra, static_cast<std::size_t>(extraLength));
    }
    return buffer;
}

} // namespace

const MtarCommand::Entry MtarCommand::commandsMap[kCommandsCount] = {
    {STATUS, sizeof(status), status},
    {REQUEST_SENSE, sizeof(requestSense), requestSense},
    {START_PRINT, sizeof(startPrint), startPrint},
    {RESET, sizeof(reset), reset},
    {COPIES_COUNT, sizeof(copiesCount), copiesCount},
    {FLIP, sizeof(flip), flip},
    {PRE_TRANSFER_COLOR, sizeof(preTransferColor), preTransferColor},
    {PRE_TRANSFER_MONOCHROME, sizeof(preTransferMonochrome), preTransferMonochrome},
    {PRE_TRANSFER_UV, sizeof(preTransferUv), preTransferUv},
    {PRE_TRANSFER_SILVER, sizeof(preTransferSilver), preTransferSilver},
    {TRANSFER_DATA, sizeof(transferData), transferData},
    {HOLOGRAM, sizeof(hologram), hologram},
};

void MtarCommand::getCommand(unsigned char** out, int* outLength, Tag tag, const unsigned char* data,
                             int length)
{
    for (const Entry& entry : commandsMap) {
        if (entry.tag != tag) {
            continue;
        }
        const int extra = data != nullptr && length > 0 ? length : 0;
        *out = copyOf(entry.bytes, entry.length, data, extra);
        *outLength = *out != nullptr ? entry.length + extra : 0;
        if (*out == nullptr) {
            log::InternalLog::print(log::ERROR,
                                    L"[RAWPROCESSOR] [MtarCommand::getCommand] [ERROR - no memory for the "
                                    L"command of tag %d]",
                                    static_cast<int>(tag));
        }
        return;
    }
}

void MtarCommand::getMagEncodingCommand(unsigned char** out, int* outLength, const unsigned char* data,
                                        unsigned length, unsigned char track)
{
    *out = nullptr;
    *outLength = 0;
    if (length > kMaxMagDataLength || (data == nullptr && length > 0)) {
        log::InternalLog::print(log::ERROR,
                                L"[RAWPROCESSOR] [MtarCommand::getMagEncodingCommand] [ERROR - track data of "
                                L"%u bytes refused]",
                                length);
        return;
    }
    char digits[4];
    const int count = std::snprintf(digits, sizeof(digits), "%u", length);
    const unsigned char head[] = {
        0x1C, 0x50, 0x00,  0x00, 0x00, static_cast<unsigned char>(5 + count + static_cast<int>(length)),
        0x1B, 'M',  track, ','};
    const int total = static_cast<int>(sizeof(head)) + count + 1 + static_cast<int>(length);
    unsigned char* buffer = Allocator::alloc(static_cast<unsigned>(total));
    if (buffer == nullptr) {
        log::InternalLog::print(log::ERROR,
                                L"[RAWPROCESSOR] [MtarCommand::getMagEncodingCommand] [ERROR - no memory for "
                                L"%d bytes]",
                                total);
        return;
    }
    unsigned char* write = buffer;
    std::memcpy(write, head, sizeof(head));
    write += sizeof(head);
    std::memcpy(write, digits, static_cast<std::size_t>(count));
    write += count;
    *write++ = '.';
    if (length > 0) {
        std::memcpy(write, data, length);
    }
    *out = buffer;
    *outLength = total;
}

void MtarCommand::getNoTransferAreaCommand(unsigned char** out, int* outLength, const char* areas)
{
    *out = nullptr;
    *outLength = 0;
    auto* area = new NoTransferArea(areas);
    log::InternalLog::print(log::DEBUG,
                            L"[RAW PROCESSOR MEM] [MtarCommand::getNoTransferAreaCommand] [MEM] [ALLOC - NEW "
                            L"NoTransferArea \tPTR: %lx]",
                            log::logPtr(area));
    area->parse();
    area->getNoTransferAreaCmd(out, outLength);
    log::InternalLog::print(
        log::DEBUG,
        L"[RAW PROCESSOR MEM] [MtarCommand::getNoTransferAreaCommand] [MEM] [NoTransferArea "
        L"FREE - \t PTR: %lx]",
        log::logPtr(area));
    delete area;
}

} // namespace nuvprn::processor::raw::montaro
