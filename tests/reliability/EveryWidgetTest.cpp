// What holds for every widget. The classes are listed in WidgetTable.cpp.

#include "reliability/Reliability.h"
#include "reliability/WidgetTable.h"
#include "support/Accessible.h"

#include <TeskLib/SkinManager.h>

namespace TeskLib::Testing {
namespace {

// Puts one widget at a time through naming, skins, mirroring, leaks, exceptions and destruction at
// awkward moments, once for each entry of WidgetKinds(). A Scene builds a dialog that holds the
// widget, either from .ui text or made by hand inside the dialog's window, and its Perform plays a
// gesture on it. The tests that destroy or close something share DoInsideEveryCall, which builds a
// new Scene for each play because the deed ruins the old one. GetParam() supplies the widget's
// class, body, filling and gestures.
enum class Maker { Dialog, Host };

/// A modeless dialog with the widget and, at its right, an edit that can take the focus from it.
struct Scene {
    // A kind without a uiClass cannot come from a file, so it is made by hand even for
    // Maker::Dialog. Only on that path is ownWidget set.
    Scene(const WidgetKind& kind, Maker maker)
    {
        const bool hasGeometry = kind.uiBody.find("\"geometry\"") != std::string::npos;
        const bool fromFile = maker == Maker::Dialog && !kind.uiClass.empty();
        // A body with its own geometry keeps it. The default ends at x = 210, which leaves 30 free
        // before the edit at 240.
        const std::string body = (hasGeometry ? "" : Ui::Geometry(10, 10, 200, 100)) + kind.uiBody;
        dialog = std::make_unique<TestDialog>((fromFile ? Ui::Widget(kind.uiClass, "widget", body) : "") +
                                              Ui::Widget("QLineEdit", "other", Ui::Geometry(240, 10, 100, 22)));
        dialog->DoModeless();
        SetForegroundWindow(dialog->GetHandle());
        if (fromFile) {
            widget = dialog->Find(L"widget").get();
            return;
        }
        ownWidget = kind.make();
        widget = ownWidget.get();
        widget->SetName(L"widget");
        EXPECT_TRUE(widget->Create(dialog->GetHandle()));
        // The body is not used on this path; that it has a geometry only marks a widget that is to
        // be low.
        widget->MoveWindow(10, 10, 200, hasGeometry ? 22 : 100);
        widget->Show(true);
    }

    void Perform(
        const Gesture& gesture, const std::function<void()>& atStart = [] {})
    {
        // The handle and the rectangle are read up front, since a deed may have destroyed the
        // dialog or the widget by the time they are needed.
        const HWND window = dialog->GetHandle();
        const Place place{ScreenRectOf(*widget), widget};
        Drive([&] {
            // The focus moves before atStart, so the calls that this causes do not yet count. A
            // gesture without focus begins with it on the edit, and the widget can then gain it
            // during the gesture.
            SetFocus(HandleOf(gesture.withFocus ? *widget : *dialog->Find(L"other")));
            atStart();
            Settle();
            gesture.perform(place);
            DismissPopups(window);
        });
    }

    std::unique_ptr<TestDialog> dialog;
    // Null if the dialog made the widget; widget serves for both cases. Members are destroyed in
    // reverse order, so this goes before the dialog.
    std::shared_ptr<BaseGUIObject> ownWidget;
    WeakLink<BaseGUIObject> widget;
};

class EveryWidgetTest : public WindowTest, public testing::WithParamInterface<WidgetKind> {
protected:
    /// Plays the gestures again and again, each time with the deed inside another call to the host, until every slot
    /// that a gesture reaches, and every type of event, has had its turn.
    static void DoInsideEveryCall(Maker maker, const std::function<void(Scene&)>& deed)
    {
        // Names of slots called before a deed, names of the slots that fill connected, and turns
        // already used. A turn is a slot or event type, mostly together with the gesture.
        std::set<std::string> reached;
        std::set<std::string> connected;
        std::set<std::string> hadTheirTurn;
        // A control takes the focus in the middle of its work on a click.
        std::vector gestures = GetParam().gestures;
        gestures.push_back({"first click", [](const Place& place) { Click(place.At(70, 10)); }, false});
        for (const Gesture& gesture : gestures) {
            // Repeats the gesture until a play finds no new turn. If it reaches two new slots and
            // no new event, it is played three times: a deed in the first, a deed in the second,
            // and a last play without one.
            for (bool done = true; done;) {
                done = false;
                bool armed = false;
                Scene scene(GetParam(), maker);
                const auto takeTurn = [&](const std::string& turn) {
                    // The insertion comes last, so a turn met while unarmed or after the deed is
                    // not used up and can be taken in a later play.
                    if (!armed || done || !hadTheirTurn.insert(turn).second)
                        return;
                    Announce(turn);
                    // Set before the deed, which can itself cause calls and events that must not
                    // start it again.
                    done = true;
                    deed(scene);
                };
                HostCalls calls([&](const std::string& name) {
                    if (armed && !done)
                        reached.insert(name);
                    takeTurn(name + " from " + gesture.name);
                });
                GetParam().fill(*scene.widget, calls);
                connected = calls.Names();
                scene.widget->SetEventProcedure([&](BaseGUIObject*, Event* event) {
                    const Event::Type type = event->GetType();
                    const bool movesFocus = type == Event::Type::FocusIn || type == Event::Type::FocusOut;
                    // Focus events get a turn for each gesture; another type of event gets a
                    // single turn, whichever gesture brings it first.
                    takeTurn("event " + std::to_string(static_cast<int>(type)) +
                             (movesFocus ? " from " + gesture.name : ""));
                    return false;
                });

                scene.Perform(gesture, [&] { armed = true; });
                // Disarmed first, so that calls made during the teardown do not run the deed
                // again.
                armed = false;
                // Reset by hand while calls still exists: it is declared after scene, so at the
                // end of the block it would be destroyed first.
                scene.ownWidget.reset();
                scene.dialog.reset();
                ASSERT_EQ(TopLevelWindows(), std::vector<HWND>());
                ASSERT_TRUE(HeapsAreIntact());
            }
        }
        // A widget that a host has made gets no input events, and lacks the styles that a .ui file gives it.
        if (maker == Maker::Dialog) {
            EXPECT_EQ(reached, connected) << "The gestures must reach every call.";
        }
    }

    static void FillQuietly(Scene& scene)
    {
        HostCalls calls([](const std::string&) {});
        GetParam().fill(*scene.widget, calls);
        Settle();
    }
};

TEST_P(EveryWidgetTest, IsNamedReskinnedAndMirroredWithoutALeak)
{
    const Platform::ComScope com;
    for (const bool mirrored : {false, true}) {
        // Set before the Scene is built, so that the dialog opens in this language. Arabic runs
        // from right to left, so the widget must then end up to the right of the edit.
        SetCurrentLanguage(mirrored ? L"ar-SA" : L"en-US");
        Scene scene(GetParam(), Maker::Dialog);
        FillQuietly(scene);
        const CRect place = ScreenRectOf(*scene.widget);
        const CRect other = ScreenRectOf(*scene.dialog->Find(L"other"));
        EXPECT_TRUE(mirrored ? place.right > other.right : place.left < other.left);

        // A tool bar names its items instead, and two classes leave the answer to the system's control.
        using enum BaseGUIObject::GuiType;
        const auto type = scene.widget->Type();
        const bool isToolBar = type == ToolBar;
        // Child ids start at 1, as CHILDID_SELF is 0, so this asks a tool bar for its first item.
        const std::wstring name = NameOf(AccessibleOf(*scene.widget).Get(), isToolBar ? 1 : CHILDID_SELF);
        if (isToolBar) {
            EXPECT_EQ(name, ClassOf(*scene.widget) + L"_0");
        } else if (type != ScrollBar && type != RichEdit) {
            // Either the object name or the widget's own text will do, but an empty name fails
            // even if the text is empty too.
            EXPECT_TRUE(name == L"widget" || (!name.empty() && name == TextOf(*scene.widget))) << name;
        }

        const Picture light = Picture::Of(*scene.widget);
        scene.dialog->SetSkinMode(SkinMode::Dark);
        // Checked both ways: these two types must look the same in both skins, and the others must
        // change.
        EXPECT_EQ(Picture::Of(*scene.widget) == light, type == DrawElement || type == ProgressBar);
        // The dialog is already dark, so what the first change creates once is not counted, and
        // the round ends in the skin it began with.
        EXPECT_EQ(GdiGrowth([&] {
                      for (const SkinMode mode : {SkinMode::Default, SkinMode::Dark}) {
                          scene.dialog->SetSkinMode(mode);
                          Settle();
                      }
                  }),
                  0);
    }
}

TEST_P(EveryWidgetTest, DiesBeforeOrAfterItsDialog)
{
    Scene before(GetParam(), Maker::Host);
    FillQuietly(before);
    const HWND window = before.widget->GetPlatformHandle();
    before.ownWidget.reset();
    EXPECT_FALSE(IsWindow(window));
    // Only the edit is left. The dialog must then still change its skin and handle Tab without the
    // widget.
    EXPECT_EQ(ChildrenOf(*before.dialog).size(), 1u);
    before.dialog->SetSkinMode(SkinMode::Dark);
    Press(VK_TAB);

    for (const Maker maker : {Maker::Dialog, Maker::Host}) {
        Scene after(GetParam(), maker);
        FillQuietly(after);
        // Holds the widget object beyond the dialog's life, so that it can be asked for its handle
        // afterwards.
        const auto widget = after.ownWidget ? after.ownWidget : after.dialog->Find(L"widget");
        after.dialog.reset();
        Settle();
        EXPECT_EQ(widget->GetPlatformHandle(), nullptr);
    }
    EXPECT_TRUE(HeapsAreIntact());
}

TEST_P(EveryWidgetTest, IsDestroyedFromItsCalls)
{
    DoInsideEveryCall(Maker::Host, [](Scene& scene) { scene.ownWidget.reset(); });
}

TEST_P(EveryWidgetTest, HasItsDialogDestroyedFromItsCalls)
{
    // This skin has the widgets paint for themselves, and puts the views into frames.
    SetGlobalSkinMode(SkinMode::Dark);
    DoInsideEveryCall(Maker::Dialog, [](Scene& scene) { scene.dialog.reset(); });
}

TEST_P(EveryWidgetTest, HasItsDialogClosedFromItsCalls)
{
    DoInsideEveryCall(Maker::Dialog, [](Scene& scene) {
        scene.dialog->Done(Dialog::DoneState::OK);
        // The window must be gone as soon as Done returns, even inside a callback. The dialog
        // object lives on until DoInsideEveryCall resets it.
        EXPECT_EQ(scene.dialog->GetHandle(), nullptr);
    });
}

TEST_P(EveryWidgetTest, GoesOnWhenEveryCallThrows)
{
    std::set<std::string> reached;
    HostCalls calls([&](const std::string& name) {
        reached.insert(name);
        throw std::runtime_error(name);
    });
    for (const Gesture& gesture : GetParam().gestures) {
        Scene scene(GetParam(), Maker::Dialog);
        GetParam().fill(*scene.widget, calls);
        // Throws an int, which a handler for std::exception would not catch.
        scene.widget->SetEventProcedure([](BaseGUIObject*, Event*) -> bool { throw 0; });
        scene.Perform(gesture);
    }
    // Equal sets show that no throw kept the remaining slots from being called in later gestures.
    EXPECT_EQ(reached, calls.Names());
}

INSTANTIATE_TEST_SUITE_P(, EveryWidgetTest, testing::ValuesIn(WidgetKinds()),
                         [](const auto& kind) { return kind.param.name; });

}  // namespace
}  // namespace TeskLib::Testing
