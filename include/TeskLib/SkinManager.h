#pragma once

#include <TeskLib/Export.h>
#include <TeskLib/Palette.h>
#include <TeskLib/SkinManagerColor.h>
#include <TeskLib/WeakLink.h>

#include <array>
#include <map>
#include <string>

namespace TeskLib {

class BaseImplMFC;
struct ColorSource;
struct PaletteRow;

enum class SkinMode {
    Default = 0,  ///< The light skin.
    Dark = 1,
    XML = 2,      ///< The colours of the host's colour map; see InitSkinColorByMap.
    HCMDark = 3,  ///< High contrast, from the system's colours.
    Custom = 4,   ///< A copy of a manager that the host built.
};

/// The table through which palette names reach entries; Palette lists both.
enum class SkinMap { Second = 0, First = 1 };

/// A palette of colours. Managers form a tree: a skin loaded under a parent shows the parent's colours, and follows
/// their changes, until an entry is assigned. Parent and child may be destroyed in either order.
class TESKLIB_API SkinManager : public Linkable {
public:
    /// Loads the skin of mode. The owner is the widget implementation that embeds the manager and hears of changes.
    explicit SkinManager(BaseImplMFC* owner = nullptr, SkinMode mode = SkinMode::Default);
    explicit SkinManager(SkinMode mode);

    /// The same colours, fallbacks and settings, without an owner.
    SkinManager(const SkinManager& other);

    /// Assigns every entry that is not locked, then takes the other's settings. The entries keep their fallbacks
    /// until the next load, and the manager its owner.
    SkinManager& operator=(const SkinManager& other);

    ~SkinManager() = default;

    /// The effective colour of an entry, as a COLORREF. An entry that no skin has loaded gives kUnsetColor.
    unsigned long GetColor(Palette role) const { return (*this)[role]; }

    /// The entry itself, to assign it or to ask whether it was changed.
    SkinManagerColor& operator[](Palette role) { return entries_.at(static_cast<std::size_t>(role)); }
    const SkinManagerColor& operator[](Palette role) const { return entries_.at(static_cast<std::size_t>(role)); }

    /// Joins parent (which may be null), loads mode under it and marks the manager as initialised, also when the mode
    /// is refused. Given itself, a manager drops its parent and loads only if it is not initialised yet.
    bool InitSkinManager(const SkinManager* parent, SkinMode mode);
    bool IsInitDone() const { return initDone_; }

    /// Clears the initialised flag and the colour-change flag.
    void ResetInitilization();

    /// Loads a skin and notifies nobody. While Windows is in high contrast every mode gives that skin; otherwise
    /// HCMDark gives the light one. Returns false, and loads nothing, for Custom. Entries loaded with lockColors
    /// ignore the assignment of another entry or manager.
    bool LoadSkin(SkinMode mode, bool lockColors, bool detachParent);

    /// Load one skin whatever the system's state, locked as the last LoadSkin said.
    void LoadDefaultSkin(bool detachParent);
    void LoadDarkSkin(bool detachParent);
    void LoadHCMDarkSkin(bool detachParent);

    /// Copies the parent's colours; without a parent only the mode changes.
    void LoadXMLSkin(bool detachParent);

    /// Loads a skin, unlocked and detached from the parent.
    bool SetSkinMode(SkinMode mode);

    /// The skin that was really loaded last, or Custom after SetCustomSkin.
    SkinMode GetSkinMode() const { return mode_; }

    /// Changes what GetSkinMode reports and leaves the colours alone.
    void MarkSkinMode(SkinMode mode) { mode_ = mode; }

    /// Joins parent, whose custom skin cannot be loaded, so that every entry shows the parent's colour except those
    /// that were assigned here, and takes the mode Custom.
    void FollowCustomSkin(const SkinManager& parent);

    /// Assigns other to this manager and makes the mode Custom. Always true.
    bool SetCustomSkin(const SkinManager& other);

    /// Sets every entry, locked or not, that has this palette name in any letter case. An unknown name does nothing.
    void AssignColor(SkinMap map, const std::wstring& name, SkinManagerColor color);

    /// Assigns every colour of the map, in the map's order.
    void InitSkinColorByMap(SkinMap map, const std::map<std::wstring, SkinManagerColor>& colors);

    /// Whether InitSkinColorByMap was called.
    bool IsFilledFromMap() const { return filledFromMap_; }

    /// The parent, or this manager when there is none.
    const SkinManager& GetParentSkinManager() const;

    /// Takes effect on the colours at the next load. This manager itself and its descendants are ignored.
    void SetParentSkinManager(const SkinManager* parent);

    SkinManager* GetPtr() { return this; }

    /// The flag is up from a change of colour until UpdateCustomColors. Raising it tells the owner first.
    void SetColorChangeFlag(bool flag);
    bool GetColorChangeFlag() const { return colorChanged_; }

    /// When the colour-change flag is up, has the owner apply its colours again and lowers the flag.
    void UpdateCustomColors();

private:
    void CopySettings(const SkinManager& other);
    void LoadBuiltInSkin(SkinMode mode, ColorSource PaletteRow::*column, bool detachParent);
    void LoadEntry(Palette role, unsigned long color);

    std::array<SkinManagerColor, kPaletteSize> entries_;
    WeakLink<const SkinManager> parent_;
    BaseImplMFC* owner_ = nullptr;
    SkinMode mode_ = SkinMode::Default;
    bool filledFromMap_ = false;
    bool lockColors_ = false;
    bool initDone_ = false;
    bool colorChanged_ = false;
};

}  // namespace TeskLib
