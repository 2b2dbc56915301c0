#include "Fuzz.h"

#include "editors/DateText.h"
#include "editors/NumberRules.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace TeskLib;

namespace {

std::wstring Unchanged(const std::wstring& text)
{
    return text;
}

}  // namespace

void Fuzz(std::string_view bytes)
{
    FuzzedDataProvider input(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    NumberRules rules;
    const auto maximum = input.ConsumeFloatingPoint<double>();
    const int intMaximum = input.ConsumeIntegral<int>();
    if (input.ConsumeBool())
        rules.SetIntegerMode(true, input.ConsumeIntegral<int>(), intMaximum);
    else
        rules.SetDecimalMode(true, input.ConsumeFloatingPoint<double>(), maximum, input.ConsumeIntegralInRange(-2, 20));
    rules.symbols.decimal = input.ConsumeBool() ? '.' : ',';

    const std::wstring typed = TextOf(input.ConsumeRemainingBytesAsString());
    std::wstring kept = typed;
    const NumberVerdict verdict = ApplyNumberRules(rules, kept, Unchanged);
    Require(verdict.clamped == true || typed.starts_with(kept));

    ParseDateTimeText(typed, L"M/d/yyyy", rules.integerOnly);
}
