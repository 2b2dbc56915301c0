/*
 * Builds the table of widget kinds: for each one the .ui text and the factory, a function that
 * fills it and connects its signals, and the gestures that set those signals off. A gesture learns
 * where the widget lies only when it is performed. Kind wraps the typed fill functions so that the
 * table can hold them all as functions of the base class. Fill functions and gestures depend on
 * each other: row height, header, texts and range decide what a fixed point hits, so a change to
 * one calls for a look at the other.
 */
#include "reliability/WidgetTable.h"

#include "reliability/Reliability.h"

#include <TeskLib/TeskLib.h>

namespace TeskLib::Testing {

namespace {

// Places in the first rows of a list without a header, or of a tree.
constexpr int kTextX = 70;
// Each is the middle of its row: the first of 18 pixels ends at 18, so its middle is 9, and adding
// kRowHeight gives 27 and 45. They hold only while the fill functions set that height and no
// header pushes the rows down.
constexpr int kFirstRowY = 9;
constexpr int kSecondRowY = 27;
constexpr int kThirdRowY = 45;
constexpr int kRowHeight = 18;

Gesture ClickAt(int x, int y)
{
    return {"click at " + std::to_string(x) + ", " + std::to_string(y),
            [=](const Place& place) { Click(place.At(x, y)); }};
}

Gesture ClickAtRight(int y)
{
    // 8 pixels in from the right edge, so x is 192 in a widget 200 wide: the place of spin
    // buttons, drop-down arrows and the like, wherever the edge lies.
    return {"click at the right", [=](const Place& place) { Click(place.FromRight(8, y)); }};
}

Gesture DoubleClickAt(int x, int y)
{
    return {"double click", [=](const Place& place) { DoubleClick(place.At(x, y)); }};
}

Gesture RightClickAt(int x, int y)
{
    return {"right click", [=](const Place& place) { RightClick(place.At(x, y)); }};
}

Gesture DragBy(int x, int y, int dx, int dy)
{
    return {"drag", [=](const Place& place) { DragSlowly(place.At(x, y), place.At(x + dx, y + dy)); }};
}

Gesture Keys(const std::vector<int>& keys)
{
    return {"keys " + testing::PrintToString(keys), [=](const Place&) {
                for (const int key : keys)
                    Press(key);
            }};
}

Gesture TurnWheel()
{
    return {"wheel", [](const Place& place) { Wheel(place.At(10, 10), -1); }};
}

Gesture Paste()
{
    return {"paste", [](const Place&) {
                // Filled at each performance, not when the table is built, as the clipboard
                // belongs to the whole desktop and may hold something else by then.
                SetClipboardText(L"7");
                Press({VK_CONTROL, 'V'});
            }};
}

/// For the signals that no input brings about.
template <typename Widget>
Gesture Call(const std::string& name, void (*operation)(Widget&))
{
    return {name, [=](const Place& place) {
                // The link is null once the widget has gone, and then the gesture does nothing. A
                // widget of another class makes the cast throw std::bad_cast.
                if (BaseGUIObject* widget = place.widget)
                    operation(dynamic_cast<Widget&>(*widget));
            }};
}

Gesture Then(const Gesture& first, const Gesture& second)
{
    // Copies both gestures into the new one, which can therefore outlive them. The second uses the
    // same place as the first even if that opened a popup, so its point may lie below or beside
    // the widget, in a dropped list for instance.
    return {first.name + ", then " + second.name, [=](const Place& place) {
                first.perform(place);
                second.perform(place);
            }};
}

// The caller names the widget type, so a function template such as FillClickable can be passed as
// it is: the parameter's type picks the instance. Without a fill function a kind has no calls to
// wait for, and without gestures it gets one click near its corner.
template <typename Widget>
WidgetKind Kind(const std::string& name, const std::string& uiClass, const std::string& uiBody = {},
                void (*fill)(Widget&, HostCalls&) = nullptr, std::vector<Gesture> gestures = {ClickAt(10, 10)})
{
    const auto fillAny = [fill](BaseGUIObject& widget, HostCalls& calls) {
        if (fill)
            fill(dynamic_cast<Widget&>(widget), calls);
    };
    return {name, uiClass, uiBody, [] { return std::make_shared<Widget>(); }, fillAny, std::move(gestures)};
}

template <typename Widget>
void FillClickable(Widget& widget, HostCalls& calls)
{
    calls.Connect(widget.clicked, "clicked");
}

void FillRadioButton(RadioButton& radio, HostCalls& calls)
{
    FillClickable(radio, calls);
    calls.Connect(radio.checkedChanged, "checkedChanged");
}

void FillLink(HyperLinkElement& link, HostCalls& calls)
{
    link.SetText(L"A link to click on");
    link.SetbDefaultClickProcess(true);
    FillClickable(link, calls);
}

void FillLabel(Label& label, HostCalls& calls)
{
    // The leading part is empty so that the link begins at the left edge, and turning off vertical
    // centring keeps it at the top, where the default click at 10, 10 must hit it.
    label.SetText({}, L"A link to click on", L" and more", {});
    label.SetVCenter(false);
    label.SetbDefaultClickProcess(true);
    FillClickable(label, calls);
}

// The menu is created on the widget's window, so the widget must have one by now. The explicit
// std::function settles the signature of a callback that takes any arguments and would answer
// true.
std::shared_ptr<ContextMenu> MenuFor(BaseGUIObject& widget, HostCalls& calls)
{
    const auto menu = std::make_shared<ContextMenu>();
    menu->Create(widget.GetPlatformHandle());
    menu->AddItem(L"Item", std::function<void()>(calls.Callback("menu item")));
    return menu;
}

template <typename Widget>
void FillWithMenu(Widget& widget, HostCalls& calls)
{
    widget.InsertContextMenu(MenuFor(widget, calls));
}

void FillMenuButton(Button& button, HostCalls& calls)
{
    button.InsertMenuBar(MenuFor(button, calls));
}

void FillWithPrompt(Edit& edit, HostCalls& calls)
{
    const auto prompt = edit.InsertPromptsPopup(L"Digits only", 200, 0, true);
    edit.OnlyNumbers(true, 0, 5, prompt, prompt);
    calls.Connect(edit.textEdited, "textEdited");
}

template <typename Bar>
void FillBar(Bar& bar, HostCalls& calls)
{
    // The range comes before the connection, so a change of value that it causes is not taken for
    // the work of a gesture.
    bar.SetRange(0, 100);
    calls.Connect(bar.valueChanged, "valueChanged");
    if constexpr (std::is_same_v<Bar, Slider>)
        calls.Connect(bar.thumbReleased, "thumbReleased");
}

void FillToolBar(ToolBar& bar, HostCalls& calls)
{
    const Bytes png = Picture(16, 16, kRed).Png();
    bar.AddItem(png.data(), static_cast<int>(png.size()), ImageTypes::Png, L"Item", calls.Callback("item"));
}

void FillButtonBox(ButtonBox& box, HostCalls& calls)
{
    if (const auto button = box.GetButton(StandardButton::OK))
        FillClickable(*button, calls);
}

// Each connected name stands for a call that the gestures have to bring about, and without pages
// no tab can change, so the signal must then stay out of HostCalls.
void FillTabView(TabView& tabs, HostCalls& calls)
{
    // Only a .ui file can give it pages.
    if (tabs.GetItemCount() > 0)
        calls.Connect(tabs.currentChanged, "currentChanged");
}

template <typename Editor>
void FillEditor(Editor& editor, HostCalls& calls)
{
    calls.Connect(editor.textChanged, "textChanged");
    calls.Connect(editor.textEdited, "textEdited");
    // An editor class may lack this signal, and the requires expression turns that into a skipped
    // branch and not a compile error. So the names in HostCalls can differ from class to class.
    if constexpr (requires { editor.focusLost; })
        calls.Connect(editor.focusLost, "focusLost");
    if constexpr (requires { editor.textPasted; })
        calls.Connect(editor.textPasted, "textPasted");
}

void FillEdit(Edit& edit, HostCalls& calls)
{
    const std::wstring picture = WriteTempFile(L"button.png", Picture(16, 16, kRed).Png());
    edit.EnableExtendedButton(picture, picture);
    FillEditor(edit, calls);
    calls.Connect(edit.extendedButtonClicked, "extendedButtonClicked");
    calls.Connect(edit.contextMenuRequested, "contextMenuRequested");
}

template <typename Spin>
void FillSpin(Spin& spin, HostCalls& calls)
{
    calls.Connect(spin.valueChanged, "valueChanged");
    calls.Connect(spin.stepped, "stepped");
}

void FillDateEdit(DateEdit& edit, HostCalls& calls)
{
    // A fixed date makes the calendar open on the same month on any day of the year, so the click
    // at 100, 100 does not depend on today. It is set before the connection and so not reported.
    edit.SetDateTime(ZqDateTime{2020, 6, 15});
    calls.Connect(edit.dateTimeChanged, "dateTimeChanged");
}

void FillComboBox(ComboBox& box, HostCalls& calls)
{
    for (const wchar_t* text : {L"one", L"two", L"three"})
        box.AddItem(text, 1);
    calls.Connect(box.currentIndexChanged, "currentIndexChanged");
    calls.Connect(box.listItemPressed, "listItemPressed");
}

void FillEditableComboBox(ComboBox& box, HostCalls& calls)
{
    box.SetEditable(true);
    FillComboBox(box, calls);
    FillEditor(box, calls);
}

void FillFolderBox(ComboBoxFS& box, HostCalls& calls)
{
    for (const wchar_t* name : {L"one", L"two", L"three"})
        box.AddSearchFolderItem(name, ComboBoxFS::ItemType::Folder, 0, L"C:\\", name);
    calls.Connect(box.currentIndexChanged, "currentIndexChanged");
}

void FillRows(ListBox& list)
{
    // One column of 150 pixels with the header off: kTextX, 70, lies in it, and the first row
    // begins at the very top, as the row constants need.
    list.SetColumnsCount(1);
    list.SetColumnWidth(0, 150);
    list.EnableColumnNames(false);
    for (const wchar_t* text : {L"The first of the rows", L"The second of the rows", L"The third of the rows"})
        list.AddRootItem({text}, {1});
    list.SetItemsHeight(kRowHeight);
}

void FillList(ListBox& list, HostCalls& calls)
{
    FillRows(list);
    list.SetCheckMode(ListBox::CheckMode::Independent);
    calls.Connect(list.onRowClick, "onRowClick");
    calls.Connect(list.onCellClick, "onCellClick");
    calls.Connect(list.onRowDoubleClick, "onRowDoubleClick");
    calls.Connect(list.onCellDoubleClick, "onCellDoubleClick");
    calls.Connect(list.onRowCheckToggle, "onRowCheckToggle");
    calls.Connect(list.onSelectionChange, "onSelectionChange");
    calls.Connect(list.onRowSelectionChange, "onRowSelectionChange");
}

void FillEditableList(ListBox& list, HostCalls& calls)
{
    FillRows(list);
    // Editing starts with a double click on the second row. It ends with Return in one gesture and
    // with a click at x 250, outside a widget at most 200 wide, in the other.
    list.SetEditItems(ListBox::Editable::ClickedCell);
    list.SetColumnEditMode(0, ListBox::EditMode::Text);
    calls.Connect(list.onEditorShow, "onEditorShow");
    calls.Connect(list.onCellTextEdit, "onCellTextEdit");
}

void FillSortedList(ListBox& list, HostCalls& calls)
{
    FillRows(list);
    // Turns the header that FillRows switched off back on, so that the click at kFirstRowY lands
    // on the header and not on the first row.
    list.EnableColumnNames(true);
    list.SortingEnable(true);
    list.SetColumnSortFunc(0, calls.Callback("comparison"));
    calls.Connect(list.onHeaderClick, "onHeaderClick");
}

void FillMovableList(ListBox& list, HostCalls& calls)
{
    FillRows(list);
    list.EnableRowsDragAndDrop(true);
    calls.Connect(list.onTreeRowsMoving, "onTreeRowsMoving");
    calls.Connect(list.onTreeRowsMoved, "onTreeRowsMoved");
}

// Every item gets a child, so that there is something to expand. kSecondRowY and kThirdRowY meet
// the second and third item only while the branches are closed.
void FillBranches(TreeView& tree)
{
    tree.SetHeaderVisible(false);
    tree.SetItemHeight(kRowHeight);
    for (const wchar_t* text : {L"The first of the items", L"The second of the items", L"The third of the items"})
        tree.AddSubItem(L"A child", 2, tree.AddItem(text, 1));
    tree.SetCurrentItem(tree.GetRootItem());
}

void FillTree(TreeView& tree, HostCalls& calls)
{
    tree.SetCheckMode(TreeView::CheckMode::CheckBoxes);
    FillBranches(tree);
    calls.Connect(tree.itemClicked, "itemClicked");
    calls.Connect(tree.itemDoubleClicked, "itemDoubleClicked");
    calls.Connect(tree.itemRightClicked, "itemRightClicked");
    calls.Connect(tree.itemExpanded, "itemExpanded");
    calls.Connect(tree.itemCollapsed, "itemCollapsed");
    calls.Connect(tree.itemCheckChanged, "itemCheckChanged");
    calls.Connect(tree.selectionChanged, "selectionChanged");
}

void FillEditableTree(TreeView& tree, HostCalls& calls)
{
    FillBranches(tree);
    tree.EnableEditItems(true);
    calls.Connect(tree.labelEditStarted, "labelEditStarted");
    calls.Connect(tree.labelEditorShown, "labelEditorShown");
    calls.Connect(tree.labelEditEnded, "labelEditEnded");
    calls.Connect(tree.itemTextChanged, "itemTextChanged");
    calls.Connect(tree.itemRemoved, "itemRemoved");
}

void FillGuardedTree(TreeView& tree, HostCalls& calls)
{
    FillBranches(tree);
    tree.EnableRowsDragAndDrop(true);
    tree.SetDragAndDropCanMove(calls.Callback("can move"));
}

void FillMovableTree(TreeView& tree, HostCalls& calls)
{
    FillBranches(tree);
    tree.EnableRowsDragAndDrop(true);
    calls.Connect(tree.itemsMoving, "itemsMoving");
    calls.Connect(tree.itemsMoved, "itemsMoved");
}

std::vector<WidgetKind> MakeKinds()
{
    const std::string pages = Ui::Widget("QWidget", "first") + Ui::Widget("QWidget", "second");
    const std::string horizontal = Ui::Enum("orientation", "Qt::Horizontal");
    // A widget of 200 x 22 at 10, 10. The gestures rely on this size: 11 is half its height, and a
    // y of 48 is below it.
    const std::string line = Ui::Geometry(10, 10, 200, 22);
    const std::string text = Ui::Text("Some text");

    const std::vector pressing{ClickAt(10, 10), Keys({VK_SPACE})};
    const Gesture typing = Keys({'1', VK_TAB});
    const Gesture choosing = Keys({VK_DOWN, VK_RETURN});
    // A click at y 5 is in the upper half of a 22 pixel line, where the up button of a spin box
    // is.
    const std::vector stepping{ClickAtRight(5), Keys({VK_UP}), typing};
    // The first click opens the list at the arrow and the second, at y 48, falls below the 22
    // pixel box, into the list. The order counts for the editable box, which takes the first of
    // these gestures by index.
    const std::vector dropping{Then(ClickAtRight(10), ClickAt(30, 48)), Keys({VK_DOWN}),
                               Then(ClickAtRight(10), choosing)};
    const std::vector onRows{DoubleClickAt(kTextX, kSecondRowY), RightClickAt(kTextX, kSecondRowY)};
    // From y 9 to y 45, so dy is 36, and DragSlowly passes 21 and 33, both in the second row,
    // before it stops in the third.
    const Gesture movingRow = DragBy(kTextX, kFirstRowY, 0, kThirdRowY - kFirstRowY);
    const Gesture editingCell = DoubleClickAt(kTextX, kSecondRowY);
    const Gesture editingLabel = Call<TreeView>("edit", [](TreeView& tree) { tree.EditLabel(tree.GetRootItem()); });

    // ScrollArea is missing because it never has a window.
    return {
        Kind<ChildDialog>("ChildDialog", "QWidget", {}, nullptr, {ClickAt(10, 10), TurnWheel()}),
        Kind<Splitter>("Splitter", "QSplitter", horizontal + pages, nullptr, {DragBy(100, 50, 30, 0)}),
        Kind<StackedDialog>("StackedDialog", "QStackedWidget", pages),
        Kind<TabView>("TabView", "QTabWidget", pages, FillTabView, {ClickAt(70, 10), Keys({VK_RIGHT})}),
        Kind<ButtonBox>("ButtonBox", "QDialogButtonBox",
                        line + horizontal + Ui::Set("standardButtons", "QDialogButtonBox::Ok"), FillButtonBox,
                        {{"click", [](const Place& place) { Click(place.FromRight(30, 11)); }}}),

        Kind<Button>("Button", "QPushButton", text, FillClickable, pressing),
        Kind<Button>("MenuButton", "QPushButton", text, FillMenuButton, {Then(ClickAtRight(50), choosing)}),
        Kind<CheckBox>("CheckBox", "QCheckBox", line + text, FillClickable, pressing),
        Kind<RadioButton>("RadioButton", "QRadioButton", line + text, FillRadioButton, pressing),
        Kind<ToolBar>("ToolBar", {}, {}, FillToolBar),

        Kind<HyperLinkElement>("HyperLinkElement", "HyperLinkElement", line, FillLink),
        Kind<Label>("Label", "QLabel", line, FillLabel),
        Kind<DrawElement>("DrawElement", "DrawElement"),
        Kind<GroupBox>("GroupBox", "QGroupBox"),
        Kind<Line>("Line", "Line", horizontal),
        Kind<Button>("ContextMenu", "QPushButton", text, FillWithMenu, {Then(RightClickAt(10, 10), choosing)}),
        Kind<Edit>("PromptsPopup", "QLineEdit", line, FillWithPrompt, {Keys({'A', '1', '9'})}),

        Kind<ProgressBar>("ProgressBar", "QProgressBar", line, FillBar,
                          {Call<ProgressBar>("set", [](ProgressBar& bar) { bar.SetValue(50); })}),
        Kind<ScrollBar>("ScrollBar", "QScrollBar", line + horizontal, FillBar, {ClickAtRight(8), DragBy(22, 8, 80, 0)}),
        Kind<Slider>("Slider", "QSlider", line + horizontal, FillBar, {DragBy(12, 10, 80, 0), Keys({VK_RIGHT})}),

        Kind<Edit>("Edit", "QLineEdit", line, FillEdit, {typing, Paste(), ClickAtRight(11), RightClickAt(10, 10)}),
        Kind<Edit>("EditWithMenu", "QLineEdit", line, FillWithMenu, {Then(RightClickAt(10, 10), choosing)}),
        Kind<MultiLineEdit>("MultiLineEdit", "QPlainTextEdit", {}, FillEditor,
                            {Then(typing, ClickAt(250, 10)), Paste()}),
        Kind<RichEdit>("RichEdit", "QTextEdit", {}, FillEditor, {ClickAt(10, 10), typing, Paste()}),
        Kind<SpinEdit>("SpinEdit", "QSpinBox", line, FillSpin, stepping),
        Kind<DoubleSpinEdit>("DoubleSpinEdit", "QDoubleSpinBox", line, FillSpin, stepping),
        Kind<DateEdit>("DateEdit", "QDateEdit", line, FillDateEdit,
                       {Then(ClickAt(8, 10), Keys({VK_UP})), Then(ClickAtRight(10), ClickAt(100, 100))}),

        Kind<ComboBox>("ComboBox", "QComboBox", line, FillComboBox, dropping),
        Kind<ComboBox>("EditableComboBox", "QComboBox", line, FillEditableComboBox, {dropping[0], typing, Paste()}),
        Kind<ComboBoxFS>("ComboBoxFS", "QComboBoxFS", line, FillFolderBox, dropping),

        Kind<ListBox>("ListBox", "QListWidget", {}, FillList, {onRows[0], Keys({VK_DOWN}), ClickAt(10, kThirdRowY)}),
        Kind<ListBox>("EditableListBox", "QTableWidget", {}, FillEditableList,
                      {Then(editingCell, Keys({'1', VK_RETURN})), Then(editingCell, ClickAt(250, 10))}),
        Kind<ListBox>("SortedListBox", "QTableWidget", {}, FillSortedList, {ClickAt(kTextX, kFirstRowY)}),
        Kind<ListBox>("MovableListBox", "QListWidget", {}, FillMovableList, {movingRow}),
        Kind<TreeView>("TreeView", "QTreeView", {}, FillTree,
                       {onRows[0], onRows[1], Keys({VK_SPACE, VK_RIGHT, VK_LEFT, VK_DOWN})}),
        Kind<TreeView>("EditableTreeView", "QTreeView", {}, FillEditableTree,
                       {Then(editingLabel, Keys({'1', VK_RETURN})), Then(editingLabel, ClickAt(250, 10)),
                        Call<TreeView>("remove", [](TreeView& tree) { tree.RemoveItem(tree.GetRootItem()); })}),
        Kind<TreeView>("MovableTreeView", "QTreeView", {}, FillMovableTree, {movingRow}),
        Kind<TreeView>("GuardedTreeView", "QTreeView", {}, FillGuardedTree, {movingRow}),
    };
}

}  // namespace

const std::vector<WidgetKind>& WidgetKinds()
{
    // Built at the first call and once only, even if threads meet here; the reference stays good
    // until the process destroys its statics.
    static const std::vector<WidgetKind> kinds = MakeKinds();
    return kinds;
}

}  // namespace TeskLib::Testing
