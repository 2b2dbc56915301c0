// What the host's code throws where the library must catch it.

#include "support/DialogTest.h"
#include "support/Log.h"

#include <TeskLib/Button.h>
#include <TeskLib/ContextMenu.h>
#include <TeskLib/ListBox.h>

#include <algorithm>
#include <stdexcept>

namespace TeskLib::Testing {
namespace {

// Members are initialised in the order they are declared, so the dialog has to stay first: the
// three lookups below it search the opened dialog.
class DroppedExceptionTest : public DialogTest {
protected:
    TestDialog& dialog = Open(Ui::Widget("QPushButton", "button", Ui::Geometry(10, 10, 100, 30) + Ui::Text("Go")) +
                              Ui::Widget("DrawElement", "area", Ui::Geometry(10, 50, 100, 60)) +
                              Ui::Widget("QListWidget", "list", Ui::Geometry(10, 120, 200, 100)));
    std::shared_ptr<Button> button = dialog.Find<Button>(L"button");
    std::shared_ptr<BaseGUIObject> area = dialog.Find(L"area");
    std::shared_ptr<ListBox> list = dialog.Find<ListBox>(L"list");
};

TEST_F(DroppedExceptionTest, EachGoesToTheLogAndTheRestGoesOn)
{
    TeskLibLogger::GetInstance().Clear();
    int clicks = 0;
    // This slot throws an int, which a handler for std::exception alone would let through. The log
    // is expected to name it by a fixed text instead.
    button->clicked.connect(button.get(), [&] {
        ++clicks;
        throw 7;
    });
    button->clicked.connect([] { throw std::runtime_error("a slot"); });
    Click(button);
    Settle();
    EXPECT_EQ(clicks, 1);

    area->SetEventProcedure([](BaseGUIObject*, Event* event) -> bool {
        if (event->GetType() == Event::Type::MouseButtonPress)
            throw std::runtime_error("an event procedure");
        return false;
    });
    Click(area);
    // Taken off so that the right click below cannot add another line from this procedure.
    area->SetEventProcedure({});

    const auto menu = std::make_shared<ContextMenu>();
    menu->Create(HandleOf(area));
    menu->AddItem(L"Item", [] { throw std::runtime_error("a menu item"); });
    area->InsertContextMenu(menu);
    // Down highlights the menu's only item and Return chooses it, which runs the throwing
    // function.
    Drive([&] {
        RightClick(area);
        Press(VK_DOWN);
        Press(VK_RETURN);
    });

    // Two items are needed, since a list of one can be sorted without asking the comparison.
    list->AddItem(L"b", 2);
    list->AddItem(L"a", 1);
    list->SetColumnSortFunc(0,
                            [](std::wstring, any, std::wstring, any) -> bool { throw std::runtime_error("a sort"); });
    list->SortColumn(0, ListBox::SortMode::Ascending, true);
    // The lines are taken and the log emptied here, so the last check sees the pre-translate line
    // alone.
    std::vector<std::wstring> logged = LogLines();
    TeskLibLogger::GetInstance().Clear();

    dialog.SetPreTranslateMessage([](void* message) -> int {
        if (static_cast<MSG*>(message)->message == WM_KEYDOWN)
            throw std::runtime_error("a pre-translate function");
        return -1;
    });
    // Escape would normally close the dialog, so a handle that is still there shows that the key
    // went no further.
    Press(VK_ESCAPE);
    EXPECT_NE(dialog.GetHandle(), nullptr) << "The dialog handled a key whose function threw.";

    // The sort function may be asked more than once.
    ASSERT_GE(logged.size(), 5U);
    // The assertion above ends the test at fewer than five lines. That keeps begin() + 4 in range
    // and stops all_of from passing on nothing.
    EXPECT_TRUE(
        std::all_of(logged.begin() + 4, logged.end(), [](const auto& line) { return line == L"Exception: a sort"; }));
    logged.resize(4);
    EXPECT_EQ(logged,
              (std::vector<std::wstring>{L"Exception: a slot", L"Exception: An exception that is not a std::exception",
                                         L"Exception: an event procedure", L"Exception: a menu item"}));
    EXPECT_EQ(LogLines(), std::vector<std::wstring>{L"Exception: a pre-translate function"});
}

}  // namespace
}  // namespace TeskLib::Testing
