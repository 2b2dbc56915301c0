#include "core/NumberSymbols.h"

#include "core/ReadingDirection.h"

#include <TeskLib/platform/Win32.h>

namespace TeskLib {

namespace {

constexpr wchar_t kArabicZero = L'\u0660';
constexpr wchar_t kPersianZero = L'\u06F0';
constexpr wchar_t kArabicDecimalSeparator = L'\u066B';
constexpr wchar_t kArabicThousandsSeparator = L'\u066C';
constexpr wchar_t kArabicLetterMark = L'\u061C';
constexpr wchar_t kMinusSign = L'\u2212';

char UserNegativeSign()
{
    // With room for one character only, the query fails for a longer sign.
    wchar_t sign[2];
    char narrow[8];
    const bool found = ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SNEGATIVESIGN, sign, std::size(sign)) > 0 &&
                       ::WideCharToMultiByte(CP_THREAD_ACP, 0, sign, -1, narrow, sizeof(narrow), nullptr, nullptr) > 1;
    return found ? narrow[0] : '-';
}

wchar_t Normalize(wchar_t unit, const NumberSymbols& symbols)
{
    for (const wchar_t zero : {kArabicZero, kPersianZero}) {
        if (unit >= zero && unit <= zero + 9)
            return static_cast<wchar_t>(L'0' + unit - zero);
    }
    if (unit == kArabicDecimalSeparator)
        return static_cast<unsigned char>(symbols.decimal);
    if (unit == kMinusSign)
        return static_cast<unsigned char>(symbols.minus);
    return unit;
}

}  // namespace

NumberSymbols GetNumberSymbols()
{
    return {.decimal = GetDecimalChar(), .minus = UserNegativeSign()};
}

std::wstring NormalizeNativeDigits(const std::wstring& text)
{
    if (!IsRightToLeft())
        return text;

    const NumberSymbols symbols = GetNumberSymbols();
    std::wstring result;
    for (const wchar_t unit : text) {
        if (unit != kArabicThousandsSeparator && unit != kArabicLetterMark)
            result += Normalize(unit, symbols);
    }
    return result;
}

}  // namespace TeskLib
