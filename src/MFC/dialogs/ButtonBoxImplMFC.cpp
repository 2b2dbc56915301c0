/*
 * Turns a bit mask of standard buttons into button objects and lays them out as a row or a column
 * in a child window. SetStandardButtons fills entries_ with objects that have no windows yet;
 * Create then makes the box's window, the button windows inside it, and the first layout. Later
 * sizes come through OnSize to ArrangeButtons. Tab order and the visible buttons are worked out
 * anew from entries_ each time, as copies. The background is asked of the parent window, for the
 * box and its buttons alike.
 */
#include "MFC/dialogs/ButtonBoxImplMFC.h"

#include "MFC/core/EventSubclass.h"
#include "core/Dpi.h"
#include "core/ReadingDirection.h"
#include "loader/ControlIds.h"
#include "loader/UiSettings.h"

#include <TeskLib/Button.h>
#include <TeskLib/Translator.h>

#include <algorithm>
#include <array>

namespace TeskLib {
namespace {

constexpr int kSpacing = 6;
constexpr int kMinimumButtonWidth = 75;
constexpr int kButtonHeight = 23;

struct Role {
    // Tested as a bit of the mask in SetStandardButtons.
    StandardButton value;
    const wchar_t* label;  ///< The button's name, and its caption where there is no translation.
};

// The order here is the order of entries_, whatever the mask, and so sets the tab order and the
// places of the buttons.
constexpr std::array<Role, 8> kRoles{{
    {StandardButton::Reset, L"Reset"},
    {StandardButton::Yes, L"Yes"},
    {StandardButton::OK, L"OK"},
    {StandardButton::Retry, L"Retry"},
    {StandardButton::Ignore, L"Ignore"},
    {StandardButton::No, L"No"},
    {StandardButton::Abort, L"Abort"},
    {StandardButton::Cancel, L"Cancel"},
}};

std::wstring CaptionOf(const Role& role)
{
    // The translation key for OK is "TeskLib::BBoxOK".
    return TrString({}, std::wstring(L"TeskLib::BBox") + role.label, role.label);
}

}  // namespace

// A widget that is not a button box gives an empty vector, so callers can loop over the result
// without a null test.
std::vector<std::shared_ptr<Button>> StandardButtonsOf(const BaseGUIObject& widget)
{
    const bool isBox = widget.Type() == BaseGUIObject::GuiType::ButtonBox;
    const auto* box = isBox ? dynamic_cast<ButtonBox::impl*>(BaseImplMFC::Of(&widget)) : nullptr;
    return box ? box->Buttons() : std::vector<std::shared_ptr<Button>>();
}

ButtonBox::impl::impl()
{
    GetCreateInfo().style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    SetSizePolicy({SizePolicy::Policy::Expanding, SizePolicy::Policy::Fixed});
}

void ButtonBox::impl::ApplyUiSettings(const UiSettings& settings)
{
    vertical = settings.vertical;
    SetStandardButtons(settings.standardButtons);
}

void ButtonBox::impl::SetStandardButtons(unsigned mask)
{
    // Drops the box's references to the former buttons. One that a caller still holds through
    // GetButton or Buttons lives on, but is no longer laid out.
    entries_.clear();
    for (const Role& role : kRoles) {
        if (!(mask & static_cast<unsigned>(role.value)))
            continue;
        auto button = std::make_shared<Button>();
        button->SetName(role.label);
        BaseImplMFC& buttonImpl = *BaseImplMFC::Of(button.get());
        buttonImpl.madeByHost = false;
        buttonImpl.SetParentObject(Owner());
        buttonImpl.GetCreateInfo().text = CaptionOf(role);
        buttonImpl.GetCreateInfo().id = NextControlId();
        entries_.push_back({role.value, std::move(button)});
    }
}

std::shared_ptr<Button> ButtonBox::impl::GetButton(StandardButton role) const
{
    // Each role stands once in kRoles, so there is at most one match; a role outside the mask
    // gives null.
    const auto found = std::ranges::find(entries_, role, &Entry::role);
    return found == entries_.end() ? nullptr : found->button;
}

std::vector<std::shared_ptr<Button>> ButtonBox::impl::Buttons() const
{
    std::vector<std::shared_ptr<Button>> buttons;
    for (const Entry& entry : entries_)
        buttons.push_back(entry.button);
    return buttons;
}

// In a column Reset moves to the end and the others keep their order: Reset, OK, Cancel becomes
// OK, Cancel, Reset. A row needs no change, as ArrangeRow puts Reset where its lines begin.
std::vector<ButtonBox::impl::Entry> ButtonBox::impl::InTabOrder() const
{
    std::vector<Entry> entries = entries_;
    if (vertical)
        std::stable_partition(entries.begin(), entries.end(),
                              [](const Entry& entry) { return entry.role != StandardButton::Reset; });
    return entries;
}

// Leaves out buttons that are hidden or have no window, so that the layout closes up over them.
std::vector<ButtonBox::impl::Entry> ButtonBox::impl::VisibleEntries() const
{
    std::vector<Entry> entries = InTabOrder();
    std::erase_if(entries,
                  [](const Entry& entry) { return !entry.button->GetPlatformHandle() || !entry.button->IsVisible(); });
    return entries;
}

bool ButtonBox::impl::Create(HWND parent)
{
    const WidgetCreateInfo& info = GetCreateInfo();
    if (!Window().CreateAsChild(info.style, info.rect, parent, info.id))
        return false;

    // A child takes WS_EX_LAYOUTRTL from its parent when it is created, so the buttons are made
    // before the box's own layout is changed below. A button whose window cannot be made does not
    // fail the box; VisibleEntries passes over it.
    for (const Entry& entry : InTabOrder()) {
        if (entry.button->Create(Handle()))
            InstallEventSubclass(entry.button->GetPlatformHandle(), entry.button.get());
    }

    // The box runs against the reading direction, so that its row starts where the lines end. The buttons do not.
    if (IsRightToLeft())
        Window().ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
    else
        Window().ModifyStyleEx(0, WS_EX_LAYOUTRTL | WS_EX_NOINHERITLAYOUT);
    // Must follow the style change, because x counts from the right edge in a mirrored window.
    ArrangeButtons();
    return true;
}

Size ButtonBox::impl::IdealSize()
{
    const std::vector<Entry> entries = VisibleEntries();
    Size sum(0, 0);
    Size largest(0, 0);
    for (const Entry& entry : entries) {
        const Size ideal = entry.button->IdealSize();
        sum += ideal;
        largest = largest.GetInflated(ideal);
    }
    // Gaps lie between buttons: three buttons at a scale of 1 have 2 * 6 = 12.
    const int gaps = (static_cast<int>(entries.size()) - 1) * Scaled(kSpacing);
    const Size ideal = vertical ? Size(largest.width, sum.height + gaps) : Size(sum.width + gaps, largest.height);
    return ideal.GetInflated(MinimumSize());
}

void ButtonBox::impl::ArrangeButtons()
{
    // The layouts get copies of the entries, which keep the buttons alive if the host replaces
    // entries_ while one is being moved.
    const CSize area = Window().GetClientRect().Size();
    if (vertical)
        ArrangeColumn(VisibleEntries(), area);
    else
        ArrangeRow(VisibleEntries(), area);
    Window().Invalidate();
}

void ButtonBox::impl::ArrangeRow(const std::vector<Entry>& entries, CSize area) const
{
    const int height = Scaled(kButtonHeight);
    // Centres the buttons: an area 31 high with buttons of 23 gives 15 - 11 = 4. A lower area
    // gives a negative y, and the buttons are cut at top and bottom.
    const int y = area.cy / 2 - height / 2;
    int x = 0;
    // Goes backwards from the edge where lines end: with OK and Cancel, both 75 wide at a scale of
    // 1, Cancel gets x = 0 and OK x = 81.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const auto& [role, button] = *entry;
        // Moving a button calls the host, which may close the dialog.
        if (!button->GetPlatformHandle())
            continue;
        const int width = std::max(Scaled(kMinimumButtonWidth), button->IdealSize().width);
        // Reset stands apart at the far edge: 75 wide in an area of 400, it starts at 325. It
        // comes last in this loop, so the x it adds to is not used again.
        button->MoveWindow(role == StandardButton::Reset ? area.cx - width : x, y, width, height);
        x += width + Scaled(kSpacing);
    }
}

void ButtonBox::impl::ArrangeColumn(const std::vector<Entry>& entries, CSize area) const
{
    const int height = Scaled(kButtonHeight);
    int y = 0;
    for (const Entry& entry : entries) {
        if (entry.button->GetPlatformHandle())
            entry.button->MoveWindow(0, y, area.cx, height);
        // The step is taken even for a button that has lost its window, so the ones below keep
        // their places, unlike in a row. At a scale of 1 the tops are 0, 29, 58.
        y += height + Scaled(kSpacing);
    }
}

void ButtonBox::impl::OnColorChanged()
{
    for (const Entry& entry : entries_)
        PassOnColorChange(*entry.button);
}

void ButtonBox::impl::UpdateColors()
{
    Window().Invalidate();
}

void ButtonBoxMFC::OnSize(UINT, int, int)
{
    // A size message can arrive while the box is being created, before it has children to arrange.
    if (GetWindow(GetSafeHwnd(), GW_CHILD))
        Impl().ArrangeButtons();
}

/// The box has no colour of its own.
HBRUSH ButtonBoxMFC::ParentBackground(CDC& dc) const
{
    // Asks as if the parent were painting itself, so its own colour handling answers. The brush
    // stays the parent's and must not be deleted here.
    const HWND parent = GetParent();
    return reinterpret_cast<HBRUSH>(SendMessageW(parent, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                                                 reinterpret_cast<LPARAM>(parent)));
}

bool ButtonBoxMFC::OnEraseBkgnd(CDC& dc)
{
    dc.FillRect(GetClientRect(), ParentBackground(dc));
    return true;
}

HBRUSH ButtonBoxMFC::OnCtlColor(CDC& dc, HWND control, UINT kind)
{
    // Gives the area around a button's shape the same background as the box.
    return kind == CTLCOLOR_BTN ? ParentBackground(dc) : CDialogEx::OnCtlColor(dc, control, kind);
}

}  // namespace TeskLib
