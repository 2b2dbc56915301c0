#include <TeskLib/SkinManagerColor.h>

#include <TeskLib/SkinManager.h>

namespace TeskLib {

SkinManagerColor::SkinManagerColor(const SkinManagerColor& other)
    : color_(other.color_),
      changed_(other.changed_),
      locked_(other.locked_),
      fallbackInManager_(other.fallbackInManager_),
      fallback_(other.fallback_),
      fallbackManager_(other.fallbackManager_),
      owner_(other.owner_)
{
}

SkinManagerColor::operator unsigned long() const
{
    return GetShownEntry().color_;
}

bool SkinManagerColor::IsChanged() const
{
    return GetShownEntry().changed_;
}

SkinManagerColor& SkinManagerColor::operator=(unsigned long color)
{
    color_ = color;
    changed_ = true;
    NotifyOwner();
    return *this;
}

SkinManagerColor& SkinManagerColor::operator=(const SkinManagerColor& other)
{
    if (this == &other || locked_)
        return *this;

    color_ = other.color_;
    changed_ = other.changed_;
    if (changed_)
        NotifyOwner();
    return *this;
}

SkinManagerColor SkinManagerColor::operator+(const SkinManagerColor& other)
{
    return *this = color_ + other.color_;
}

SkinManagerColor SkinManagerColor::operator-(const SkinManagerColor& other)
{
    return *this = color_ - other.color_;
}

SkinManagerColor SkinManagerColor::operator&(const int& mask) const
{
    return color_ & static_cast<unsigned long>(mask);
}

SkinManagerColor& SkinManagerColor::operator&(const unsigned long& mask)
{
    return *this = color_ & mask;
}

void SkinManagerColor::SetDefaultColor(unsigned long color, const SkinManagerColor* fallback, bool locked,
                                       SkinManager* owner)
{
    color_ = color;
    changed_ = false;
    locked_ = locked;
    owner_ = owner;

    // That no manager is its own ancestor is not enough: an entry that a skin skips keeps its fallback in a former
    // parent, which may since have become a child.
    const bool linked = fallback && !fallback->LeadsTo(*this);
    fallback_ = linked ? fallback : nullptr;
    fallbackManager_ = LifeWatch(linked ? fallback->container_ : nullptr);
    fallbackInManager_ = linked && fallback->container_;
}

const SkinManagerColor* SkinManagerColor::GetFallback() const
{
    return fallbackInManager_ && !fallbackManager_.IsAlive() ? nullptr : fallback_;
}

const SkinManagerColor& SkinManagerColor::GetShownEntry() const
{
    const SkinManagerColor* fallback = changed_ ? nullptr : GetFallback();
    return fallback ? fallback->GetShownEntry() : *this;
}

bool SkinManagerColor::LeadsTo(const SkinManagerColor& entry) const
{
    const SkinManagerColor* link = this;
    while (link && link != &entry)
        link = link->GetFallback();
    return link != nullptr;
}

void SkinManagerColor::NotifyOwner()
{
    if (owner_)
        owner_->SetColorChangeFlag(true);
}

}  // namespace TeskLib
