#include "MFC/editors/EditImplMFC.h"

#include "MFC/core/PopupPlace.h"
#include "MFC/editors/AutoCompleteSource.h"
#include "MFC/editors/LineField.h"
#include "MFC/editors/SystemBalloonTip.h"
#include "core/HostCalls.h"
#include "core/Numbers.h"
#include "core/Opaque.h"
#include "core/ReadingDirection.h"
#include "core/ScopedValue.h"
#include "loader/UiSettings.h"

#include <TeskLib/ContextMenu.h>
#include <TeskLib/Exception.h>

namespace TeskLib {

namespace {

constexpr wchar_t kPasswordMask = L'\u25CF';

/// Left means the side where reading begins.
DWORD AlignStyle(TextAlign align)
{
    if (align == TextAlign::Center)
        return ES_CENTER;
    return (align == TextAlign::Left) == IsRightToLeft() ? ES_RIGHT : ES_LEFT;
}

}  // namespace

Edit::impl::impl()
{
    GetCreateInfo().style = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | ES_AUTOHSCROLL;
    BaseImplMFC::SetSizePolicy({SizePolicy::Policy::Expanding, SizePolicy::Policy::Fixed});
}

Edit::impl::~impl() = default;

void Edit::impl::ApplyUiSettings(const UiSettings& settings)
{
    if (settings.textAlign)
        align_ = *settings.textAlign;
    readOnlyAtCreate_ = settings.readOnly;
    passwordModeAtCreate_ = settings.password ? PasswordMode::Password : PasswordMode::Normal;
    frameMode_ = !settings.frameless;
}

bool Edit::impl::Create(HWND parent)
{
    const WidgetCreateInfo& info = GetCreateInfo();
    if (!CreateEditWindow(info.style, info.rect, parent, info.id, IsRightToLeft() ? WS_EX_RTLREADING : 0))
        return false;
    if (readOnlyAtCreate_)
        Window().SetReadOnly(true);
    if (passwordModeAtCreate_ == PasswordMode::Password)
        SetPasswordMode(PasswordMode::Password);
    return true;
}

bool Edit::impl::CreateEditWindow(DWORD style, const RECT& rect, HWND parent, UINT id, DWORD readingOrder)
{
    const DWORD exStyle = WS_EX_CLIENTEDGE | WS_EX_NOPARENTNOTIFY | readingOrder;
    if (!Window().CreateUnmirrored(style | AlignStyle(align_), rect, parent, id, exStyle))
        return false;
    // A new window's text is a change, also when it carries over the old window's.
    reportedText_.clear();
    SetFrameMode(frameMode_);
    return true;
}

void Edit::impl::SetTextAlign(TextAlign align)
{
    align_ = align;
    if (!Handle())
        return;

    const wchar_t mask = Window().GetPasswordChar();
    const auto limit = static_cast<int>(Window().Send(EM_GETLIMITTEXT));
    const bool replaced = RecreateWindow([&](const OldWindow& old) {
        if (!CreateEditWindow(old.style & ~(WS_VISIBLE | ES_CENTER | ES_RIGHT), old.rect, old.parent, old.id,
                              old.exStyle & WS_EX_RTLREADING))
            return false;
        Window().SetPasswordChar(mask);
        Window().LimitText(limit);
        return true;
    });
    if (!replaced)
        throw OrlaneUIException(nullptr, 0, "Cannot create the edit control again.");
    if (autoComplete_ && Handle())
        autoComplete_->AttachTo(Handle());
}

Size Edit::impl::IdealSize()
{
    return LineFieldSize(*this, kIdealFieldCharacters, Window().GetMarginsWidth());
}

Size Edit::impl::MinimumIdealSize()
{
    return LineFieldSize(*this, 1, Window().GetMarginsWidth());
}

void Edit::impl::UpdateColors()
{
    Window().RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

void Edit::impl::AssignColor(Palette entry, const SkinManagerColor& color)
{
    GetSkinManager()[entry] = color;
    UpdateColors();
}

void Edit::impl::ForceColor(Palette entry, int color)
{
    GetSkinManager()[entry] = Opaque(color);
    UpdateColors();
}

void Edit::impl::SetText(const std::wstring& text)
{
    const ScopedValue setting(settingText_, true);
    if (FitReadingOrder(text))
        Window().RecalculateFrame();
    Window().Post(WM_EDIT_REFRESH);
    Window().SetText(text);
    Window().UpdateWindow();
}

std::wstring Edit::impl::GetText() const
{
    const std::wstring text = TeskLibUtils::RemoveBidiControlChars(Window().GetText());
    return numbersOnly.enabled ? NormalizeNativeDigits(text) : text;
}

bool Edit::impl::FitReadingOrder(const std::wstring& text)
{
    return IsRightToLeft() &&
           Window().ModifyStyleEx(WS_EX_RTLREADING, TeskLibUtils::LooksLikePath(text) ? 0 : WS_EX_RTLREADING);
}

void Edit::impl::SetSuffix(std::wstring suffix)
{
    std::wstring text = GetText();
    if (const size_t old = text.rfind(suffix_); old != std::wstring::npos)
        text.erase(old, suffix_.size());
    suffix_ = std::move(suffix);
    SetText(text + suffix_);
}

void Edit::impl::SetPlaceholder(std::wstring text)
{
    placeholderText_ = TeskLibUtils::LooksLikePath(text) ? TeskLibUtils::WrapLtr(text) : std::move(text);
    Window().Invalidate();
}

void Edit::impl::SetPasswordMode(PasswordMode mode)
{
    Window().SetPasswordChar(mode == PasswordMode::Password ? kPasswordMask : L'\0');
}

Edit::PasswordMode Edit::impl::GetPasswordMode() const
{
    return Window().GetPasswordChar() == kPasswordMask ? PasswordMode::Password : PasswordMode::Normal;
}

void Edit::impl::SetFrameMode(bool framed)
{
    frameMode_ = framed;
    if (!framed && Window().ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED))
        UpdateColors();
}

void Edit::impl::SetCursorPosition(int position)
{
    if (position < 0)
        return;
    position = std::min(position, static_cast<int>(GetText().size()));
    Window().SetSel(position, position);
}

void Edit::impl::SetSelection(int start, int length)
{
    start = std::max(start, 0);
    Select(start,
           SaturatingCast<int>(std::min<long long>(static_cast<long long>(start) + length, std::ssize(GetText()))));
}

void Edit::impl::Select(int start, int end)
{
    Window().SetSel(start, end);
    Window().ScrollCaret();
}

void Edit::impl::SetAutoComplete(const std::vector<std::wstring>& suggestions)
{
    if (Handle())
        autoComplete_ = std::make_unique<AutoCompleteSource>(Handle(), suggestions);
}

void Edit::impl::EnableAutoComplete(bool enable)
{
    if (autoComplete_)
        autoComplete_->Enable(enable);
}

bool Edit::impl::ShowBalloonTip(const std::wstring& title, const std::wstring& text, BalloonTipIconType icon)
{
    return ShowSystemBalloonTip(Handle(), title, text, icon);
}

std::wstring Edit::impl::WithoutSuffix(std::wstring text, int selectionEnd) const
{
    if (suffix_.empty() || text.empty())
        return text;
    if (text.find(suffix_) == std::wstring::npos || selectionEnd == std::ssize(text))
        return lastValidText_;
    text.resize(text.size() - suffix_.size());
    return text;
}

void Edit::impl::ValidateText()
{
    if (validating_)
        return;
    const ScopedValue validating(validating_, true);
    rewritten_ = false;

    const std::wstring shown = Window().GetText();
    const int selectionEnd = Window().GetSel().end;
    const std::wstring typed = WithoutSuffix(shown, selectionEnd);
    std::wstring valid = typed;
    FilterNumericText(numbersOnly, valid);
    lastValidText_ = valid;
    if (valid + suffix_ == shown)
        return;

    // The control reports the text that is set here at once, and then the change that led to it.
    Window().SetText(valid + suffix_);
    rewritten_ = true;
    const int caret = suffix_.empty() ? Window().GetTextLength() : selectionEnd;
    Select(caret, caret);
}

void Edit::impl::OnTextChanged()
{
    const std::wstring text = NormalizeNativeDigits(Window().GetText());
    // Some versions of the control report a change when Ctrl+A selects anew, and two for one undo; a text that the host
    // sets is reported even when it is the same.
    if ((std::exchange(rewritten_, false) || !settingText_) && text == reportedText_)
        return;
    reportedText_ = text;
    if (settingText_ || Emit(&Edit::textEdited, text))
        Emit(&Edit::textChanged, text);
}

void Edit::impl::OnFocusLost()
{
    if (numbersOnly.enabled) {
        const std::wstring typed = Window().GetText();
        if (const std::wstring normal = NormalizeNativeDigits(typed); normal != typed)
            SetText(normal);
    }
    if (!Emit(&Edit::focusLost))
        return;
    if (BaseImplMFC* view = Of(GetParentObject()))
        view->OnEditorLostFocus(*Owner());
}

bool Edit::impl::BeforePaste(const std::wstring& text)
{
    const std::wstring_view inserted = numbersOnly.enabled ? PastedNumber(text) : PastedText(text);
    return !std::exchange(suppressNextPaste_, false) && !RefusesInput(inserted, InputKind::Pasted) &&
           Emit(&Edit::textPasted, text);
}

std::optional<std::wstring> Edit::impl::PastedReplacement(std::wstring_view clipboard) const
{
    // The control would paste the blanks around the number as well.
    return numbersOnly.enabled ? std::optional<std::wstring>(PastedNumber(clipboard)) : std::nullopt;
}

bool Edit::impl::RefusesInput(std::wstring_view inserted, InputKind kind)
{
    if (Window().IsReadOnly() || (inserted.empty() && kind == InputKind::Typed))
        return false;
    std::wstring text = Window().GetText();
    auto [start, end] = Window().GetSel();
    if (!suffix_.empty()) {
        // A text that has lost its suffix is for ValidateText to mend.
        if (!text.ends_with(suffix_))
            return false;
        const auto numberEnd = static_cast<int>(text.size() - suffix_.size());
        if (start > numberEnd)
            return true;
        if (end > numberEnd) {
            end = numberEnd;
            Window().SetSel(start, end);
        }
        text.resize(numberEnd);
    }
    return RefusesInsertion(numbersOnly, text, start, end, inserted, kind);
}

bool Edit::impl::ShowOwnContextMenu(CPoint requested)
{
    if (!Emit(&Edit::contextMenuRequested))
        return true;
    const std::shared_ptr<ContextMenu> menu = contextMenu;
    if (!menu)
        return false;
    if (menu->Count() < 1)
        return true;

    const auto enable = [&menu](const auto& ids, bool enabled) {
        for (const int id : ids)
            menu->EnableItem(id, enabled);
    };
    const auto needWriting = menu->ItemsDisabledIfReadOnly();
    enable(needWriting, true);
    enable(menu->ItemsDisabledIfEmptyClipBoard(), IsClipboardFormatAvailable(CF_TEXT));
    if (Window().IsReadOnly())
        enable(needWriting, false);
    CallHost([&] { ShowContextMenu(*menu, Window().GetSafeHwnd(), requested); });
    return true;
}

}  // namespace TeskLib
