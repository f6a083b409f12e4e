#pragma once

// The bundles of a print job built from their wire format, and checks on the
// print file they produce.

#include "BundleBytes.h"

#include <nuvprn/bundle/BufferBundleEncoder.h>
#include <nuvprn/bundle/Bundle.h>

#include <cups/raster.h>

#include <cstddef>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace nuvprn::test {

// Makes bundles over bytes it keeps alive as long as itself.
class JobBundles
{
public:
    bundle::Bundle* bundle(std::uint32_t type, const Bytes& payload)
    {
        bytes_.push_back(record(type, payload));
        bundles_.push_back(std::make_unique<bundle::Bundle>(
            bytes_.back().data(), static_cast<unsigned>(bytes_.back().size()), bundle::Bundle::BORROWED));
        return bundles_.back().get();
    }
    bundle::Bundle* bundle(std::uint32_t type, const std::string& payload)
    {
        return bundle(type, Bytes(payload.begin(), payload.end()));
    }
    // The driver settings: each key and value followed by a zero byte.
    bundle::Bundle* options(const std::vector<std::pair<std::string, std::string>>& settings)
    {
        Bytes payload;
        for (const auto& [key, value] : settings) {
            payload.insert(payload.end(), key.begin(), key.end());
            payload.push_back(0);
            payload.insert(payload.end(), value.begin(), value.end());
            payload.push_back(0);
        }
        return bundle(bundle::BufferBundleEncoder::OPTIONS, payload);
    }
    // A CUPS page header at 300 dpi with its copy count.
    bundle::Bundle* pageHeader(std::uint32_t copies)
    {
        Bytes header(sizeof(cups_page_header2_t), 0);
        const std::uint32_t resolution[2] = {300, 300};
        std::memcpy(header.data() + offsetof(cups_page_header2_t, NumCopies), &copies, sizeof copies);
        std::memcpy(header.data() + offsetof(cups_page_header2_t, HWResolution), resolution,
                    sizeof resolution);
        return bundle(bundle::BufferBundleEncoder::PUBLIC_DEVMODE, header);
    }
    // A 24-bit face: a dark band on a light card.
    bundle::Bundle* face(unsigned width, unsigned height)
    {
        Bytes pixels(std::size_t{width} * height * 3, 0xC0);
        for (std::size_t i = 0; i < pixels.size() / 4; ++i) {
            pixels[i] = 0x10;
        }
        return bundle(bundle::BufferBundleEncoder::BITMAP, image(width, height, 24, pixels));
    }

private:
    std::deque<Bytes> bytes_;
    std::deque<std::unique_ptr<bundle::Bundle>> bundles_;
};

inline std::size_t count(const std::string& text, const std::string& fragment)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) {
        ++n;
    }
    return n;
}

// The fragments that are not found in `text` in this order (empty: all are).
inline std::vector<std::string> missingInOrder(const std::string& text,
                                               const std::vector<std::string>& fragments)
{
    std::vector<std::string> missing;
    std::size_t from = 0;
    for (const std::string& fragment : fragments) {
        const std::size_t found = text.find(fragment, from);
        if (found == std::string::npos) {
            missing.push_back(fragment);
        } else {
            from = found + fragment.size();
        }
    }
    return missing;
}

// The commands of a one-card simplex job of the standard family with the
// default options of ribbon RC_YMCKO, in stream order, with `panels` where
// the face's panels go.
inline std::vector<std::string> defaultStandardJob(const std::vector<std::string>& panels)
{
    const std::string ESC = "\x1b";
    std::vector<std::string> fragments = {
        ESC + "Psync;1;0\r<HEADER>" + ESC + "Psmgr;1\r" + ESC + "Ppws;",
        ESC + "Pcla;1\r",
        ESC + "Ppmode;0\r",
        ESC + "Pr;0;t\r",
        ESC + "Pwres;300;300;0\r",
        ESC + "Peoic;k;",
        ESC + "Psync;2\r</HEADER>",
        ESC + "Psync;12;1\r<OPTION Dpi=300x300>" + ESC + "Psync;13;0\r</OPTION>",
        ESC + "Psync;3;1\r<DOC Duplex=0>" + ESC + "Psync;3;0\r",
        ESC + "Psync;5;1\r<CARD>" + ESC + "Psync;5;0\r",
        ESC + "Ss\r",
        ESC + "Mr;s\r",
        ESC + "Psync;9;1\r<FACE>" + ESC + "Psync;9;0\r",
        ESC + "Sr\r",
        ESC + "Pc;k;=;",
    };
    fragments.insert(fragments.end(), panels.begin(), panels.end());
    for (const std::string& fragment :
         {ESC + "Psync;10;1\r</FACE>" + ESC + "Psync;10;0\r", ESC + "Se\r",
          ESC + "Psync;6;1\r</CARD>" + ESC + "Psync;6;0\r", ESC + "Psync;4;1\r</DOC>" + ESC + "Psync;4;0\r",
          ESC + "Pcla;0\r", ESC + "Psync;11;1\r<END>" + ESC + "Psync;11;0\r"}) {
        fragments.push_back(fragment);
    }
    return fragments;
}

} // namespace nuvprn::test
