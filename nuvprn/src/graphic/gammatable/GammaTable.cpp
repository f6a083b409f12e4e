/*
 * Corrects ink values through three 256-entry curves that are adjusted lazily. The apply methods
 * only store a clamped setting and mark it pending; the next lookup folds all three settings into
 * the curves in place. Loading a table clears the pending mark, so adjustments have to be applied
 * after setTable and before the first lookup. The three curves are allocated and replaced
 * together, so either all of them exist or none does.
 */
#include "graphic/gammatable/GammaTable.h"

#include <cmath>
#include <initializer_list>

#include "graphic/gammatable/GammaArray.h"
#include <nuvprn/alloc/Allocator.h>
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::gprocessor::gammatable {

GammaTable::GammaTable()
{
    setIdentityTable();
    // If this call cannot get memory, the identity curves made just before stay in use.
    setTable(gammaArray1, 256, 3);
}

GammaTable::~GammaTable()
{
    alloc::Allocator::dealloc(yellow_);
    alloc::Allocator::dealloc(magenta_);
    alloc::Allocator::dealloc(cyan_);
}

int GammaTable::lookup(const unsigned char* table, int value)
{
    // The curves are rewritten in place, so the table pointer the caller passed in stays valid
    // across this call.
    transform();
    if (value < 0 || value > 255 || table == nullptr) {
        return value;
    }
    // Ink is turned into lightness and back: ink 200 reads entry 55, and if that holds 40 the
    // result is 215.
    return 255 - table[255 - value];
}

int GammaTable::getNewY(int value)
{
    return lookup(yellow_, value);
}

int GammaTable::getNewM(int value)
{
    return lookup(magenta_, value);
}

int GammaTable::getNewC(int value)
{
    return lookup(cyan_, value);
}

void GammaTable::applyContrast(float contrast)
{
    contrast_ = clipFloat(contrast, 50, -50);
    pending_ = true;
}

void GammaTable::applyBrightness(float brightness)
{
    brightness_ = clipFloat(brightness, 50, -50);
    pending_ = true;
}

void GammaTable::applyGamma(float gamma)
{
    gamma_ = clipFloat(gamma, MAX_GAMMA_FACTOR, MIN_GAMMA_FACTOR);
    pending_ = true;
}

void GammaTable::setTable(const unsigned char (*rows)[3], int rowCount, int columnCount)
{
    if (rows == nullptr || rowCount != 256 || columnCount != 3) {
        log::InternalLog::print(
            log::LogType::DEBUG,
            L"[RAWPROCESSOR] [GammaTable::setTable] [fail to set the gamma table (rowCount:%d "
            L"columnCount:%d)]",
            rowCount, columnCount);
        return;
    }
    // Fresh arrays come first, so on failure the current curves and any pending adjustment are
    // untouched.
    if (!setIdentityTable()) {
        return;
    }
    for (int i = 0; i < 256; ++i) {
        cyan_[i] = rows[i][0];
        magenta_[i] = rows[i][1];
        yellow_[i] = rows[i][2];
    }
    log::InternalLog::print(log::LogType::DEBUG,
                            L"[RAWPROCESSOR] [GammaTable::setTable] [gamma table updated]");
    pending_ = false;
}

bool GammaTable::setIdentityTable()
{
    // All three arrays are obtained before an old one is released; a partial failure frees the new
    // ones and changes nothing.
    unsigned char* tables[3] = {alloc::Allocator::alloc(256), alloc::Allocator::alloc(256),
                                alloc::Allocator::alloc(256)};
    if (tables[0] == nullptr || tables[1] == nullptr || tables[2] == nullptr) {
        for (unsigned char* t : tables) {
            alloc::Allocator::dealloc(t);
        }
        return false;
    }
    for (unsigned char* t : tables) {
        for (int i = 0; i < 256; ++i) {
            t[i] = static_cast<unsigned char>(i);
        }
    }
    alloc::Allocator::dealloc(yellow_);
    alloc::Allocator::dealloc(magenta_);
    alloc::Allocator::dealloc(cyan_);
    yellow_ = tables[0];
    magenta_ = tables[1];
    cyan_ = tables[2];
    return true;
}

// The order matters because each step clips or rounds what the previous one left. Checking one
// curve for null covers all three.
void GammaTable::transform()
{
    if (!pending_ || cyan_ == nullptr) {
        return;
    }
    contrastTransform();
    brightnessTransform();
    gammaTransform();
    pending_ = false;
}

int GammaTable::singleContrastTransform(double factor, unsigned char value)
{
    // Scales the distance from mid-grey and truncates: with factor 2.25, value 100 gives 65.6,
    // stored as 65, while 200 gives 290, clipped to 255.
    return clipByte(static_cast<int>(((value / 255.0 - 0.5) * factor + 0.5) * 255.0));
}

void GammaTable::contrastTransform()
{
    // Negative contrast counts half, so the range -50 to 50 gives factors from 0.75 squared =
    // 0.5625 to 1.5 squared = 2.25.
    const float c = contrast_ > 0 ? contrast_ : 0.5f * contrast_;
    const double base = (static_cast<double>(c) + 100) / 100;
    const double factor = base * base;
    // A neutral contrast must leave the curves as they are: the formula truncates and would
    // lower some entries by one.
    if (factor == 1.0) {
        return;
    }
    for (unsigned char* table : {yellow_, magenta_, cyan_}) {
        for (int i = 0; i < 256; ++i) {
            // The lightest entries stay put when contrast is lowered; at factor 0.5625 entry 255
            // would otherwise drop from 255 to 199 and put ink 56 on blank areas.
            if (contrast_ < 0 && i >= 253) {
                continue;
            }
            table[i] = static_cast<unsigned char>(singleContrastTransform(factor, table[i]));
        }
    }
}

void GammaTable::brightnessTransform()
{
    // The fraction is cut before doubling: 20.9 brightens by 40, while -20.9 darkens by 20.
    const int offset = brightness_ > 0 ? 2 * static_cast<int>(brightness_) : static_cast<int>(brightness_);
    for (unsigned char* table : {yellow_, magenta_, cyan_}) {
        for (int i = 0; i < 256; ++i) {
            // Darkening likewise spares the three lightest entries, so ink 0 gains nothing here.
            const int o = brightness_ <= 0 && i >= 253 ? 0 : offset;
            table[i] = static_cast<unsigned char>(clipByte(table[i] + o));
        }
    }
}

void GammaTable::gammaTransform()
{
    for (unsigned char* table : {yellow_, magenta_, cyan_}) {
        for (int i = 0; i < 256; ++i) {
            // Adding 0.5 rounds to nearest, so gamma 1 changes nothing. Gamma 2 takes lightness 64
            // to 16, which means more ink; 0 and 255 stay fixed.
            const int v =
                static_cast<int>(std::pow(table[i] / 255.0, static_cast<double>(gamma_)) * 255.0 + 0.5);
            table[i] = static_cast<unsigned char>(v > 255 ? 255 : v);
        }
    }
}

int GammaTable::clipByte(int value)
{
    return value < 0 ? 0 : (value > 255 ? 255 : value);
}

float GammaTable::clipFloat(float value, float high, float low)
{
    // A NaN fails both comparisons and comes out as low.
    if (value > high) {
        return high;
    }
    return value > low ? value : low;
}

} // namespace nuvprn::processor::raw::gprocessor::gammatable
