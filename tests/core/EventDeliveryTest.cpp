/*
 * Drives widgets in an open dialog with simulated input, raw window messages and direct calls, and
 * checks which events come out, in what order and with what contents. Most tests attach an
 * EventRecorder, act, and then read what it collected, so the recorder has to exist before the
 * action it is to see. Where the answer to an event matters, a test installs its own event
 * procedure instead: true consumes the event and false lets it go on. The shared fixture offers a
 * text input and a plain drawn area, because the two differ in how keys and mouse tracking reach
 * them. The tests at the end open windows of their own.
 */
#include "support/DialogTest.h"

#include <TeskLib/Edit.h>
#include <TeskLib/platform/Dialog.h>

#include <shlobj.h>

namespace TeskLib::Testing {
namespace {

using EventType = Event::Type;
using Key = Event::Key;
using Platform::WM_KICKIDLE;

class EventDeliveryTest : public DialogTest {
protected:
    TestDialog& dialog = Open(Ui::Widget("QLineEdit", "edit", Ui::Geometry(10, 10, 200, 30)) +
                              Ui::Widget("DrawElement", "area", Ui::Geometry(10, 50, 200, 100)));
    std::shared_ptr<Edit> edit = dialog.Find<Edit>(L"edit");
    std::shared_ptr<BaseGUIObject> area = dialog.Find(L"area");
};

TEST_F(EventDeliveryTest, EachKeystrokeReachesTheWidgetAndThenItsDialogOnce)
{
    EventRecorder<KeyEvent> keys(*edit, {EventType::KeyPress}), dialogKeys(dialog, {EventType::KeyPress});
    // Reduces a key event to a tuple, so that one comparison covers key, modifiers, text and
    // platform code.
    const auto summary = [](const KeyEvent& key) {
        return std::tuple(key.GetKey(), static_cast<unsigned>(key.GetModifier()), key.GetText(),
                          key.GetKeyOrigPlatform());
    };

    Type(L"a ");
    Press(VK_F5);
    Press({VK_CONTROL, 'A'});
    // The five presses are a, space, F5, Control by itself and A with Control held. Index 3 is the
    // Control key, which is counted but not looked into.
    ASSERT_EQ(keys.Count(), 5);
    // For a typed character the platform code is that of the character, 97 for a small a, and not
    // the virtual key 65.
    EXPECT_EQ(summary(keys.All()[0]), std::tuple(Key::A, 0u, std::wstring(L"a"), 97));
    EXPECT_EQ(summary(keys.All()[1]), std::tuple(Key::SPACE, 0u, std::wstring(L" "), 32));
    // VK_F5 is 0x74, which is also the code of a small t, so GetText() gives "t" for a key that
    // types nothing. CorrectedText() turns that into an empty string.
    EXPECT_EQ(summary(keys.All()[2]), std::tuple(Key::F5, 0u, std::wstring(L"t"), VK_F5));
    EXPECT_EQ(keys.All()[2].CorrectedText(L"t"), L"");
    EXPECT_EQ(summary(keys.All()[4]), std::tuple(Key::A, 0x4000000u, std::wstring(L"A"), 65));
    // Take() also empties the recorder, so the count of 1 below covers only the key sent to the
    // dialog itself.
    EXPECT_EQ(dialogKeys.Take().size(), 5u);

    SendMessageW(dialog.GetHandle(), WM_KEYDOWN, VK_F5, 0);
    EXPECT_EQ(dialogKeys.Count(), 1);
    Press(VK_TAB);
    EXPECT_EQ(summary(keys.Last()), std::tuple(Key::TAB, 0u, std::wstring(), VK_TAB));
    // A message sent directly skips the message loop, so no WM_CHAR follows it. The text has to
    // come from the key itself: VK_NUMPAD5 is 0x65, the code of a small e, yet the digit is
    // expected.
    SendMessageW(HandleOf(edit), WM_KEYDOWN, VK_NUMPAD5, 0);
    EXPECT_EQ(summary(keys.Last()), std::tuple(Key::NUMPAD5, 0u, std::wstring(L"5"), VK_NUMPAD5));
}

TEST_F(EventDeliveryTest, ConsumedPasteKeyStopsThatPasteAlone)
{
    SetClipboardText(L"abc");
    // Consumes V on press and release whatever the modifiers are, and lets every other event
    // through.
    edit->SetEventProcedure([](BaseGUIObject*, Event* event) {
        const bool isKey = event->GetType() == EventType::KeyPress || event->GetType() == EventType::KeyRelease;
        return isKey && static_cast<KeyEvent*>(event)->GetKey() == Key::V;
    });
    Press({VK_CONTROL, 'V'});
    EXPECT_EQ(edit->GetText(), L"");
    edit->SetEventProcedure({});
    // The result is one "abc", so the refused paste was dropped and not merely put off until now.
    Press({VK_CONTROL, 'V'});
    EXPECT_EQ(edit->GetText(), L"abc");
}

TEST_F(EventDeliveryTest, MouseEventsCarryPlaceButtonsAndModifiers)
{
    EventRecorder<MouseEvent> buttons(*area, {EventType::MouseButtonPress, EventType::MouseButtonRelease});
    EventRecorder leaves(*area, {EventType::MouseLeave});
    {
        // Shift is held for this block only, so the middle click after it comes without a
        // modifier.
        const HeldKey shift(VK_SHIFT);
        Click({area, 10, 7});
    }
    Click(area, MouseButton::Middle);
    // Both events belong to the left click; the middle click adds none.
    ASSERT_EQ(buttons.Count(), 2);
    const MouseEvent press = buttons.All()[0];
    // The place is relative to the widget. The button state is the one after the change: 1 while
    // the left button is down, and 0 in the release.
    EXPECT_EQ(std::tuple(press.GetX(), press.GetY(), press.GetButtons(), press.GetModifiers()),
              std::tuple(10, 7, 1u, 0x2000000u));
    EXPECT_EQ(buttons.Last().GetButtons(), 0u);

    MoveMouse(edit);
    MoveMouse(area);
    // The cursor has left the area once by now, but leaving is not reported until tracking is
    // asked for.
    EXPECT_EQ(leaves.Count(), 0);
    area->SetTrackMouseEvent();
    // Windows ends a tracking request once it has reported the leave. The second round shows that
    // one SetTrackMouseEvent() call lasts beyond that.
    for (const int expected : {1, 2}) {
        MoveMouse({area, 20, 20});
        MoveMouseAway();
        EXPECT_TRUE(WaitFor([&] { return leaves.Count() == expected; }));
    }
}

TEST_F(EventDeliveryTest, HoverAndLeaveWaitForTheHostWhereTheWindowTracksTheMouseItself)
{
    EventRecorder edges(*edit, {EventType::MouseHover, EventType::MouseLeave});
    // Moves over the edit and away again, and tells whether a hover and a leave were seen. The
    // results of the waits are ignored because a timeout is the expected outcome of the first
    // pass. Take() clears the events so that the next pass starts from none.
    const auto passOver = [&] {
        MoveMouse({edit, 20, 10});
        MoveMouse({edit, 25, 12});
        std::ignore = WaitFor([&] { return edges.Count(EventType::MouseHover) > 0; }, std::chrono::milliseconds(500));
        MoveMouseAway();
        std::ignore = WaitFor([&] { return edges.Count(EventType::MouseLeave) > 0; }, std::chrono::milliseconds(500));
        const bool hovered = edges.Count(EventType::MouseHover) > 0, left = edges.Count(EventType::MouseLeave) > 0;
        edges.Take();
        return std::pair(hovered, left);
    };
    EXPECT_EQ(passOver(), std::pair(false, false));
    edit->SetTrackMouseEvent();
    EXPECT_EQ(passOver(), std::pair(true, true));
}

TEST_F(EventDeliveryTest, TrackingAskedForWhileTheCursorIsElsewhereStartsWithTheNextMove)
{
    EventRecorder edges(*area, {EventType::MouseHover, EventType::MouseLeave});
    MoveMouseAway();
    area->SetTrackMouseEvent();
    Settle();
    // Windows answers a tracking request for a window that the cursor is not over with an
    // immediate leave message. None may show up as an event here.
    EXPECT_EQ(edges.Count(), 0);
    for (const int passes : {1, 2}) {
        MoveMouse({area, 20, 20});
        MoveMouse({area, 25, 22});
        // Comparing with the pass number demands one more hover in each round, so the tracking has
        // to be renewed after every leave.
        EXPECT_TRUE(WaitFor([&] { return edges.Count(EventType::MouseHover) == passes; }));
        MoveMouseAway();
        EXPECT_TRUE(WaitFor([&] { return edges.Count(EventType::MouseLeave) == passes; }));
    }
}

TEST_F(EventDeliveryTest, WheelCarriesItsTurnAndTheScreenPlace)
{
    EventRecorder<MouseWheelEvent> wheels(*area, {EventType::MouseWheel});
    // Windows directs wheel messages to the window with the focus, so the area needs it first.
    Focus(area);
    {
        const HeldKey control(VK_CONTROL);
        Wheel({area, 10, 7}, -1);
    }
    ASSERT_EQ(wheels.Count(), 1);
    const MouseWheelEvent turn = wheels.Last();
    // One notch towards the user is -120. Unlike the place of a button event, this one is in
    // screen coordinates.
    EXPECT_EQ(std::tuple(turn.GetDelta(), turn.GetPos(), turn.GetButtons(), turn.GetModifiers()),
              std::tuple(short{-WHEEL_DELTA}, Point(Spot(area, 10, 7).screen), 0u, 0x4000000u));
}

TEST_F(EventDeliveryTest, OldSizeIsTheWindowsOwn)
{
    EventRecorder<ResizeEvent> areaSizes(*area, {EventType::Resize}), editSizes(*edit, {EventType::Resize});
    area->MoveWindow(0, 50, 60, 70);
    // Resizing another widget in between shows that the old size is kept per widget; a shared one
    // would hand the edit's size to the area.
    edit->MoveWindow(0, 0, 150, 20);
    area->MoveWindow(0, 50, 80, 90);
    // The area had a size from the start, but no procedure had been told of it, so the first event
    // gives zero.
    EXPECT_EQ(areaSizes.All().at(0).OldSize(), Size(0, 0));
    // The border takes one pixel on each side, so 60 by 70 outside is 58 by 68 inside.
    EXPECT_EQ(areaSizes.Last().OldSize(), Size(58, 68));
    EXPECT_EQ(areaSizes.Last().NewSize(), Size(78, 88));  // Within the border.

    // A size that no procedure heard of is no one's old size.
    area->SetEventProcedure({});
    area->MoveWindow(0, 50, 100, 110);
    const EventRecorder<ResizeEvent> later(*area, {EventType::Resize});
    area->MoveWindow(0, 50, 120, 130);
    // The unheard move made the inside 98 by 108. The size still reported as old is 78 by 88, the
    // last one that a procedure received.
    EXPECT_EQ(later.Last().OldSize(), Size(78, 88));
}

TEST_F(EventDeliveryTest, PostPaintClimbsToTheDialog)
{
    EventRecorder paints(*area, {EventType::Paint, EventType::PostPaint}), dialogPaints(dialog, {EventType::PostPaint});
    area->Update();
    Settle();
    // at() throws when too few events came, so a missing paint fails the test and is not read out
    // of range.
    EXPECT_EQ(paints.All().at(0).GetType(), EventType::Paint);
    EXPECT_EQ(paints.All().at(1).GetType(), EventType::PostPaint);
    EXPECT_GE(dialogPaints.Count(), 1);
}

TEST_F(EventDeliveryTest, TimersAndVisibilityAreReported)
{
    EventRecorder<TimerEvent> timers(*area, {EventType::Timer});
    EventRecorder visibility(*area, {EventType::Show, EventType::Hide});
    area->SetTimer(7, 10);
    ASSERT_TRUE(WaitFor([&] { return timers.Count() > 0; }));
    area->KillTimer(7);
    EXPECT_EQ(timers.Last().TimerId(), 7);

    area->Show(false);
    // Hiding what is already hidden must not give a second event.
    area->Show(false);
    area->Show(true);
    EXPECT_EQ(visibility.Count(EventType::Hide), 1);
    EXPECT_EQ(visibility.Count(EventType::Show), 1);
}

TEST_F(EventDeliveryTest, DroppedPathsArriveWhole)
{
    // The path has 703 characters, well beyond MAX_PATH, so a reader with a buffer of that size
    // would cut it.
    const std::wstring longPath = L"C:\\" + std::wstring(700, L'x');
    const std::wstring list = longPath + L'\0' + L"C:\\b" + L'\0';
    // The list has 709 characters, with a null after each path, and one more null must end it.
    // GPTR zeroes the memory, so that last null needs no copying. The memory is also fixed, which
    // lets the handle serve as a pointer without locking.
    const HGLOBAL drop = GlobalAlloc(GPTR, sizeof(DROPFILES) + (list.size() + 1) * sizeof(wchar_t));
    auto* header = static_cast<DROPFILES*>(drop);
    *header = {sizeof(DROPFILES), {3, 4}, FALSE, TRUE};
    list.copy(reinterpret_cast<wchar_t*>(header + 1), list.size());

    area->SetAcceptDrops(true);
    EXPECT_TRUE(HasExStyle(area, WS_EX_ACCEPTFILES));
    EventRecorder<DropEvent> drops(*area, {EventType::Drop});
    // By convention the receiver of WM_DROPFILES releases the handle with DragFinish, so it is not
    // freed here.
    SendMessageW(HandleOf(area), WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    EXPECT_EQ(drops.Last().GetFilePaths(), (std::vector<std::wstring>{longPath, L"C:\\b"}));
    EXPECT_EQ(drops.Last().GetPosition(), Point(3, 4));
}

TEST_F(EventDeliveryTest, ThrowingProcedureCountsAsNotHandled)
{
    // Throws for every event, not just for keys. Were a throw taken as true, the text would stay
    // empty as in the paste test above.
    edit->SetEventProcedure([](BaseGUIObject*, Event*) -> bool { throw std::runtime_error("from the host"); });
    Type(L"ok");
    EXPECT_EQ(edit->GetText(), L"ok");
}

TEST_F(EventDeliveryTest, HostsFunctionsKeepTheirStateAndMayRemoveThemselves)
{
    std::vector<int> presses, offers;
    // The count lives inside the function object. If a fresh copy were called for each event, it
    // would start again and the list would read 1, 1, 1.
    edit->SetEventProcedure([&presses, count = 0](BaseGUIObject* widget, Event* event) mutable {
        if (event->GetType() != EventType::KeyPress)
            return false;
        // On the third key the function removes itself and then goes on to use its captures. It
        // therefore has to stay alive until the call returns, although the widget no longer holds
        // it.
        if (++count == 3)
            widget->SetEventProcedure({});
        presses.push_back(count);
        return false;
    });
    dialog.SetPreTranslateMessage([&offers, count = 0](void* message) mutable {
        if (static_cast<MSG*>(message)->message == WM_CHAR)
            offers.push_back(++count);
        return -1;
    });
    Type(L"abcd");
    EXPECT_EQ(presses, (std::vector{1, 2, 3}));
    // The dialog's function still gets all four characters; only the edit's procedure missed the
    // fourth.
    EXPECT_EQ(offers, (std::vector{1, 2, 3, 4}));
}

TEST_F(EventDeliveryTest, EachMessageGivesItsEventOrNone)
{
    struct Case {
        UINT message;
        WPARAM wParam;
        // Empty when the message must give no event.
        std::optional<EventType> event;
    };
    // The high word of a WM_ACTIVATE parameter tells that the window is minimised, and such an
    // activation gives nothing. Space is reported from WM_KEYDOWN here, so its WM_CHAR stays
    // silent and the press is not counted twice.
    const Case cases[] = {
        {WM_ACTIVATE, WA_INACTIVE, EventType::WindowDeactivate},
        {WM_ACTIVATE, WA_CLICKACTIVE, EventType::WindowActivate},
        {WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, TRUE), {}},
        {WM_SETFOCUS, 0, EventType::FocusIn},
        {WM_KILLFOCUS, 0, EventType::FocusOut},
        {WM_CONTEXTMENU, 0, EventType::ContextMenu},
        {WM_DPICHANGED, MAKEWPARAM(120, 120), EventType::DpiChange},
        {WM_KICKIDLE, 0, EventType::PostPaint},
        {WM_MOUSEHOVER, 0, EventType::MouseHover},
        {WM_MOUSEWHEEL, 0, EventType::MouseWheel},
        {WM_LBUTTONDBLCLK, 0, EventType::MouseButtonDblClick},
        {WM_RBUTTONDBLCLK, 0, {}},
        {WM_KEYDOWN, VK_SPACE, EventType::KeyPress},
        {WM_CHAR, L' ', {}},
        {WM_KEYUP, 'A', {}},
        {WM_SYSKEYUP, VK_MENU, EventType::KeyRelease},
        {WM_SYSKEYDOWN, VK_F5, {}},
    };
    // Default processing of WM_ACTIVATE would take the focus otherwise, and so cause an event.
    Focus(area);
    // Needed for the WM_MOUSEHOVER case: the tests above see no hover or leave before this call.
    area->SetTrackMouseEvent();
    std::optional<EventType> seen;
    // Returning true keeps default processing from causing a further event, which would overwrite
    // the one noted.
    area->SetEventProcedure([&seen](BaseGUIObject*, Event* event) {
        seen = event->GetType();
        return true;
    });
    for (const Case& c : cases) {
        // Without this, a message that gives no event would be judged by the event of the case
        // before it.
        seen.reset();
        SendMessageW(HandleOf(area), c.message, c.wParam, 0);
        EXPECT_EQ(seen, c.event) << "message " << c.message << " with " << c.wParam;
    }
    // The area outlives this function, while the procedure refers to the local variable, so it has
    // to go before that variable does.
    area->SetEventProcedure({});
}

using KeyKindTest = DialogTest;

TEST_F(KeyKindTest, SpaceIsAKeyElsewhereAndACharacterInATextInput)
{
    // The button reports press and release. The text input and the list report the press alone.
    const std::pair<const char*, std::vector<EventType>> cases[] = {
        {"QPushButton", {EventType::KeyPress, EventType::KeyRelease}},
        {"QLineEdit", {EventType::KeyPress}},
        {"QListWidget", {EventType::KeyPress}},
    };
    for (const auto& [uiClass, expected] : cases) {
        const auto widget = OpenWidget<BaseGUIObject>(uiClass);
        const EventRecorder<KeyEvent> keys(*widget, {EventType::KeyPress, EventType::KeyRelease});
        Focus(widget);
        Press(VK_SPACE);
        std::vector<EventType> seen;
        for (const KeyEvent& key : keys.All()) {
            seen.push_back(key.GetType());
            EXPECT_EQ(std::tuple(key.GetKey(), key.GetText()), std::tuple(Key::SPACE, std::wstring(L" "))) << uiClass;
        }
        // Compared after the loop, because the checks inside it would pass if no event came at
        // all.
        EXPECT_EQ(seen, expected) << uiClass;
    }
}

using LayoutRequestTest = DialogTest;

TEST_F(LayoutRequestTest, AHiddenWindowIsNotLaidOutButHearsOfTheRequest)
{
    TestDialog& dialog = Open(Ui::VBox({Ui::Widget("QPushButton", "a"), Ui::Widget("QPushButton", "b")}));
    const auto a = dialog.Find(L"a"), b = dialog.Find(L"b");
    const CRect placed = RectOf(b);
    // Attached after the dialog is open, so its first layout is not counted.
    const EventRecorder passes(dialog, {EventType::LayoutsUpdated});

    // Hides the native window directly. The request that follows from hiding the first button then
    // meets a window that is not shown.
    ShowWindow(dialog.GetHandle(), SW_HIDE);
    a->Show(false);
    Settle();
    EXPECT_EQ(passes.Count(), 1);
    EXPECT_EQ(RectOf(b), placed);
    // A widget counts as visible by its own state, even while its dialog is hidden.
    EXPECT_TRUE(b->IsVisible());

    dialog.Show(true);
    Settle();
    // The postponed layout takes place once the dialog is shown, and the second button moves
    // because the first no longer takes up room.
    EXPECT_NE(RectOf(b), placed);
}

using DialogDragTest = DialogTest;

TEST_F(DialogDragTest, OnlyABorderlessDialogFollowsItsBackground)
{
    // The borderless dialog must move by exactly the distance dragged, and the one opened with
    // style 0 not at all.
    for (const auto& [style, shift] : {std::pair(WS_POPUP | WS_VISIBLE | WS_DLGFRAME, CSize(40, 25)), {0, CSize()}}) {
        TestDialog& dialog = Open(Ui::Geometry(0, 0, 300, 200), style);
        EventRecorder moves(dialog, {EventType::Moving});
        const CPoint before = ScreenRectOf(dialog).TopLeft();
        // The dialog holds no widgets, so this point lies on bare background.
        const Spot grip(dialog, 100, 100);
        Drag(grip, grip.Moved(40, 25));
        EXPECT_EQ(ScreenRectOf(dialog).TopLeft() - before, shift);
        EXPECT_EQ(moves.Count() > 0, shift != CSize());
    }
}

}  // namespace
}  // namespace TeskLib::Testing
