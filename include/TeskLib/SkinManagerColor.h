#pragma once

#include <TeskLib/Export.h>
#include <TeskLib/WeakLink.h>

#include <concepts>
#include <utility>

namespace TeskLib {

class SkinManager;

/// What a palette entry holds until a skin loads it; widgets also use it for "no colour".
constexpr unsigned long kUnsetColor = 0xFFFFFFFF;

/// One colour of a palette: a COLORREF with 255 minus the alpha in its top byte.
///
/// Until it is assigned, an entry shows the colour of its fallback, the same entry of the parent palette. Assigning
/// it notifies the manager that owns it. A copy keeps the fallback and the owner, and may outlive both.
class TESKLIB_API SkinManagerColor {
public:
    /// Black, and not changed.
    SkinManagerColor() = default;

    /// This colour, marked as changed.
    SkinManagerColor(unsigned long color) : color_(color), changed_(true) {}

    SkinManagerColor(const SkinManagerColor& other);
    ~SkinManagerColor() = default;

    /// The effective colour: the entry's own once it is changed or has no fallback, else the fallback's.
    operator unsigned long() const;

    /// The entry's own colour, also while it shows its fallback's.
    unsigned long GetOwnColor() const { return color_; }

    /// Whether this entry, or one along its chain of fallbacks, was assigned.
    bool IsChanged() const;

    /// Stores the colour and notifies, even when the entry is locked.
    SkinManagerColor& operator=(unsigned long color);

    /// Takes the other's own colour and changed flag, and notifies when that flag is set. A locked entry ignores it.
    SkinManagerColor& operator=(const SkinManagerColor& other);

    /// Adds or subtracts the own colours as 32-bit numbers. Changes this entry, notifies and returns a copy.
    SkinManagerColor operator+(const SkinManagerColor& other);
    SkinManagerColor operator-(const SkinManagerColor& other);

    /// A new colour: the own colour, masked.
    SkinManagerColor operator&(const int& mask) const;
    SkinManagerColor operator&(const int& mask) { return std::as_const(*this) & mask; }

    /// Masks this entry in place and notifies.
    SkinManagerColor& operator&(const unsigned long& mask);

    /// Compare own colours, not effective ones.
    bool operator==(const SkinManagerColor& other) const { return color_ == other.color_; }
    template <std::integral Number>
    bool operator==(Number color) const
    {
        return color_ == static_cast<unsigned long>(color);
    }

    /// Makes the entry unchanged, with these values, and notifies nobody. A fallback that leads back to this entry is
    /// ignored; one that lies in no SkinManager must outlive this entry and its copies.
    void SetDefaultColor(unsigned long color, const SkinManagerColor* fallback, bool locked, SkinManager* owner);

private:
    friend class SkinManager;

    const SkinManagerColor* GetFallback() const;
    const SkinManagerColor& GetShownEntry() const;
    bool LeadsTo(const SkinManagerColor& entry) const;
    void NotifyOwner();

    // An entry is too small and too numerous to be Linkable itself: a link to it watches the manager around it. Every
    // widget has a palette, so the members are laid out to leave no gaps.
    unsigned long color_ = 0;
    bool changed_ = false;
    bool locked_ = false;
    bool fallbackInManager_ = false;
    const SkinManagerColor* fallback_ = nullptr;
    LifeWatch fallbackManager_;  ///< Of the manager that the fallback lies in, if it lies in one.
    WeakLink<SkinManager> owner_;
    const SkinManager* container_ = nullptr;  ///< The manager that this very object lies in; never copied.
};

}  // namespace TeskLib
