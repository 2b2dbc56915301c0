#include <TeskLib/SkinManager.h>

#include "MFC/core/BaseImplMFC.h"
#include "skin/PaletteTable.h"

#include <TeskLib/TeskLibUtils.h>
#include <TeskLib/platform/Win32.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace TeskLib {
namespace {

bool IsSameColorName(std::wstring_view left, std::wstring_view right)
{
    const auto upper = [](wchar_t unit) { return unit >= L'a' && unit <= L'z' ? unit - L'a' + L'A' : unit; };
    return std::ranges::equal(left, right, {}, upper, upper);
}

bool IsLoadedFromMap(Palette role)
{
    return role != Palette::ComboSeparatorLine && role != Palette::CheckDisabledFill &&
           role != Palette::CheckDisabledBackground;
}

}  // namespace

SkinManager::SkinManager(BaseImplMFC* owner, SkinMode mode) : owner_(owner)
{
    for (SkinManagerColor& entry : entries_) {
        entry = kUnsetColor;
        entry.container_ = this;
    }
    LoadSkin(mode, false, false);
}

SkinManager::SkinManager(SkinMode mode) : SkinManager(nullptr, mode) {}

SkinManager::SkinManager(const SkinManager& other) : Linkable(other), entries_(other.entries_)
{
    for (SkinManagerColor& entry : entries_) {
        entry.container_ = this;
        if (entry.owner_)
            entry.owner_ = this;
    }
    CopySettings(other);
}

SkinManager& SkinManager::operator=(const SkinManager& other)
{
    if (this != &other) {
        entries_ = other.entries_;
        CopySettings(other);
    }
    return *this;
}

void SkinManager::CopySettings(const SkinManager& other)
{
    SetParentSkinManager(other.parent_);
    mode_ = other.mode_;
    filledFromMap_ = other.filledFromMap_;
    lockColors_ = other.lockColors_;
    initDone_ = other.initDone_;
    colorChanged_ = other.colorChanged_;
}

bool SkinManager::InitSkinManager(const SkinManager* parent, SkinMode mode)
{
    SetParentSkinManager(parent == this ? nullptr : parent);
    if (parent == this && initDone_)
        return true;

    initDone_ = true;
    return LoadSkin(mode, false, false);
}

void SkinManager::ResetInitilization()
{
    initDone_ = false;
    colorChanged_ = false;
}

bool SkinManager::LoadSkin(SkinMode mode, bool lockColors, bool detachParent)
{
    lockColors_ = lockColors;
    if (mode < SkinMode::Default || mode > SkinMode::HCMDark)
        return false;

    if (TeskLibUtils::IsSystemHighContrastMode())
        LoadHCMDarkSkin(detachParent);
    else if (mode == SkinMode::Dark)
        LoadDarkSkin(detachParent);
    else if (mode == SkinMode::XML)
        LoadXMLSkin(detachParent);
    else
        LoadDefaultSkin(detachParent);
    return true;
}

void SkinManager::LoadDefaultSkin(bool detachParent)
{
    LoadBuiltInSkin(SkinMode::Default, &PaletteRow::light, detachParent);
}

void SkinManager::LoadDarkSkin(bool detachParent)
{
    LoadBuiltInSkin(SkinMode::Dark, &PaletteRow::dark, detachParent);
}

void SkinManager::LoadHCMDarkSkin(bool detachParent)
{
    LoadBuiltInSkin(SkinMode::HCMDark, &PaletteRow::highContrast, detachParent);
}

void SkinManager::LoadXMLSkin(bool detachParent)
{
    mode_ = SkinMode::XML;
    const SkinManager* source = parent_;
    if (!source)
        return;

    if (detachParent)
        parent_ = nullptr;
    for (const PaletteRow& row : GetPaletteRows()) {
        if (IsLoadedFromMap(row.role))
            LoadEntry(row.role, source->GetColor(row.role));
    }
}

void SkinManager::LoadBuiltInSkin(SkinMode mode, ColorSource PaletteRow::*column, bool detachParent)
{
    mode_ = mode;
    if (detachParent)
        parent_ = nullptr;

    for (const PaletteRow& row : GetPaletteRows()) {
        const ColorSource& source = row.*column;
        switch (source.kind) {
        case ColorSource::Kind::Constant:
            LoadEntry(row.role, source.value);
            break;
        case ColorSource::Kind::SystemColor:
            LoadEntry(row.role, ::GetSysColor(static_cast<int>(source.value)));
            break;
        case ColorSource::Kind::OtherEntry:
            LoadEntry(row.role, GetColor(static_cast<Palette>(source.value)));
            break;
        case ColorSource::Kind::NotLoaded:
            break;
        }
    }
}

void SkinManager::LoadEntry(Palette role, unsigned long color)
{
    const SkinManager* parent = parent_;
    (*this)[role].SetDefaultColor(color, parent ? &(*parent)[role] : nullptr, lockColors_, this);
}

bool SkinManager::SetSkinMode(SkinMode mode)
{
    return LoadSkin(mode, false, true);
}

void SkinManager::FollowCustomSkin(const SkinManager& parent)
{
    std::vector<std::pair<std::size_t, unsigned long>> assigned;
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        if (entries_[index].changed_ && entries_[index].color_ != kUnsetColor)
            assigned.emplace_back(index, entries_[index].color_);
    }
    // Each built-in skin leaves a few entries out, and loading both binds every entry to the parent's.
    InitSkinManager(&parent, SkinMode::Dark);
    InitSkinManager(&parent, SkinMode::Default);
    for (const auto& [index, color] : assigned) {
        entries_[index].color_ = color;
        entries_[index].changed_ = true;
    }
    mode_ = SkinMode::Custom;
}

bool SkinManager::SetCustomSkin(const SkinManager& other)
{
    *this = other;
    mode_ = SkinMode::Custom;
    return true;
}

void SkinManager::AssignColor(SkinMap map, const std::wstring& name, SkinManagerColor color)
{
    if (name.empty())
        return;

    const unsigned long value = color;
    for (const PaletteRow& row : GetPaletteRows()) {
        if (IsSameColorName(row.GetName(map), name))
            (*this)[row.role] = value;
    }
}

void SkinManager::InitSkinColorByMap(SkinMap map, const std::map<std::wstring, SkinManagerColor>& colors)
{
    for (const auto& [name, color] : colors)
        AssignColor(map, name, color);
    filledFromMap_ = true;
}

const SkinManager& SkinManager::GetParentSkinManager() const
{
    return parent_ ? *parent_ : *this;
}

void SkinManager::SetParentSkinManager(const SkinManager* parent)
{
    for (const SkinManager* ancestor = parent; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == this)
            return;
    }
    parent_ = parent;
}

void SkinManager::SetColorChangeFlag(bool flag)
{
    if (flag && owner_)
        owner_->OnColorChanged();
    colorChanged_ = flag;
}

void SkinManager::UpdateCustomColors()
{
    if (!colorChanged_)
        return;
    if (owner_)
        owner_->UpdateColors();
    colorChanged_ = false;
}

}  // namespace TeskLib
