#include "editors/NumberRules.h"

#include "core/Numbers.h"
#include "editors/NumberText.h"

#include <algorithm>
#include <cmath>

namespace TeskLib {

namespace {

/// Hosts pass this maximum to say that there are no bounds.
constexpr double kUnboundedMaximum = INT_MAX;
constexpr double kUnboundedTolerance = 0.01;

wchar_t UnitOf(char symbol)
{
    return static_cast<unsigned char>(symbol);
}

/// Reads a typed text one character at a time, and writes the number down in the C locale's form.
class NumberScanner {
public:
    explicit NumberScanner(const NumberRules& rules) : rules_(rules) {}

    /// False when the character cannot continue the number.
    bool Accept(wchar_t character)
    {
        if (character >= L'0' && character <= L'9') {
            if (!hasPoint_ || ++fractionDigits_ <= rules_.decimals)
                number_ += character;
        } else if (character == UnitOf(rules_.symbols.minus) && rules_.allowNegative && number_.empty()) {
            number_ += L'-';
        } else if (character == UnitOf(rules_.symbols.decimal) && !rules_.integerOnly && !hasPoint_) {
            number_ += L'.';
            hasPoint_ = true;
        } else {
            return false;
        }
        return true;
    }

    bool HasTooManyDecimals() const { return fractionDigits_ > std::max(rules_.decimals, 0); }
    const std::wstring& Number() const { return number_; }

private:
    const NumberRules& rules_;
    std::wstring number_;
    bool hasPoint_ = false;
    int fractionDigits_ = 0;
};

/// A bound as the field shows it: six decimals at most, cut and not rounded to those that the rules allow.
std::wstring FormatBound(const NumberRules& rules, double bound)
{
    constexpr int kMostDecimals = 6;
    std::wstring text = FormatFixed(bound, kMostDecimals, L'.');
    if (const size_t point = text.find(L'.'); point != std::wstring::npos) {
        text[point] = UnitOf(rules.symbols.decimal);
        text.resize(point + 1 + std::clamp(rules.decimals, 0, kMostDecimals));
    }
    return text;
}

std::optional<bool> ClampInteger(const NumberRules& rules, const std::wstring& number, std::wstring& text)
{
    const auto read = ReadNumberPrefix<long long>(number);
    const bool above = rules.intMax != INT_MAX && read.value > rules.intMax;
    const bool below = rules.intMin != INT_MIN && rules.intMin < 0 && read.value < rules.intMin;
    if (read.length > 0 && (above || below)) {
        text = std::to_wstring(below ? rules.intMin : rules.intMax);
        return true;
    }
    return read.length > 0 && std::in_range<int>(read.value) ? std::optional(false) : std::nullopt;
}

std::optional<bool> ClampDecimal(const NumberRules& rules, const std::wstring& number, std::wstring& text)
{
    const auto read = ReadNumberPrefix<double>(number);
    if (read.length == 0)
        return std::nullopt;
    const bool bounded = std::abs(rules.doubleMax - kUnboundedMaximum) >= kUnboundedTolerance;
    const bool below = rules.doubleMin < 0 && read.value < rules.doubleMin;
    if (bounded && (below || read.value > rules.doubleMax)) {
        text = FormatBound(rules, below ? rules.doubleMin : rules.doubleMax);
        return true;
    }
    return read.outOfRange ? std::nullopt : std::optional(false);
}

struct Cut {
    size_t kept = 0;        ///< How many characters of the text's beginning stand.
    bool rejected = false;  ///< The first that does not is a character that belongs to no number.
};

/// Feeds the scanner the text's longest beginning that reads as a number within the decimals limit.
Cut Scan(NumberScanner& scanner, const std::wstring& text, DigitNormalizer normalize)
{
    constexpr wchar_t kLastAscii = 0x7F;

    Cut cut;
    for (const wchar_t typed : text) {
        const std::wstring normal = typed <= kLastAscii ? std::wstring{typed} : normalize({typed});
        cut.rejected = !std::ranges::all_of(normal, [&](wchar_t character) { return scanner.Accept(character); });
        if (cut.rejected)
            break;
        if (!scanner.HasTooManyDecimals())
            ++cut.kept;
    }
    return cut;
}

}  // namespace

void NumberRules::SetIntegerMode(bool enable, int minimum, int maximum)
{
    enabled = enable;
    integerOnly = true;
    intMin = minimum;
    intMax = maximum;
    allowNegative = minimum < 0;
}

void NumberRules::SetDecimalMode(bool enable, double minimum, double maximum, int decimalCount)
{
    enabled = enable;
    integerOnly = false;
    doubleMin = minimum;
    doubleMax = maximum;
    allowNegative = minimum < 0;
    decimals = decimalCount;
}

NumberVerdict ApplyNumberRules(const NumberRules& rules, std::wstring& text, DigitNormalizer normalize)
{
    NumberVerdict verdict;
    NumberScanner scanner(rules);
    const Cut cut = Scan(scanner, text, normalize);
    verdict.rejected = cut.rejected;
    text.resize(cut.kept);

    if (scanner.Number() == L"-")
        verdict.clamped = false;
    else if (rules.integerOnly)
        verdict.clamped = ClampInteger(rules, scanner.Number(), text);
    else
        verdict.clamped = ClampDecimal(rules, scanner.Number(), text);

    if (verdict.clamped == true && text.front() == L'-')
        text.front() = UnitOf(rules.symbols.minus);
    return verdict;
}

InsertionVerdict JudgeInsertion(const NumberRules& rules, std::wstring text, size_t start, size_t end,
                                std::wstring_view inserted, InputKind kind, DigitNormalizer normalize)
{
    if (!rules.enabled || inserted.empty() || start > end || end > text.size())
        return {};
    const bool followed = end < text.size();
    std::wstring changed = text;
    changed.replace(start, end - start, inserted);
    NumberScanner scanner(rules);
    const Cut cut = Scan(scanner, changed, normalize);
    // The text is cut from its end: with characters after the input, any cut costs them; over a selection that runs
    // to the end, a cut that reaches the input's beginning leaves nothing of it in the selection's place.
    bool refused = kind == InputKind::Pasted || followed ? cut.kept < changed.size() : start < end && cut.kept <= start;
    if (refused)
        return {true, cut.rejected};
    ApplyNumberRules(rules, changed, normalize);
    const bool unchanged = changed == text;
    return {unchanged, unchanged && cut.rejected, unchanged};
}

}  // namespace TeskLib
