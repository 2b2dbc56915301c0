#include "Fuzz.h"

#include "editors/DecimalSpinRules.h"
#include "editors/IntegerSpinRules.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <climits>
#include <cmath>

using namespace TeskLib;

namespace {

/// An edit control without a window: it reports every change as the real one does.
class Field final : public ISpinEdit {
public:
    SpinRules* rules = nullptr;

    bool Exists() const override { return true; }
    std::wstring Text() const override { return text_; }
    Span Selected() const override { return selection_; }
    void Insert(wchar_t character) override { Put({character}); }

    void Select(Span span) override
    {
        const int length = static_cast<int>(text_.size());
        selection_ = {std::min(span.start, length), std::min(span.end, length)};
    }

    void ReplaceText(const std::wstring& text) override { Change(text, 0); }

    void Put(const std::wstring& piece)
    {
        Change(std::wstring(text_).replace(selection_.start, selection_.end - selection_.start, piece),
               selection_.start + static_cast<int>(piece.size()));
    }

private:
    void Change(std::wstring text, int caret)
    {
        rules->BeforeChange();
        text_ = std::move(text);
        selection_ = {caret, caret};
        rules->CheckText();
        rules->OnTextChanged();
    }

    std::wstring text_;
    Span selection_;
};

/// Plays a host and a user, as the input says.
class Player {
public:
    explicit Player(std::string_view bytes) : input_(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())
    {
    }

    void Play()
    {
        const auto ignore = [](auto...) {};
        IntegerSpinRules integers(field_, {ignore, ignore});
        DecimalSpinRules decimals(field_, {[] { return '.'; }, ignore, ignore, ignore, ignore});
        const bool isDecimal = input_.ConsumeBool();
        field_.rules = isDecimal ? static_cast<SpinRules*>(&decimals) : &integers;
        field_.rules->Start({Real(), Real(), Real()});
        while (input_.remaining_bytes() > 0) {
            if (input_.ConsumeBool())
                UseField(*field_.rules);
            else if (isDecimal)
                Configure(decimals);
            else
                Configure(integers);
        }
    }

private:
    int Choice(int count) { return input_.ConsumeIntegralInRange(0, count - 1); }

    double Real()
    {
        return input_.PickValueInArray<double>(
            {0, 1, -1, 0.29, 0.295, 11.999, 12, -6, 99, 2147483647.6, 1e30, -1e30, 1e308, HUGE_VAL, -HUGE_VAL, NAN});
    }

    long long Whole()
    {
        return input_.PickValueInArray<long long>({0, 1, -1, 10, 100, -100, INT_MAX, 1LL << 40, LLONG_MAX, LLONG_MIN});
    }

    PicaPoint Length() { return {Whole(), Real()}; }

    void UseField(SpinRules& rules)
    {
        switch (Choice(6)) {
        case 0:
            return rules.Step(input_.PickValueInArray({1, -1, 5, -20, INT_MAX, INT_MIN}));
        case 1:
            rules.BeforePaste();
            field_.Put(TextOf(input_.ConsumeRandomLengthString(400)));
            return rules.AfterPaste();
        case 2: {
            const int start = Choice(9);
            return field_.Select({start, start + Choice(9)});
        }
        case 3:
            rules.RangeTexts();
            return rules.OnFocusLost();
        case 4:
            rules.KeepLastValidValue(input_.ConsumeBool());
            return rules.SetSuffix(input_.PickValueInArray({L"", L" m2", L"p."}));
        default:
            if (const auto key = static_cast<wchar_t>(Choice(128));
                rules.FilterCharacter(key) == SpinRules::KeyVerdict::Passed)
                field_.Insert(key);
        }
    }

    void Configure(IntegerSpinRules& rules)
    {
        switch (Choice(3)) {
        case 0:
            return rules.SetRange(Whole(), Whole());
        case 1:
            return rules.SetValue(Whole());
        default:
            return rules.SetStep(Whole());
        }
    }

    void Configure(DecimalSpinRules& rules)
    {
        switch (Choice(9)) {
        case 0:
            return rules.SetRange(Real(), Real());
        case 1:
            return rules.SetValue(Real());
        case 2:
            return rules.SetStep(Real());
        case 3:
            return rules.SetPrecision(Choice(120) - 1);
        case 4:
            return rules.SetDecimalChar(input_.ConsumeIntegral<char>());
        case 5:
            return rules.SetPicaMode(input_.ConsumeBool());
        case 6:
            return rules.SetRange(Length(), Length());
        case 7:
            return rules.SetValue(Length());
        default:
            return rules.SetStep(Length());
        }
    }

    FuzzedDataProvider input_;
    Field field_;
};

}  // namespace

void Fuzz(std::string_view bytes)
{
    Player(bytes).Play();
}
