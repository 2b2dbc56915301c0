/*
 * Packs a colour into one word: red in the lowest byte, then green, blue and, on top,
 * transparency, which is 255 minus alpha. A word without a top byte is thus fully opaque. SetR,
 * SetG and SetB go through OpaqueWith and make the colour opaque again, so SetA has to come after
 * them.
 */
#include <TeskLib/RGBColor.h>

#include "core/Opaque.h"

namespace TeskLib {

namespace {

enum Shift { kRed = 0, kGreen = 8, kBlue = 16, kTransparency = 24 };

constexpr int kChannelMax = 0xFF;

int Channel(unsigned long color, Shift shift)
{
    return static_cast<int>(color >> shift) & kChannelMax;
}

// The mask keeps a value outside 0 to 255 from spilling into its neighbours: 256 is stored as 0.
unsigned long Place(int channel, Shift shift)
{
    return static_cast<unsigned long>(channel & kChannelMax) << shift;
}

unsigned long PlaceAlpha(int alpha)
{
    // Place keeps the low byte of the complement, which is 255 - alpha: 255 gives 0 and 128 gives
    // 127.
    return Place(~alpha, kTransparency);
}

unsigned long OpaqueWith(unsigned long color, int channel, Shift shift)
{
    // Clears the old channel before placing the new one: 0x7F112233 with red 0xFF becomes
    // 0x001122FF.
    return (Opaque(color) & ~Place(kChannelMax, shift)) | Place(channel, shift);
}

}  // namespace

RGBColor::RGBColor() : RGBColor(0) {}

// Takes the packed word as it is, top byte included, so 0 is opaque black.
RGBColor::RGBColor(int value) : color_(static_cast<unsigned long>(value)) {}

RGBColor::RGBColor(int r, int g, int b) : RGBColor(r, g, b, kChannelMax) {}

RGBColor::RGBColor(int r, int g, int b, int a)
    : color_(Place(r, kRed) | Place(g, kGreen) | Place(b, kBlue) | PlaceAlpha(a))
{
}

RGBColor::RGBColor(const SkinManagerColor& entry) : color_(entry) {}

SkinManagerColor RGBColor::GetPlatformColor() const
{
    return color_;
}

int RGBColor::GetR() const
{
    return Channel(color_, kRed);
}

int RGBColor::GetG() const
{
    return Channel(color_, kGreen);
}

int RGBColor::GetB() const
{
    return Channel(color_, kBlue);
}

int RGBColor::GetA() const
{
    // Undoes PlaceAlpha: a stored 127 gives 128.
    return kChannelMax - Channel(color_, kTransparency);
}

void RGBColor::SetR(unsigned char red)
{
    color_ = OpaqueWith(color_, red, kRed);
}

void RGBColor::SetG(unsigned char green)
{
    color_ = OpaqueWith(color_, green, kGreen);
}

void RGBColor::SetB(unsigned char blue)
{
    color_ = OpaqueWith(color_, blue, kBlue);
}

void RGBColor::SetA(unsigned char alpha)
{
    // The old alpha is dropped by assigning an entry, which a locked colour ignores.
    color_ = SkinManagerColor(Opaque(color_));
    color_ = static_cast<unsigned long>(color_) | PlaceAlpha(alpha);
}

}  // namespace TeskLib
