/*
 * Carries out a widget's basic window operations: visibility, enabling, coordinates, text
 * measuring, timers, redrawing, mouse tracking and replacing the window under the same CWnd. Calls
 * that cannot do without a window go through CheckedWindow, which throws when there is no handle;
 * others, such as SetAcceptDrops and TrackMouse, return quietly. Redraw requests only invalidate,
 * and painting follows later. State such as acceptDrops_ is kept in the object because a window
 * handle may be replaced by RecreateWindow.
 */
#include "MFC/core/BaseImplMFC.h"

#include "MFC/core/EventSubclass.h"
#include "MFC/core/OwnerDialog.h"
#include "MFC/platform/FontMetrics.h"
#include "core/Dpi.h"
#include "platform/SafeDestruction.h"

#include <TeskLib/FontData.h>
#include <TeskLib/Region.h>
#include <TeskLib/platform/Barrier.h>
#include <TeskLib/platform/Gdi.h>

#include <shellapi.h>

namespace TeskLib {

namespace {

constexpr UINT kRedrawLater = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME;
constexpr DWORD kHoverAtOnce = 1;

/// Whether the mouse's messages would go to this window now, and not to another one or a child of it.
bool HasMouse(HWND window)
{
    POINT cursor{};
    return GetCapture() == window || (GetCursorPos(&cursor) && WindowFromPoint(cursor) == window);
}

int DeviceCapability(const CWnd& window, int index)
{
    return GetDeviceCaps(CClientDC(&window), index);
}

int RoundedLogical(int length)
{
    // Half a scale factor is half a logical unit in pixels, so adding it first rounds instead of
    // truncating. At 1.5, 100 becomes 100.75, which divides to 67.2 and so 67; 100 alone gives
    // 66.7 and so 66.
    return Unscaled(length + TeskLibUtils::GetScaleFactor() / 2);
}

/// The face and size of data; where it has no size, that of the window's font.
CFont MakeMeasuringFont(const FontData& data, HFONT windowFont)
{
    LOGFONTW description{};
    SetFaceName(description, data.faceName);
    if (data.size <= 0) {
        description.lfHeight = windowFont ? GetLogFont(windowFont).lfHeight : 0;
        return CFont(description);
    }
    // CreatePointFontIndirect reads the height in tenths of a point, so size 9 is passed as 90.
    // The window font's height above is already in GDI units and goes in unchanged.
    description.lfHeight = SaturatingCast<int>(data.size * 10);
    CFont font;
    font.CreatePointFontIndirect(description);
    return font;
}

}  // namespace

HWND BaseImplMFC::Handle()
{
    const CWnd* window = GetPlatformWindow();
    return window ? window->GetSafeHwnd() : nullptr;
}

CWnd& BaseImplMFC::CheckedWindow()
{
    if (!Handle())
        ThrowControlNotValid();
    return *GetPlatformWindow();
}

void BaseImplMFC::Show(bool show, bool updateLayout)
{
    // With the visibility already right, the windows are left alone, but updateLayout still
    // refreshes the geometry and tells the parent.
    if (IsVisible() != show) {
        constexpr UINT kInPlace = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
        const UINT flags = kInPlace | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
        CheckedWindow().SetWindowPos(nullptr, 0, 0, 0, 0, flags);
        if (CWnd* outer = OuterWindow(); outer && outer != GetPlatformWindow())
            outer->SetWindowPos(nullptr, 0, 0, 0, 0, flags);
    } else if (!updateLayout) {
        return;
    }

    if (updateLayout && owner_ && owner_->Type() != BaseGUIObject::GuiType::Dialog)
        UpdateGeometry();
    if (BaseImplMFC* parent = Of(parentObject_); parent && owner_)
        parent->OnChildShown(*owner_);
}

bool BaseImplMFC::IsVisible()
{
    // Reads the window's own style bit, so a shown widget inside a hidden parent still counts as
    // visible.
    return (CheckedWindow().GetStyle() & WS_VISIBLE) != 0;
}

void BaseImplMFC::Enable(bool enable, bool remember)
{
    CWnd& window = CheckedWindow();
    if (remember)
        enabledState_ = enable;
    // Enabling takes effect only if the remembered state allows it. After Enable(false, true), a
    // passing Enable(true, false) leaves the window disabled; after Enable(true, true), a passing
    // disable can be undone the same way.
    if (!enable || enabledState_)
        window.EnableWindow(enable);
    window.Invalidate();
}

bool BaseImplMFC::IsEnabled()
{
    return CheckedWindow().IsWindowEnabled();
}

int BaseImplMFC::GetLogicalPixelsX()
{
    return DeviceCapability(CheckedWindow(), LOGPIXELSX);
}

int BaseImplMFC::GetLogicalPixelsY()
{
    return DeviceCapability(CheckedWindow(), LOGPIXELSY);
}

Rect BaseImplMFC::GetWindowRect()
{
    return CheckedWindow().GetWindowRect();
}

Rect BaseImplMFC::GetClientRect()
{
    const CRect client = CheckedWindow().GetClientRect();
    // The width and height are in logical units, unlike GetWindowRect, which returns device
    // pixels.
    return {client.left, client.top, RoundedLogical(client.Width()), RoundedLogical(client.Height())};
}

Point BaseImplMFC::ScreenToClient(Point point)
{
    return CheckedWindow().ScreenToClient({point.x, point.y});
}

Point BaseImplMFC::ClientToScreen(Point point)
{
    return CheckedWindow().ClientToScreen({point.x, point.y});
}

int BaseImplMFC::GetFrameWidth()
{
    const CWnd& window = CheckedWindow();
    return (window.GetWindowRect().Width() - window.GetClientRect().Width()) / 2;
}

int BaseImplMFC::GetWidthForText(const std::wstring& text, const FontData* font)
{
    // Not CheckedWindow, so that text can be measured before the window exists.
    const CWnd* window = GetPlatformWindow();
    const HFONT windowFont = window ? window->GetFont() : nullptr;
    const CFont given = font ? MakeMeasuringFont(*font, windowFont) : CFont();
    return TextExtentIn(window, given ? static_cast<HFONT>(given) : windowFont, text).cx;
}

CSize BaseImplMFC::MeasureText(std::wstring_view text)
{
    return Handle() ? TextExtentIn(GetPlatformWindow(), GetPlatformWindow()->GetFont(), text) : CSize();
}

unsigned BaseImplMFC::SetTimer(unsigned id, unsigned elapse)
{
    return static_cast<unsigned>(CheckedWindow().SetTimer(id, elapse));
}

void BaseImplMFC::KillTimer(unsigned id)
{
    CheckedWindow().KillTimer(id);
}

void BaseImplMFC::Update(const Region& region)
{
    CheckedWindow().RedrawWindow(nullptr, region, kRedrawLater);
}

void BaseImplMFC::Update()
{
    CheckedWindow().RedrawWindow(nullptr, nullptr, kRedrawLater);
}

void BaseImplMFC::Repaint(const Region& region)
{
    // The qualified call picks this class's Update even where a derived class has its own.
    BaseImplMFC::Update(region);
}

void BaseImplMFC::Repaint()
{
    CWnd& window = CheckedWindow();
    const CRect client = window.GetClientRect();
    window.RedrawWindow(&client, nullptr, kRedrawLater);
}

void BaseImplMFC::SetAcceptDrops(bool accept)
{
    if (!Handle())
        return;
    DragAcceptFiles(Handle(), accept);
    acceptDrops_ = accept;
}

void BaseImplMFC::SetTrackMouseEvent()
{
    if (!Handle())
        return;
    wantsHoverEvents_ = true;
    // Tracking that starts while the cursor is elsewhere would end at once with a leave on Windows, and never start
    // under Wine; the next move over the window starts it instead.
    if (HasMouse(Handle()))
        TrackMouse();
    else
        mouseTracked_ = false;
}

void BaseImplMFC::TrackMouse()
{
    if (!Handle())
        return;
    // Windows ends the tracking once it has posted the hover or leave message, so it has to be
    // requested anew each time.
    GetPlatformWindow()->TrackMouseEvent(TME_HOVER | TME_LEAVE, kHoverAtOnce);
    mouseTracked_ = true;
    wantsHoverEvents_ = true;
}

bool BaseImplMFC::RecreateWindow(const std::function<bool(const OldWindow&)>& create)
{
    if (!Handle())
        return false;

    CWnd& window = *GetPlatformWindow();
    // Everything is read before UnsubclassWindow, after which the CWnd no longer has the old
    // handle to ask.
    const OldWindow old{
        Handle(),          window.GetParent(), window.GetRectInParent(), static_cast<UINT>(window.GetDlgCtrlID()),
        window.GetStyle(), window.GetExStyle()};
    const std::wstring text = window.GetText();
    const HFONT font = window.GetFont();
    const bool hadFocus = window.HasFocus() || IsChild(old.handle, GetFocus());

    // Frees the CWnd to take a new handle while the old window stays alive, both as a fallback and
    // as a place in the z-order.
    window.UnsubclassWindow();
    if (!Barrier(false, [&] { return create(old); })) {
        // Removes whatever create had made so far and attaches the old window again, so the widget
        // keeps working as before.
        window.DestroyWindow();
        window.SubclassWindow(old.handle);
        return false;
    }

    const bool hadEvents = RemoveEventSubclass(old.handle);
    window.SetFont(font, false);
    if (window.GetText() != text)
        window.SetText(text);
    window.EnableWindow(!(old.style & WS_DISABLED));
    // Inserting the new window right behind the old one keeps its z-order, and with it the tab
    // order; this needs the old window to exist still.
    window.SetWindowPos(old.handle, old.rect.left, old.rect.top, old.rect.Width(), old.rect.Height(),
                        SWP_NOACTIVATE | ((old.style & WS_VISIBLE) ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    SetAcceptDrops(acceptDrops_);
    // Comes after enabling and showing, since a disabled window cannot take the focus.
    if (hadFocus)
        window.SetFocus();
    // The handle is tested again because the focus change sends messages, and their handlers may
    // have destroyed the window.
    if (hadEvents && Handle())
        InstallEventSubclass(Handle(), owner_);
    // The dialog is told while both handles are valid, before the old window goes.
    if (OwnerDialog* dialog = OwnerDialog::Of(owner_))
        dialog->OnWindowRecreated(*owner_, old.handle);
    Platform::DestroyWindowSafely(old.handle);
    return true;
}

}  // namespace TeskLib
