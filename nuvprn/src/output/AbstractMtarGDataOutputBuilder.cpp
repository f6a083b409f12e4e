/*
 * Builds the family's items from commands that MtarCommand allocates; the buffers are copied into
 * strings and freed here. Sizing and writing are separate steps: a derived builder takes
 * dataItemSize for its buffer, then has writeDataItem fill it. Both rest on dataItemText and
 * transferHeader, so the size computed ahead matches the bytes written; a change to the item's
 * layout must reach both.
 */
#include "output/AbstractMtarGDataOutputBuilder.h"

#include <nuvprn/alloc/Allocator.h>

#include <cstdio>
#include <cstring>

namespace nuvprn::processor::raw::output {

namespace {

// The panel data header: the command of the transfer tag.
std::string transferHeader()
{
    // A null command gives an empty header, as the length then counts as 0.
    unsigned char* command = nullptr;
    int length = 0;
    montaro::MtarCommand::getCommand(&command, &length, montaro::MtarCommand::TRANSFER_DATA, nullptr, 0);
    std::string bytes(reinterpret_cast<const char*>(command), command != nullptr ? length : 0);
    alloc::Allocator::dealloc(command);
    return bytes;
}

std::string dataItemText(char letter, unsigned length)
{
    char text[AbstractMtarGDataOutputBuilder::kMaxItemText];
    // The 4 counts "Db", the letter and its comma. With a 5-byte header and 1000 panel bytes the
    // item announces 1009; the closing line feed is not in that number.
    const int size = std::snprintf(text, sizeof(text), "B,%lu,Db%c,",
                                   static_cast<unsigned long>(transferHeader().size() + length + 4), letter);
    return std::string(text, static_cast<std::size_t>(size));
}

} // namespace

AbstractMtarGDataOutputBuilder::AbstractMtarGDataOutputBuilder(const wchar_t* name,
                                                               option::IGDataOptions* options,
                                                               datamanager::IGDataMemoryManager* memory,
                                                               graphic::MediaDefinition* media)
    : GDataOutputBuilderBase(name, options, memory, media)
{
}

bool AbstractMtarGDataOutputBuilder::supported() const
{
    return media_ != nullptr && media_->CRWidth == 1024 && media_->CRHeight == 650 &&
           !(media_->dpiX == 300 && media_->dpiY == 300);
}

std::string AbstractMtarGDataOutputBuilder::commandItem(montaro::MtarCommand::Tag tag)
{
    const unsigned char lineFeed = 0x0A;
    unsigned char* command = nullptr;
    int length = 0;
    montaro::MtarCommand::getCommand(&command, &length, tag, &lineFeed, 1);
    if (command == nullptr) {
        return {};
    }
    char text[kMaxItemText];
    // The line feed passed as payload is left out of the announced length but still copied: a
    // 6-byte command gives "B,5," and then 6 bytes.
    const int size = std::snprintf(text, sizeof(text), "B,%d,", length - 1);
    std::string item(text, static_cast<std::size_t>(size));
    item.append(reinterpret_cast<const char*>(command), static_cast<std::size_t>(length));
    alloc::Allocator::dealloc(command);
    return item;
}

unsigned AbstractMtarGDataOutputBuilder::dataItemSize(unsigned length)
{
    // Any one-character letter gives the same size, so 'k' stands in for the real one. The final 1
    // is the line feed.
    return static_cast<unsigned>(dataItemText('k', length).size() + transferHeader().size()) + length + 1;
}

// `out` must have room for dataItemSize(length) bytes, and the panel memory must hold `length`
// bytes from `offset`; neither is tested here.
unsigned AbstractMtarGDataOutputBuilder::writeDataItem(unsigned char* out, char letter, unsigned offset,
                                                       unsigned length)
{
    const std::string text = dataItemText(letter, length);
    const std::string header = transferHeader();
    unsigned char* write = out;
    std::memcpy(write, text.data(), text.size());
    write += text.size();
    std::memcpy(write, header.data(), header.size());
    write += header.size();
    std::memcpy(write, memory_->getBuffer(offset), length);
    write += length;
    *write++ = 0x0A;
    return static_cast<unsigned>(write - out);
}

} // namespace nuvprn::processor::raw::output
