// How a dialog hands its colours to its widgets.

#include "MFC/dialogs/ButtonBoxImplMFC.h"
#include "MFC/dialogs/DialogImplMFC.h"
#include "core/Opaque.h"
#include "core/TeskLibConfig.h"

#include <TeskLib/Button.h>
#include <TeskLib/TeskLibUtils.h>

#include <unordered_set>

namespace TeskLib {
namespace {

// Clears what the widget took from its former skin, ties it to the parent's manager, and only then
// has it pick up its colours. The call then repeats for the widget's standard buttons. A custom
// skin without a parent to follow takes the same way as the built-in modes, with a null parent.
void JoinSkin(BaseGUIObject& widget, const SkinManager* parent, SkinMode mode)
{
    BaseImplMFC& impl = *BaseImplMFC::Of(&widget);
    SkinManager& skin = impl.GetSkinManager();
    skin.ResetInitilization();
    if (mode == SkinMode::Custom && parent) {
        // The widget must know the mode too, since many controls paint themselves only outside the light skin.
        skin.FollowCustomSkin(*parent);
    } else {
        skin.InitSkinManager(parent, mode);
    }
    impl.UpdateColors();
    // The buttons take this widget's manager as their parent, not the one passed in, so the widget
    // itself must have joined first.
    for (const auto& button : StandardButtonsOf(widget))
        JoinSkin(*button, &impl.GetSkinManager(), mode);
}

}  // namespace

// Works from the outside in: the dialog's own manager, then its window, its widgets, the extra
// objects and the dialogs in its tabs, with painting last. False means that the mode was refused.
// An XML skin without a filled palette map is refused before anything has changed, while a failed
// initialisation leaves the dialog's manager reset and the widgets as they were.
bool Dialog::impl::SetSkinMode(SkinMode mode, bool redraw)
{
    const SkinManager* paletteMap = mode == SkinMode::XML ? &TeskLibConfig::Instance().paletteMapSkin : nullptr;
    if (paletteMap && !paletteMap->IsFilledFromMap())
        return false;

    SkinManager& skin = GetSkinManager();
    // Under the system's high contrast the dialog's manager gets no palette map as its parent,
    // even in XML mode.
    const SkinManager* parent = TeskLibUtils::IsSystemHighContrastMode() ? nullptr : paletteMap;
    if (skin.GetSkinMode() == SkinMode::Custom && mode != SkinMode::Custom) {
        // The host's colours would stay in the entries that a built-in skin leaves out, where they count as assigned
        // and radio buttons take them. Another built-in skin first leaves those as a switch between two skins does.
        skin.ResetInitilization();
        // The step in between must differ from the target: Custom to Dark passes through Default,
        // and Custom to Default passes through Dark.
        skin.InitSkinManager(parent,
                             mode == SkinMode::Dark || mode == SkinMode::HCMDark ? SkinMode::Default : SkinMode::Dark);
    }
    skin.ResetInitilization();
    if (!skin.InitSkinManager(parent, mode)) {
        skin.ResetInitilization();
        return false;
    }
    if (window_)
        RecreateSkinObjects();
    // Comes after the dialog's manager is initialised, because a parent whose manager is not is
    // passed over here.
    PropagateSkin(mode, SkinSource::InitializedParent);

    // The loop runs over a copy, so a call that changes extraObjects_ can't invalidate it.
    for (const auto& extra : std::vector(extraObjects_)) {
        if (BaseImplMFC* extraImpl = BaseImplMFC::Of(extra)) {
            extraImpl->GetSkinManager().InitSkinManager(paletteMap, mode);
            // With redraw set, UpdateWindow below refreshes these objects along with the other
            // followers.
            if (!redraw)
                extraImpl->UpdateColors();
        }
    }
    for (const auto& inner : TabWindows()) {
        if (inner)
            inner->SetSkinMode(mode, redraw);
    }
    if (redraw)
        UpdateWindow();
    return true;
}

// Lets each widget join once and after its parent, whatever their order in the list. If a child is
// listed before its parent, the child's turn first joins the parent, and the loop later finds the
// parent no longer pending.
void Dialog::impl::PropagateSkin(SkinMode mode, SkinSource source)
{
    const auto widgets = Widgets();
    std::unordered_set<const BaseGUIObject*> pending;
    for (const auto& widget : widgets)
        pending.insert(widget.get());

    const auto joinAfterParents = [&](const auto& self, BaseGUIObject* widget) -> void {
        // Erasing before the recursion is what ends it: a widget already handled, a null parent or
        // a parent outside this dialog's widgets is not pending and returns at once.
        if (!pending.erase(widget))
            return;
        BaseGUIObject* parent = BaseImplMFC::Of(widget)->GetParentObject();
        self(self, parent);

        const SkinManager* parentSkin = parent ? &parent->GetSkinManager() : nullptr;
        // A parent that doesn't qualify is replaced by null, so the widget is then set up from the
        // mode alone.
        const bool follows = parentSkin && (source == SkinSource::AnyParent || parentSkin->IsInitDone());
        JoinSkin(*widget, follows ? parentSkin : nullptr, mode);
    };
    for (const auto& widget : widgets)
        joinAfterParents(joinAfterParents, widget.get());
}

// The dialog's manager takes the skin first, because the extra objects and the inner dialogs are
// then given that manager and not the caller's.
void Dialog::impl::SetCustomSkin(const SkinManager& skin, bool redraw)
{
    GetSkinManager().SetCustomSkin(skin);
    if (window_)
        RecreateSkinObjects();
    // The copy carries the host's manager's flags, so the dialog's may not count as initialised.
    PropagateSkin(SkinMode::Custom, SkinSource::AnyParent);
    for (const auto& extra : std::vector(extraObjects_)) {
        if (extra && BaseImplMFC::Of(extra))
            JoinSkin(*extra.Get(), &GetSkinManager(), SkinMode::Custom);
    }
    for (const auto& inner : TabWindows()) {
        if (inner)
            inner->SetCustomSkin(GetSkinManager(), redraw);
    }
    if (redraw)
        UpdateWindow();
}

// Needs window_, which both callers check. Writing the background entry back to itself carries its
// colour on to the child dialogs and the window.
void Dialog::impl::RecreateSkinObjects()
{
    SetBackgroundColor(static_cast<int>(Color(Palette::DialogBackground)));
    window_->FollowSkin();
}

void Dialog::impl::SetBackgroundColor(int color)
{
    const COLORREF rgb = Opaque(color);
    GetSkinManager()[Palette::DialogBackground] = rgb;
    ColorChildDialogs(color);
    if (window_)
        window_->SetBackgroundColor(rgb);
}

void Dialog::impl::ColorChildDialogs(int color)
{
    for (const DialogElement& element : contents_.elements) {
        if (element.widget->Type() != GuiType::ChildDialog)
            continue;
        BaseImplMFC& child = *BaseImplMFC::Of(element.widget.get());
        child.FollowDialogBackground(color);
        child.GetSkinManager()[Palette::DialogBackground] = Opaque(color);
    }
}

// Weak links let a caller's loop go on when refreshing one follower destroys another, so each link
// must be tested before use.
std::vector<WeakLink<BaseGUIObject>> Dialog::impl::SkinFollowers() const
{
    std::vector<WeakLink<BaseGUIObject>> followers;
    followers.reserve(contents_.elements.size() + extraObjects_.size());
    for (const DialogElement& element : contents_.elements)
        followers.emplace_back(element.widget.get());
    followers.insert(followers.end(), extraObjects_.begin(), extraObjects_.end());
    return followers;
}

// Collects the nearest dialogs below this window, at any depth. Take a plain child A that holds
// dialog B, with C next to A: the walk goes down from A to B, adds B, climbs back to A and moves
// on to C.
std::vector<WeakLink<Dialog::impl>> Dialog::impl::TabWindows() const
{
    std::vector<WeakLink<impl>> inner;
    if (!window_)
        return inner;
    const HWND own = window_->GetSafeHwnd();
    for (HWND window = ::GetWindow(own, GW_CHILD); window;) {
        auto* dialog = dynamic_cast<impl*>(BaseImplMFC::FromWindow(window));
        if (dialog)
            inner.emplace_back(dialog);
        // Depth first through the windows below this one, but not into another dialog, which passes a switch on itself.
        if (const HWND child = dialog ? nullptr : ::GetWindow(window, GW_CHILD)) {
            window = child;
            continue;
        }
        // Climbs until a window has a next sibling. Reaching the dialog's own window ends the
        // walk, so it never strays to that window's siblings.
        while (window && window != own && !::GetWindow(window, GW_HWNDNEXT))
            window = ::GetParent(window);
        window = window && window != own ? ::GetWindow(window, GW_HWNDNEXT) : nullptr;
    }
    return inner;
}

void Dialog::impl::OnColorChanged()
{
    if (!window_)
        return;
    for (const auto& follower : SkinFollowers()) {
        if (follower)
            PassOnColorChange(*follower);
    }
}

void Dialog::impl::UpdateWindow()
{
    for (const auto& follower : SkinFollowers()) {
        if (follower)
            BaseImplMFC::Of(follower)->UpdateColors();
        // Without a dialog window there is nothing to invalidate as a whole, so widgets that have
        // a window of their own are repainted one by one.
        if (!window_ && follower && follower->GetPlatformHandle())
            follower->Update();
    }
    if (window_) {
        // The host may have assigned the entry itself, as it may any other.
        window_->SetBackgroundColor(Opaque(Color(Palette::DialogBackground)), false);
        window_->Invalidate();
        window_->UpdateWindow();
    }
}

}  // namespace TeskLib
