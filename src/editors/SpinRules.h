#pragma once

#include "editors/SpinValue.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace TeskLib {

/// The field of a spin edit, as its rules see it. While it does not exist, it is empty and ignores changes.
class ISpinEdit {
public:
    struct Span {
        int start = 0;
        int end = 0;
    };

    virtual bool Exists() const = 0;
    virtual std::wstring Text() const = 0;
    virtual void ReplaceText(const std::wstring& text) = 0;
    /// start is never behind end.
    virtual Span Selected() const = 0;
    /// Also scrolls the caret into view.
    virtual void Select(Span span) = 0;
    /// Replaces the selection as typing does: it can be undone, and the rules hear of it.
    virtual void Insert(wchar_t character) = 0;

protected:
    ~ISpinEdit() = default;
};

/// How keys, text and steps become the value of a spin edit, and the value its text. An heir supplies the syntax and
/// the arithmetic of its numbers; a "number" there is the field's text without the suffix.
///
/// What the rules write is never checked, and what they write in answer to a change is not answered again. The
/// callbacks of an heir must all be set, and may call any operation.
class SpinRules {
public:
    /// What a .ui file says.
    struct Settings {
        double minimum;
        double maximum;
        double value;
    };

    enum class KeyVerdict { Refused, Consumed, Passed };

    explicit SpinRules(ISpinEdit& field) : field_(field) {}
    SpinRules(const SpinRules&) = delete;
    SpinRules& operator=(const SpinRules&) = delete;
    virtual ~SpinRules() = default;

    /// The field has been created.
    virtual void Start(const Settings& settings) = 0;
    /// Adds so many steps to the value.
    virtual void Step(int count) = 0;
    /// The bounds, as far as the field's width depends on them.
    virtual std::array<std::wstring, 2> RangeTexts() const = 0;

    const std::wstring& Suffix() const { return suffix_; }
    void SetSuffix(std::wstring suffix);
    void KeepLastValidValue(bool keep) { keepLastValid_ = keep; }

    // What the field reports.

    /// Only a character that has passed is for the field to handle.
    KeyVerdict FilterCharacter(wchar_t character);
    /// The text may be about to change; a change that is refused comes back to this text and selection.
    void BeforeChange();
    /// A paste is judged by the reaction to its own change only, and by no later one.
    void BeforePaste() { pasted_ = true; }
    void AfterPaste() { pasted_ = false; }
    /// The text has changed and is not shown yet.
    void CheckText();
    void OnTextChanged();
    void OnFocusLost();

protected:
    /// In stored units.
    static constexpr int kMaximumBeforeStart = 100;

    /// Where a number that the user has entered lies.
    struct Standing {
        bool tooLow;
        bool tooHigh;
        bool complete;  ///< Further digits cannot be waited for.
    };

    virtual std::wstring FormatValue() const = 0;
    /// The character of which a number may have one.
    virtual std::optional<wchar_t> Separator() const { return std::nullopt; }
    /// Whether a character other than the digits, the minus and the separator may be typed.
    virtual bool TakesCharacter(wchar_t /*character*/, std::wstring_view /*number*/) const { return false; }
    virtual bool IsWellFormed(std::wstring_view number) const = 0;
    virtual void TakeNumber(std::wstring_view number) = 0;
    /// Moves the value to the minimum, and announces that, when number is below it.
    virtual void RaiseToMinimum(std::wstring_view number) = 0;

    /// Notes what typing needs to know of a new range, in stored units.
    void OnRangeChanged(double minimum, double maximum);
    bool IsAsLongAsMaximum(long long digits) const { return digits >= digitCount_; }
    bool KeepsLastValidValue() const { return keepLastValid_; }

    void UpdateText() { ShowNumber(FormatValue()); }
    void ShowNumber(const std::wstring& number);

    /// Sets a value that does not come from the text.
    template <typename T>
    void Impose(SpinValue<T>& target, T number)
    {
        target.ApplyValue(number, true, keepLastValid_);
        UpdateText();
    }

    template <typename T>
    void MoveIntoRange(SpinValue<T>& target)
    {
        if (const auto bound = target.PassedBound())
            Impose(target, *bound);
    }

    /// Replaces an entered number that is out of range for good; false when it may stay.
    template <typename T>
    bool ReplaceOutlier(SpinValue<T>& target, Standing number)
    {
        if (pasted_ && (number.tooLow || number.tooHigh))
            Impose(target, target.value);
        else if (number.tooHigh && number.complete && !keepLastValid_)
            Impose(target, target.maximum);
        else if (number.tooLow && number.complete)
            Impose(target, target.minimum);
        else
            return false;
        return true;
    }

    /// Sets a value that the text shows already.
    template <typename T>
    void Adopt(SpinValue<T>& target, T number)
    {
        if (!RestoreLostSuffix() && number != target.value && !target.ApplyValue(number, false, keepLastValid_))
            UpdateText();
    }

private:
    std::wstring NumberInField() const;
    void MoveSelectionOutOfSuffix(ISpinEdit::Span selection, std::size_t textLength);
    /// When the text no longer ends with the suffix, leaves the suffix alone in the field and answers true.
    bool RestoreLostSuffix();
    void Write(std::wstring text, ISpinEdit::Span selection);

    ISpinEdit& field_;
    std::wstring suffix_;
    bool keepLastValid_ = true;
    bool minusAllowed_ = true;
    int digitCount_ = 0;

    std::wstring previousText_;
    ISpinEdit::Span previousSelection_;
    bool pasted_ = false;    ///< The change that is reported, or about to be, comes from a paste.
    bool reverted_ = false;  ///< The change that is about to be reported has been undone.
    bool busy_ = false;
};

}  // namespace TeskLib
