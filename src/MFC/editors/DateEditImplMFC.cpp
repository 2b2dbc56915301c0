#include "MFC/editors/DateEditImplMFC.h"

#include "MFC/editors/LineField.h"
#include "MFC/platform/Mirroring.h"
#include "editors/DateText.h"

namespace TeskLib {

namespace {

constexpr const wchar_t* kTimePattern = L"H:mm";

using LocaleText = std::array<wchar_t, 100>;

std::wstring ShortDatePattern()
{
    LocaleText pattern{};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, pattern.data(), std::size(pattern));
    return pattern.data();
}

/// The latest year that the user lets a year of two digits stand for.
std::uint16_t LatestTwoDigitYear()
{
    constexpr DWORD kLatestYear = 9999;
    DWORD year = 0;
    if (GetCalendarInfoW(LOCALE_USER_DEFAULT, CAL_GREGORIAN, CAL_ITWODIGITYEARMAX | CAL_RETURN_NUMBER, nullptr, 0,
                         &year) == 0 ||
        year < 99 || year > kLatestYear)
        return kLatestTwoDigitYear;
    return static_cast<std::uint16_t>(year);
}

ZqDateTime ToDateTime(const SYSTEMTIME& time)
{
    return {time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond};
}

}  // namespace

DateEdit::impl::impl()
{
    GetCreateInfo().style = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP;
    BaseImplMFC::SetSizePolicy({SizePolicy::Policy::Expanding, SizePolicy::Policy::Fixed});
}

bool DateEdit::impl::Create(HWND parent)
{
    const WidgetCreateInfo& info = GetCreateInfo();
    return CreatePicker(info.style, info.rect, parent, info.id);
}

bool DateEdit::impl::CreatePicker(DWORD style, const RECT& rect, HWND parent, UINT id)
{
    // A time reads from left to right in every language, and a mirrored picker may put the minutes first.
    const UnmirroredChildren unmirrored(mode_ == DateEditMode::Date ? nullptr : parent);
    if (!Window().Create(style | (mode_ == DateEditMode::Time ? DTS_TIMEFORMAT : 0), rect, parent, id))
        return false;
    if (mode_ != DateEditMode::Date)
        Window().SetFormat(Format());
    lastDateTime_ = GetDateTime();
    return true;
}

Size DateEdit::impl::IdealSize()
{
    return LineFieldSize(*this, kIdealFieldCharacters);
}

Size DateEdit::impl::MinimumIdealSize()
{
    // Each number of two figures, for a text as wide as the format makes any.
    constexpr SYSTEMTIME kWideDate{2000, 12, 0, 28, 23, 58, 58, 0};

    const Size ideal = IdealSize();
    if (!Handle())
        return ideal;
    std::array<wchar_t, 100> date{};
    std::array<wchar_t, 100> time{};
    if (mode_ != DateEditMode::Time)
        GetDateFormatW(LOCALE_USER_DEFAULT, 0, &kWideDate, ShortDatePattern().c_str(), date.data(), std::size(date));
    if (mode_ != DateEditMode::Date)
        GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &kWideDate, kTimePattern, time.data(), std::size(time));
    const std::wstring text = std::wstring(date.data()) + (mode_ == DateEditMode::DateTime ? L" " : L"") + time.data();

    // The text with a little room on either side, then the square of the button, as tall as the field inside its frame.
    const CSize outer = Window().GetWindowRect().Size();
    const CSize inner = Window().GetClientRect().Size();
    const int button = ideal.height - (outer.cy - inner.cy) + 1;
    return {MeasureText(text).cx + 2 * DateEditMFC::kTextMargin + button + outer.cx - inner.cx, ideal.height};
}

std::wstring DateEdit::impl::Format() const
{
    if (mode_ == DateEditMode::Time)
        return kTimePattern;
    return mode_ == DateEditMode::DateTime ? ShortDatePattern() + L' ' + kTimePattern : ShortDatePattern();
}

void DateEdit::impl::SetMode(DateEditMode mode)
{
    const bool timeComesOrGoes = (mode_ == DateEditMode::Date) != (mode == DateEditMode::Date);
    mode_ = mode;
    // The least width follows the format.
    UpdateGeometry();
    // The control settles both its mirroring and the choice between calendar and arrows when it is created.
    const bool needsOtherButton =
        mode == DateEditMode::Time || (Window().GetStyle() & DTS_TIMEFORMAT) == DTS_TIMEFORMAT;
    if (!needsOtherButton && !(timeComesOrGoes && MirrorsNewChildren(Window().GetParent()))) {
        Window().SetFormat(Format());
        return;
    }

    const ZqDateTime value = GetDateTime();
    RecreateWindow([this](const OldWindow& old) {
        return CreatePicker(old.style & ~(WS_VISIBLE | DTS_TIMEFORMAT), old.rect, old.parent, old.id);
    });
    if (!needsOtherButton)
        SetDateTime(value);
}

bool DateEdit::impl::SetDateTime(const ZqDateTime& value)
{
    // The control reports success also for a date outside its range, which it ignores.
    if (!Window().SetTime({value.year, value.month, 0, value.day, value.hour, value.minute, value.second, 0}) ||
        GetDateTime() != value)
        return false;
    lastDateTime_ = value;
    return true;
}

bool DateEdit::impl::SetDateTime(const std::wstring& text)
{
    if (mode_ == DateEditMode::Time)
        return false;
    const auto value =
        ParseDateTimeText(text, ShortDatePattern(), mode_ == DateEditMode::DateTime, LatestTwoDigitYear());
    return value && SetDateTime(*value);
}

ZqDateTime DateEdit::impl::GetDateTime() const
{
    const auto time = Window().GetTime();
    return time ? ToDateTime(*time) : ZqDateTime();
}

std::wstring DateEdit::impl::GetDateTimeString() const
{
    const auto value = Window().GetTime();
    if (!value)
        return {};
    LocaleText date{};
    LocaleText time{};
    GetDateFormatW(LOCALE_USER_DEFAULT, 0, &*value, ShortDatePattern().c_str(), date.data(), std::size(date));
    GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &*value, kTimePattern, time.data(), std::size(time));
    if (mode_ == DateEditMode::Time)
        return time.data();
    return mode_ == DateEditMode::DateTime ? std::wstring(date.data()) + L' ' + time.data() : date.data();
}

void DateEdit::impl::OnUserChange(const SYSTEMTIME& time)
{
    const ZqDateTime value = ToDateTime(time);
    if (std::exchange(lastDateTime_, value) != value)
        Emit(&DateEdit::dateTimeChanged, value);
}

}  // namespace TeskLib
