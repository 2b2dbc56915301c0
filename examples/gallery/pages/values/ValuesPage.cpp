/*
 * Sets up fields for whole numbers, decimal numbers, dates and times. FillNumbers and FillDates
 * share one label, which shows the latest change of the copies field or of any date field. The
 * other number fields only demonstrate settings and report nothing.
 */
#include "Page.h"

#include <TeskLib/DateEdit.h>
#include <TeskLib/DoubleSpinEdit.h>
#include <TeskLib/Label.h>
#include <TeskLib/SpinEdit.h>

namespace {

using namespace TeskLib;

class ValuesPage : public Gallery::Page {
public:
    using Page::Page;

private:
    void Fill() override
    {
        Label* const last = Find<Label>(L"last").get();
        FillNumbers(last);
        FillDates(last);
    }

    void FillNumbers(Label* last)
    {
        const auto copies = Find<SpinEdit>(L"copies");
        copies->SetBalloonNaNtext(L"0 - 9", L"1 - 999");
        copies->valueChanged.connect([last](long long value) { last->SetText(std::to_wstring(value)); });

        const auto angle = Find<SpinEdit>(L"angle");
        // The degree sign is written as an escape, so it does not depend on the encoding of the
        // source file.
        angle->SetSuffix(L"\u00B0");
        angle->SetStep(15);
        angle->LastValidValueCorrection(false);

        const auto width = Find<DoubleSpinEdit>(L"width");
        width->SetSuffix(L" mm");
        width->SetStep(0.5);

        const auto indent = Find<DoubleSpinEdit>(L"indent");
        indent->SupportPicaPoints(true);
        indent->SetRange(PicaPoint{0, 0}, PicaPoint{50, 0});
        indent->SetStep(PicaPoint{0, 1});
        // That is 3 picas and 6 points, or 42 points at 12 to the pica. The step above is a single
        // point.
        indent->SetValue(PicaPoint{3, 6});

        Find<DoubleSpinEdit>(L"rounded")->SetBorderRadius(6);
        Find<SpinEdit>(L"disabled")->Enable(false);
    }

    void FillDates(Label* last)
    {
        Find<DateEdit>(L"time")->SetMode(DateEdit::DateEditMode::Time);
        Find<DateEdit>(L"moment")->SetMode(DateEdit::DateEditMode::DateTime);
        Find<DateEdit>(L"pictured")->LoadPicture(ImagePath(L"calendar.png"));
        Find<DateEdit>(L"closed")->Enable(false);

        for (const wchar_t* name : {L"date", L"time", L"moment", L"pictured", L"closed"}) {
            DateEdit* const field = Find<DateEdit>(name).get();
            // Set before the slot is connected, so the start value does not reach the label.
            field->SetDateTime(ZqDateTime{2026, 4, 3, 13, 5, 0});
            // The label takes the field's own text, so it follows the mode of that field.
            field->dateTimeChanged.connect([last, field](ZqDateTime) { last->SetText(field->GetDateTimeString()); });
        }
    }
};

const bool kRegistered = Gallery::RegisterPage<ValuesPage>(L"values");

}  // namespace
