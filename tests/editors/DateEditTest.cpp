/*
 * Drives a DateEdit by simulated clicks and keys and compares what it reports, shows and paints
 * with fixed values and skin colours. A test opens the field in a dialog, connects a Recorder or
 * takes a Picture, then acts, so the place of those lines decides what is counted. SetMode gives
 * the control a new window, which is why child windows are looked up after it and why some tests
 * ask what survives it. Loops over directions begin with left to right, because nothing in them
 * sets the language back.
 */
#include "support/DialogTest.h"

#include <TeskLib/Config.h>
#include <TeskLib/DateEdit.h>
#include <TeskLib/SkinManager.h>

namespace TeskLib::Testing {
namespace {

class DateEditTest : public DialogTest {
protected:
    using Mode = DateEdit::DateEditMode;

    // The size matters to tests with fixed pixels: in a field of 200 by 24, x = 6 falls on the
    // first part of the text, x = 130 lies between the text and the picture, and y = 12 is the
    // middle row.
    std::shared_ptr<DateEdit> OpenDate() { return OpenWidget<DateEdit>("QDateEdit", Ui::Geometry(10, 10, 200, 24)); }
    void ShowsThePartThatTheKeysChange();
};

TEST_F(DateEditTest, ReportsWhatTheUserChanges)
{
    auto date = OpenDate();
    Recorder changes(date->dateTimeChanged);
    date->SetMode(Mode::DateTime);

    // The second round comes back to the value that was reported last.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(date->SetDateTime(L"4/3/2024 13:05"));
        // A year of 1500 is refused, and the value of the line before has to stand.
        EXPECT_FALSE(date->SetDateTime(L"4/3/1500 13:05"));
        EXPECT_EQ(date->GetDateTime(), (ZqDateTime{2024, 4, 3, 13, 5, 0}));
        // The click selects the month, so Up turns 4/3 into 5/3 and leaves the day and the time
        // alone.
        Click({date, 6, 10});
        Press(VK_UP);
        // Take empties the list, so the second round expects exactly one entry again. A field that
        // compared only with the value it last reported would stay silent there, as 5/3 was
        // reported before.
        EXPECT_EQ(changes.Take(), (std::vector{ZqDateTime{2024, 5, 3, 13, 5, 0}}));
        EXPECT_EQ(date->GetDateTimeString(), L"5/3/2024 13:05");
    }
}

TEST_F(DateEditTest, TimeModeReplacesTheWindowAndKeepsItsState)
{
    auto date = OpenDate();
    date->Enable(false);
    date->Show(false);
    // The mode changes last, because the new window has to take over that the field is disabled
    // and hidden.
    date->SetMode(Mode::Time);
    EXPECT_TRUE(HasStyle(date, DTS_TIMEFORMAT | WS_DISABLED));
    EXPECT_FALSE(date->IsVisible());
    // In this mode text is refused even for a plain time; the structured value is taken, and its
    // hour shows without a leading zero.
    EXPECT_FALSE(date->SetDateTime(L"13:05"));
    ASSERT_TRUE(date->SetDateTime(ZqDateTime{2001, 2, 3, 9, 5, 0}));
    EXPECT_EQ(date->GetDateTimeString(), L"9:05");

    date->SetMode(Mode::Date);
    EXPECT_FALSE(HasStyle(date, DTS_UPDOWN));
    // The date given along with the time does not come back: the year is now later than 2001.
    EXPECT_GT(date->GetDateTime().year, 2001);

    // The new window still reports to the host.
    date->Enable(true);
    date->Show(true);
    EventRecorder<KeyEvent> keys(*date, {Event::Type::KeyPress});
    Recorder changes(date->dateTimeChanged);
    Click({date, 6, 10});
    Press(VK_UP);
    // One event shows that the new window is hooked exactly once; two would mean that a key is
    // passed on twice.
    EXPECT_EQ(keys.Count(), 1);
    EXPECT_EQ(changes.Count(), 1);
}

TEST_F(DateEditTest, StepsATimeByItsButtonsAndKeysInEverySkin)
{
    for (const SkinMode mode : {SkinMode::Default, SkinMode::Dark}) {
        SCOPED_TRACE(mode == SkinMode::Dark ? "dark" : "light");
        auto date = OpenDate();
        TheDialog().SetSkinMode(mode);
        date->SetMode(Mode::Time);
        ASSERT_TRUE(date->SetDateTime(ZqDateTime{2001, 2, 3, 9, 5, 0}));
        const HWND spinner = FindWindowExW(HandleOf(date), nullptr, UPDOWN_CLASSW, nullptr);
        ASSERT_TRUE(spinner);
        const CRect buttons = ClientRectOf(spinner);
        const Spot upper(spinner, buttons.Width() / 2, buttons.Height() / 4);
        const Spot lower(spinner, buttons.Width() / 2, buttons.Height() * 3 / 4);
        const auto hour = [&] { return date->GetDateTime().hour; };
        Recorder changes(date->dateTimeChanged);

        // The buttons step the selected part, so the hour is clicked first: up from 9 gives 10,
        // and two steps down give 8.
        Click({date, 6, 10});
        Click(upper);
        EXPECT_EQ(changes.Take(), (std::vector{ZqDateTime{2001, 2, 3, 10, 5, 0}}));
        Click(lower);
        Click(lower);
        EXPECT_EQ(hour(), 8);

        MouseDown(upper);
        // From 8 a single step reaches 9; 11 takes three, so the wait passes only if the held
        // button repeats.
        EXPECT_TRUE(WaitFor([&] { return hour() >= 11; }));
        MouseUp();
        // How often the button repeats depends on timing, so the key below is compared with the
        // hour read after the release.
        const int held = hour();
        Press(VK_DOWN);
        EXPECT_EQ(hour(), held - 1);
    }
}

TEST_F(DateEditTest, IsMirroredOnlyWithoutATime)
{
    SetCurrentLanguage(L"ar-SA", true);
    auto date = OpenDate();
    const ZqDateTime value{2024, 4, 3, 13, 5, 0};
    date->SetDateTime(value);
    for (const Mode mode : {Mode::DateTime, Mode::Date}) {
        date->SetMode(mode);
        EXPECT_EQ(HasExStyle(date, WS_EX_LAYOUTRTL), mode == Mode::Date);
        // The time of 13:05 has to survive the date mode too, although that mode does not show it.
        EXPECT_EQ(date->GetDateTime(), value);
    }
}

TEST_F(DateEditTest, PaintsTheSkinAndItsPicture)
{
    SetGlobalSkinMode(SkinMode::Dark);
    auto date = OpenDate();
    const SkinManager& skin = date->GetSkinManager();
    // Loaded twice below: the second picture has to take the place of the first, so the red area
    // stays a single square of 16 by 16.
    const Bytes png = Picture(16, 16, kRed).Png();
    for (int load = 0; load < 2; ++load)
        date->LoadPicture(png.data(), static_cast<int>(png.size()), ImageTypes::Png);
    date->Update();

    const Picture shown = Picture::Of(date);
    EXPECT_EQ(shown.At(130, 0), skin.GetColor(Palette::DateFocusBorder));
    for (const int y : {1, 2, 12})
        EXPECT_EQ(shown.At(130, y), skin.GetColor(Palette::DateBackground)) << y;
    EXPECT_GT(shown.Count(skin.GetColor(Palette::DateText)), 0);
    EXPECT_EQ(shown.BoundsOf(kRed).Size(), CSize(16, 16));
    EXPECT_GT(shown.BoundsOf(kRed).left, 170);

    // Ten bytes cover little more than the eight-byte signature of a PNG, so nothing can be
    // decoded, and the earlier picture has to go rather than stay.
    date->LoadPicture(png.data(), 10, ImageTypes::Png);
    date->Update();
    EXPECT_EQ(Picture::Of(date).Count(kRed), 0);
}

/// Right steps through the parts of dates whose month or day has one digit or two, in the light skin and the dark,
/// from left to right and mirrored; the dark field marks on the text that it draws the part that the keys change.
void DateEditTest::ShowsThePartThatTheKeysChange()
{
    // The system's own field marks the part in one of these; the skinned field, as the system's highlight.
    const auto partOf = [](const Picture& shown) {
        // The first colour that occurs wins, and an empty rectangle means that no part is marked.
        for (const int colour : {COLOR_HIGHLIGHT, COLOR_ACTIVECAPTION}) {
            if (const CRect part = shown.BoundsOf(GetSysColor(colour)); !part.IsRectEmpty())
                return part;
        }
        return CRect();
    };
    const auto widthOf = [](HWND window, const std::wstring& text) {
        SIZE size{};
        const HDC dc = GetDC(window);
        // Text is measured in the control's own font, which belongs to the window and is not
        // deleted here. The old font is selected back before the device context is released.
        const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        SelectObject(dc, old);
        ReleaseDC(window, dc);
        return static_cast<int>(size.cx);
    };
    for (const bool rightToLeft : {false, true}) {
        if (rightToLeft)
            SetCurrentLanguage(L"ar-SA", true);
        for (const ZqDateTime value : {ZqDateTime{2024, 12, 29, 0, 0, 0}, ZqDateTime{2024, 1, 5, 0, 0, 0},
                                       ZqDateTime{2026, 1, 29, 0, 0, 0}, ZqDateTime{2026, 10, 7, 0, 0, 0}}) {
            std::vector<CRect> parts[2];
            for (const SkinMode skin : {SkinMode::Default, SkinMode::Dark}) {
                SCOPED_TRACE(testing::Message() << value.month << "/" << value.day << ", skin "
                                                << static_cast<int>(skin) << (rightToLeft ? ", mirrored" : ""));
                SetGlobalSkinMode(skin);
                auto date = OpenDate();
                ASSERT_TRUE(date->SetDateTime(value));
                EXPECT_TRUE(partOf(Picture::Of(date)).IsRectEmpty());
                Focus(date);
                // The month, the day and the year, each with what comes before it.
                wchar_t shownText[64] = {};
                GetWindowTextW(HandleOf(date), shownText, 64);
                const std::wstring text = shownText;
                // In 1/29/2026 the slashes are at 1 and 4, so the month has nothing before it, the
                // day has "1/" and the year "1/29/". Without a slash, firstEnd + 1 wraps to 0 and
                // the second search fails as well, so one check covers both.
                const size_t firstEnd = text.find(L'/');
                const size_t secondEnd = text.find(L'/', firstEnd + 1);
                ASSERT_NE(secondEnd, std::wstring::npos) << testing::PrintToString(text);
                const std::pair<std::wstring, std::wstring> fields[] = {
                    {L"", text.substr(0, firstEnd)},
                    {text.substr(0, firstEnd + 1), text.substr(firstEnd + 1, secondEnd - firstEnd - 1)},
                    {text.substr(0, secondEnd + 1), text.substr(secondEnd + 1)}};
                auto& shown = parts[skin == SkinMode::Dark];
                // The first step takes the keys to the month, which the text begins with, and the last to the year,
                // which it ends with.
                for (int step = 0; step < 3; ++step) {
                    Press(VK_RIGHT);
                    const Picture picture = Picture::Of(date);
                    shown.push_back(partOf(picture));
                    ASSERT_FALSE(shown.back().IsRectEmpty()) << step;
                    EXPECT_GT(picture.Cropped(shown.back()).Count(GetSysColor(COLOR_HIGHLIGHTTEXT)), 0) << step;
                    if (skin != SkinMode::Dark)
                        continue;
                    if (step == 0) {
                        // The arrow fills a square as wide as the field is high and shares the
                        // text's colour, so it is cut off before the ink is measured. The marked
                        // month has the highlight's text colour, hence the union of two bounds;
                        // adding field.left leads back to coordinates of the whole picture.
                        const int side = picture.Height();
                        const CRect field = rightToLeft ? CRect(side, 0, picture.Width(), side)
                                                        : CRect(0, 0, picture.Width() - side, side);
                        const COLORREF textColour = date->GetSkinManager().GetColor(Palette::DateText);
                        const CRect ink = picture.Cropped(field).BoundsOf(textColour) |
                                          picture.Cropped(field).BoundsOf(GetSysColor(COLOR_HIGHLIGHTTEXT));
                        EXPECT_NEAR(shown.back().left, ink.left + field.left, 3);
                    }
                    // The text is not mirrored, so each part lies where the text before it ends.
                    const auto& [before, part] = fields[step];
                    // Measuring from the mark of the month keeps the margin before the text out of
                    // the comparison.
                    const int origin = shown.front().left;
                    EXPECT_NEAR(shown.back().left, origin + widthOf(HandleOf(date), before), 1) << step;
                    EXPECT_NEAR(shown.back().right, origin + widthOf(HandleOf(date), before + part), 1) << step;
                }
                DestroyDialogs();
            }
            // Where each part has as many digits as it may have, the system's field marks the same places.
            if (!rightToLeft && value.month > 9 && value.day > 9) {
                // Of the four dates just 12/29 gets here; 1/5, 1/29 and 10/7 have a part of one
                // digit.
                EXPECT_EQ(parts[1], parts[0]);
            }
        }
    }
}

TEST_F(DateEditTest, ShowsThePartThatTheKeysChangeInEverySkin)
{
    ShowsThePartThatTheKeysChange();
}

TEST_F(DateEditTest, ShowsThePartThatTheKeysChangeInEverySkinAt144Dpi)
{
    // The walk takes its widths from the window's font and the square from its height, so it needs
    // no other numbers at another scale.
    ShowsThePartThatTheKeysChange();
}

TEST_F(DateEditTest, DrawsItsDropDownArrowInTheSkinWithoutAPicture)
{
    SetGlobalSkinMode(SkinMode::Dark);
    for (const bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
        if (rightToLeft)
            SetCurrentLanguage(L"ar-SA", true);
        auto date = OpenDate();
        const COLORREF arrow = date->GetSkinManager().GetColor(Palette::DateText);
        const Picture shown = Picture::Of(date);
        const int side = shown.Height();
        const CRect button =
            rightToLeft ? CRect(0, 0, side, side) : CRect(shown.Width() - side, 0, shown.Width(), side);
        EXPECT_GT(shown.Cropped(button).Count(arrow), 10);
        const CRect drawn = shown.Cropped(button).BoundsOf(arrow);
        EXPECT_NEAR(drawn.CenterPoint().x, side / 2, 2);
        EXPECT_NEAR(drawn.CenterPoint().y, side / 2, 2);
        DestroyDialogs();
    }
}

TEST_F(DateEditTest, ADisabledFieldOfTheDarkSkinIsDimmed)
{
    SetGlobalSkinMode(SkinMode::Dark);
    auto date = OpenDate();
    const SkinManager& skin = date->GetSkinManager();
    const COLORREF enabled = skin.GetColor(Palette::DateText);
    const COLORREF dimmed = skin.GetColor(Palette::DateDisabledText);
    EXPECT_NE(dimmed, enabled);
    date->Enable(false);
    const Picture shown = Picture::Of(date);
    const int side = shown.Height();
    // Text and arrow are checked apart, so a dimmed text cannot hide an arrow that stayed bright.
    const Picture text = shown.Cropped({0, 0, shown.Width() - side, side});
    const Picture arrow = shown.Cropped({shown.Width() - side, 0, shown.Width(), side});
    EXPECT_EQ(text.Count(enabled), 0);
    EXPECT_GT(text.Count(dimmed), 10);
    EXPECT_EQ(arrow.Count(enabled), 0);
    EXPECT_GT(arrow.Count(dimmed), 10);
}

TEST_F(DateEditTest, AClickAnywhereOnTheDrawnArrowOpensTheCalendarAt144Dpi)
{
    SetGlobalSkinMode(SkinMode::Dark);
    for (const bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
        if (rightToLeft)
            SetCurrentLanguage(L"ar-SA", true);
        auto date = OpenDate();
        const auto calendarShows = [&] {
            // The control has a calendar window just while it is dropped down, so a null handle
            // counts as closed.
            const auto calendar = reinterpret_cast<HWND>(SendMessageW(HandleOf(date), DTM_GETMONTHCAL, 0, 0));
            return calendar && IsWindowVisible(calendar);
        };
        const CRect client = ClientRectOf(date);
        // Client coordinates of a mirrored window count from its right edge, so the same x values
        // reach an arrow at the left. With a client of 300 by 36 they are 266, 281 and 298.
        const int side = client.Height();
        // The leading edge of the square, its middle, and the far end where the control's own button lies.
        for (const int x : {client.right - side + 2, client.right - 1 - side / 2, client.right - 2}) {
            SCOPED_TRACE(x);
            Click(Spot(date, x, side / 2));
            ASSERT_TRUE(WaitFor(calendarShows));
            // A click outside the calendar closes it; Escape would go on to close the dialog too.
            Click(Spot(date, 4, side / 2));
            ASSERT_TRUE(WaitFor([&] { return !calendarShows(); }));
        }
        DestroyDialogs();
    }
}

TEST_F(DateEditTest, PaintsTheButtonsOfATimeInTheSkin)
{
    SetGlobalSkinMode(SkinMode::Dark);
    auto date = OpenDate();
    date->SetMode(Mode::Time);
    const HWND spinner = FindWindowExW(HandleOf(date), nullptr, UPDOWN_CLASSW, nullptr);
    ASSERT_TRUE(spinner);
    date->Update();

    // The buttons are a window of their own, so the picture is taken of that and not of the field.
    const Picture shown = Picture::Of(spinner);
    const COLORREF background = date->GetSkinManager().GetColor(Palette::DateBackground);
    EXPECT_GT(shown.Count(background), shown.Width() * shown.Height() / 2);
    EXPECT_GT(shown.Count(date->GetSkinManager().GetColor(Palette::DateText)), 0);
}

}  // namespace
}  // namespace TeskLib::Testing
