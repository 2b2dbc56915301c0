// Calls every public operation of every widget while there is no window. Each must return, or throw the library's
// exception. A new operation belongs in the lists below.

#include "reliability/Reliability.h"
#include "reliability/WidgetTable.h"

#include <TeskLib/TeskLib.h>

namespace TeskLib::Testing {
namespace {

using Text = const std::wstring&;
using Data = const unsigned char*;

const Bytes& SamplePng()
{
    // Encoded once and kept for the life of the process, so the pointer that Sample takes from
    // data() stays valid after the call, even for a widget that holds on to it.
    static const Bytes png = Picture(16, 16, kRed).Png();
    return png;
}

/// An empty argument, or one that would do for a widget with a window and contents. Beside bytes, numbers are their
/// size.
template <typename T>
T& Sample(bool empty, bool besideData, T&& some = T())
{
    // The empty round hands out the value-initialized T: 0, false, a null pointer, an empty
    // string. By default some refers to a temporary that lives until the end of the full
    // expression, which here is the member call itself, so the returned reference must not be kept
    // beyond it. Being an lvalue, it fits parameters taken by value, by const reference or by
    // plain reference.
    if (empty)
        return some;
    if constexpr (std::is_same_v<T, Data>) {
        some = SamplePng().data();
    } else if constexpr (std::is_same_v<T, std::wstring>) {
        // The file is written on the first request, and its path then serves as the sample for
        // plain text too. A setter for a caption, a URL or a date is therefore given the path of a
        // PNG in the second round.
        static const std::wstring path = WriteTempFile(L"sample.png", SamplePng());
        some = path;
    } else if constexpr (std::is_same_v<T, std::list<std::wstring>> || std::is_same_v<T, std::vector<std::wstring>>) {
        some = {L"one", L"two"};
    } else if constexpr (std::is_same_v<T, ImageTypes>) {
        some = ImageTypes::Png;
    } else if constexpr (std::is_same_v<T, BitmapType>) {
        some = BitmapType::Color32;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        // The two enums above must come first, since this branch would give them the value 1. A
        // bool becomes true and a double 1.0 even beside bytes; an int there becomes the size of
        // the PNG. Types that no branch names, such as item pointers, std::function and
        // std::shared_ptr, keep their empty value in both rounds.
        some = static_cast<T>(besideData && std::is_same_v<T, int> ? SamplePng().size() : 1);
    }
    return some;
}

/// Called from a catch block.
void JudgeException(const std::type_info& object, const std::type_info& operation)
{
    try {
        // Rethrows the exception being handled so that one place can sort it by type. Outside a
        // catch block this would end the process through std::terminate. An exception that fits
        // none of the handlers travels on out of CallWithSamples.
        throw;
    } catch (const OrlaneUIException&) {
    } catch (const std::out_of_range&) {
        // std::out_of_range derives from std::exception, so its handler has to stand before the
        // general one. object is the class whose list is being run, not the widget's dynamic type:
        // the same exception from the BaseGUIObject list fails even for a TabView.
        EXPECT_TRUE(object == typeid(TabView)) << "Only SetTabText promises this exception, not " << operation.name();
    } catch (const std::exception& error) {
        // operation is the type of a member pointer, so the message shows a signature and not the
        // method's name; several methods of a class can share it.
        ADD_FAILURE() << operation.name() << " threw " << error.what();
    }
}

// Picks one member out of an overload set by its exact parameter types. &W::Update alone has no
// single type when Update is overloaded; passed to operator(), it lets the compiler deduce Result
// and Class from the candidate whose parameters equal Args. Exact means that Region does not match
// const Region&, and an empty Args picks the overload without parameters.
template <typename... Args>
struct OverloadTaking {
    template <typename Result, typename Class>
    auto operator()(Result (Class::*member)(Args...)) const
    {
        return member;
    }

    template <typename Result, typename Class>
    auto operator()(Result (Class::*member)(Args...) const) const
    {
        return member;
    }
};

// An object rather than a function, which lets the lists write Overload<int>(&W::DeleteItem) with
// the parameter types given and the rest deduced.
template <typename... Args>
constexpr OverloadTaking<Args...> Overload;

// Calls one member twice on the same object, each time in its own try block, so an exception in
// the first round does not skip the second. Args are the declared parameter types; std::decay_t
// strips reference and const so that Sample can build a value. The result is dropped.
template <typename... Args, typename W, typename Member>
void CallWithSamples(W& object, Member member)
{
    // A fold over an empty pack with || is false, so a method without parameters needs no special
    // case. It too is called twice, which tries a Clear on what it has already emptied.
    [[maybe_unused]] constexpr bool kTakesData = (std::is_same_v<Args, Data> || ...);
    // The order matters: the filled round works on whatever the empty round has left behind.
    for ([[maybe_unused]] const bool empty : {true, false}) {
        try {
            (object.*member)(Sample<std::decay_t<Args>>(empty, kTakesData)...);
        } catch (...) {
            JudgeException(typeid(W), typeid(Member));
        }
    }
}

// Class is deduced apart from W because naming an inherited method through W gives a pointer to a
// member of the base class. It still applies to a W object.
template <typename W, typename Result, typename Class, typename... Args>
void Call(W& object, Result (Class::*member)(Args...))
{
    CallWithSamples<Args...>(object, member);
}

template <typename W, typename Result, typename Class, typename... Args>
void Call(W& object, Result (Class::*member)(Args...) const)
{
    CallWithSamples<Args...>(object, member);
}

// Runs the operations in the order written, since a fold over the comma goes from left to right.
// They share one object, so each meets the state that the ones before it left. A method that gains
// an overload stops compiling in its list until it is wrapped in Overload.
template <typename W, typename... Members>
void CallEach(W& object, Members... members)
{
    (Call(object, members), ...);
}

// clang-format off
void CallAll(BaseGUIObject& object)
{
    using W = BaseGUIObject;
    // These run last for a widget, after the lists of its own classes. The pointers go through
    // BaseGUIObject, so a virtual method reaches the override and anything else the base version.
    // Of the six forms of ShowBalloonTipEx, two take bytes and pass their int the size of the PNG.
    CallEach(object,
        &W::Type, &W::GetName, &W::SetName, &W::Create, &W::IdealSize, &W::MinimumIdealSize, &W::MinimumSize,
        &W::MaximumSize, &W::SetMinimumSize, &W::SetMaximumSize, &W::GetSizePolicy, &W::SetSizePolicy, &W::Show,
        &W::IsVisible, &W::Enable, &W::IsEnabled, &W::MoveWindow, &W::MoveWindowUnscaled, &W::GetWindowRect,
        &W::GetWindowRectUnscaled, &W::GetClientRect, &W::ScreenToClient, &W::ClientToScreen, &W::GetFrarmeWidth,
        &W::GetLogicalPixelsX, &W::GetLogicalPixelsY, &W::GetWidthForText, Overload<const Region&>(&W::Update),
        Overload<>(&W::Update), Overload<const Region&>(&W::Repaint), Overload<>(&W::Repaint), &W::SetTimer,
        &W::KillTimer, &W::GetSkinManager, &W::SetSkinMode, &W::SetEventProcedure, &W::EventProcedure,
        &W::SetPreTranslateMessage, &W::PreTranslateMessage, &W::SetAcceptDrops, &W::IsAcceptDrops,
        &W::SetTrackMouseEvent, &W::InsertPromptsPopup, &W::ShowPromptsPopup, &W::InsertContextMenu,
        &W::RemoveContextMenu, &W::GetContextMenu, Overload<Text, Text, bool, bool>(&W::ShowBalloonTipEx),
        Overload<Text, Data, int, bool, bool>(&W::ShowBalloonTipEx),
        Overload<Text, BalloonTipIconType, bool, bool>(&W::ShowBalloonTipEx),
        Overload<Text, Text, Text, bool, bool>(&W::ShowBalloonTipEx),
        Overload<Text, Text, Data, int, bool, bool>(&W::ShowBalloonTipEx),
        Overload<Text, Text, BalloonTipIconType, bool, bool>(&W::ShowBalloonTipEx), &W::HideBalloonTipEx,
        &W::IsBalloonTipDisplayed, &W::GetParentWindow, &W::SetParentWindow, &W::GetTopLevelDlg, &W::SetTopLevelDlg,
        &W::GetPlatformWindow, &W::GetPlatformHandle, &W::GetBaseImpl);
}

void CallAll(Dialog& object)
{
    using W = Dialog;
    // Show, Enable, Update, Repaint and GetSkinManager stand in the BaseGUIObject list as well.
    // Named through Dialog, they resolve to what Dialog declares or inherits under those names, so
    // both routes are tried. LoadCustomCursor with bytes gets the PNG's size for all three of its
    // ints.
    CallEach(object,
        &W::CreateTabWindow, &W::CreateTabWindowEx, &W::Done, &W::FilterDone, &W::InitializeControls, &W::IsModalMode,
        &W::GetElementByName, &W::GetFocusedCtrlPtr, &W::SetFocusToCtrl, &W::SetDefaultButton, &W::SetToolTip,
        &W::Show, &W::ShowButKeepHiddenChildren, &W::Enable, Overload<const Region&>(&W::Update),
        Overload<>(&W::Update), Overload<const Region&>(&W::Repaint), Overload<>(&W::Repaint), &W::UpdateWindow,
        &W::SetWindowTitle, &W::SetBackgroundColor, &W::GetBackgroundColor, &W::GetSkinManager, &W::SetSkinManager,
        &W::SetCursorType, Overload<Text, int, int>(&W::LoadCustomCursor),
        Overload<Data, int, int, int, ImageTypes>(&W::LoadCustomCursor),
        Overload<Data, int, ImageTypes, bool>(&W::SetIcon), Overload<Text, bool>(&W::SetIcon), &W::SetUIPath,
        &W::SetStringTable, &W::GetStringTable, Overload<bool>(&W::SupportPerformanceTest),
        Overload<>(&W::SupportPerformanceTest), &W::GetWndPtr, &W::GetHandle, &W::GetImpl);
}

void CallAll(Button& object)
{
    using W = Button;
    CallEach(object,
        &W::SetText, &W::GetText, &W::SetChecked, &W::GetCheck,
        Overload<Data, int, ImageTypes, ScalePicture, int, bool>(&W::LoadPicture),
        Overload<Text, ScalePicture, int, bool>(&W::LoadPicture),
        Overload<Data, int, ImageTypes, ScalePicture, int, bool>(&W::LoadPictureDisabled),
        Overload<Text, ScalePicture, int, bool>(&W::LoadPictureDisabled), &W::GeneratePictureDisabled, &W::SetStyle,
        &W::UseTextAndIcon, &W::GetStyle, Overload<int>(&W::SetTextColor),
        Overload<RGBColor, RGBColor>(&W::SetTextColor), Overload<unsigned, bool>(&W::SetBackgroundColor),
        Overload<RGBColor, RGBColor, RGBColor, RGBColor, RGBColor>(&W::SetBackgroundColor), &W::SetBorderColor,
        &W::Use3dStyle, &W::SetRoundedButtonCornerRadius, &W::GetRoundedButtonCornerRadius, &W::DisableFocusRect,
        &W::IsDisableFocusRect, &W::SetFont, &W::GetFont, &W::InsertMenuBar, &W::RemoveMenuBar);
}

void CallAll(ButtonBox& object)
{
    using W = ButtonBox;
    CallEach(object,
        &W::SetOrientation, &W::GetButton);
}

void CallAll(CheckBox& object)
{
    using W = CheckBox;
    CallEach(object,
        &W::SetText, &W::GetText, &W::SetCheck, &W::GetCheck, &W::SetTristate, Overload<RGBColor>(&W::SetTextColor),
        Overload<SkinManagerColor>(&W::SetTextColor), &W::SetBtnBorderColor, &W::SetBtnBackgroundColor,
        &W::SetBtnCheckmarkColor, &W::SetBorderRadius, &W::SetMinimumHeight, &W::SetWrap);
}

void CallAll(ChildDialog& object)
{
    using W = ChildDialog;
    CallEach(object,
        &W::SetVisible, &W::SetBackgroundColor, &W::BackgroundColor, &W::SetLayout);
}

void CallAll(ComboBox& object)
{
    using W = ComboBox;
    // Clear stands before the methods that read and change items, so those run on a list that has
    // just been emptied. In the forms of AddPicture and AddButton that take bytes, the int in
    // front of the bytes gets their size too, while the forms with a path get 1.
    CallEach(object,
        &W::AddItem, &W::AddSeparator, &W::InsertItem, &W::InsertSeparator, &W::DeleteString, &W::Clear, &W::Count,
        &W::GetItemText, &W::FindString, &W::SetCurSel, &W::GetCurSel, &W::CurrentText, &W::SetCurrentText,
        &W::GetItemData, &W::SetItemData, &W::RemoveItemData, &W::DisableItem, &W::IsItemDisabled, &W::SetItemFont,
        &W::GetItemFont, &W::SetFont,
        Overload<int, Data, int, ImageTypes, ScalePicture, Size, BitmapType>(&W::AddPicture),
        Overload<int, Text, ScalePicture, Size, BitmapType>(&W::AddPicture),
        Overload<int, Data, int, ImageTypes>(&W::AddButton), Overload<int, Text>(&W::AddButton), &W::SetEditable,
        &W::EnableEditListMode, &W::SetAddToListOnEnterKey, &W::OnlyNumbers, &W::SetAutoComplete, &W::IsAutoComplete,
        &W::SetEditSel, &W::SelectionStart, &W::SelectionLength, &W::SetCaretPosition, &W::GetCaretPosition,
        &W::ShowBalloonTip, &W::HideBalloonTip, &W::SetMaxVisibleItems, &W::GetMaxVisibleItems, &W::AdjustItemWidth,
        &W::ShowDropDown, &W::GetDroppedState, &W::SetTextColor, &W::SetSeparatorColor, &W::SetSelectedItemTextColor,
        &W::SetSelectedItemBgColor, &W::SetBackgroundColor, &W::SetDropDownButtonBackgroundColor,
        &W::ResetDropDownButtonBackgroundColor, &W::SetBorderRadius, &W::GetWndPtr);
}

void CallAll(ComboBoxFS& object)
{
    using W = ComboBoxFS;
    CallEach(object,
        &W::InitComboBoxFS, Overload<Text, W::ItemType, int, std::wstring, std::wstring>(&W::AddSearchFolderItem),
        Overload<Text, const W::FSData&>(&W::AddSearchFolderItem), &W::InsertSearchFolderItem, &W::Count,
        &W::GetCurSearchFolderItem, &W::GetSearchFolderItem, &W::SetCurSel, &W::UpdateCustomColors,
        &W::AutoUpdateComboboxViewWidth);
}

void CallAll(ContextMenu& object)
{
    using W = ContextMenu;
    // CallAllOfWidget does not lead here: the tests pass a ContextMenu directly. The callbacks are
    // empty std::function objects in both rounds, so an operation may store one but not call it
    // unchecked, as the std::bad_function_call would be reported as a failure.
    CallEach(object,
        &W::Create, Overload<int, int>(&W::Show), Overload<bool>(&W::Show),
        Overload<Text, const std::function<void(int)>&, int>(&W::AddItem),
        Overload<Text, const std::function<void()>&, int>(&W::AddItem),
        Overload<int, Text, const std::function<void(int)>&, int>(&W::InsertItem),
        Overload<int, Text, const std::function<void()>&, int>(&W::InsertItem), &W::AddSeparator, &W::InsertSeparator,
        &W::AddSubmenu, &W::InsertSubmenu, &W::RemoveItem, &W::EnableItem, &W::CheckItem, &W::IsCheckedItem,
        &W::GetItemFlags, &W::IsEnabledItem, &W::Count, &W::GetMenuItemIndex, &W::GetMenuItemID,
        &W::ItemsDisabledIfReadOnly, &W::ItemsDisabledIfEmptyClipBoard, &W::ItemsCheckable, &W::ItemsChecked,
        Overload<int, Data, int, ImageTypes, int, BitmapType, bool>(&W::AddPictureToItem),
        Overload<int, Text, bool, int, BitmapType>(&W::AddPictureToItem), &W::SetItemToolTip, &W::SetToolTipMaxWidth,
        &W::GetSkinManager, &W::GetImpl);
}

void CallAll(DateEdit& object)
{
    using W = DateEdit;
    // SetDateTime with text gets an empty string and then the path of the sample file. Neither is
    // a date, so it has to cope with both by returning or with the library's exception.
    CallEach(object,
        Overload<const ZqDateTime&>(&W::SetDateTime), Overload<Text>(&W::SetDateTime), &W::GetDateTime,
        &W::GetDateTimeString, &W::SetMode, &W::GetMode, Overload<Data, int, ImageTypes>(&W::LoadPicture),
        Overload<Text>(&W::LoadPicture), &W::GetWndPtr);
}

void CallAll(DoubleSpinEdit& object)
{
    using W = DoubleSpinEdit;
    // SetRange with doubles ends at 1.0 to 1.0, a range without width. SetValue then comes with
    // 0.0, below it, and with 1.0, its one value; SetStep starts with a step of 0.0.
    CallEach(object,
        Overload<double, double>(&W::SetRange), &W::GetValue, Overload<double>(&W::SetValue),
        Overload<double>(&W::SetStep), &W::SetPrecision, &W::SetDecimalChar, &W::SupportPicaPoints,
        Overload<PicaPoint, PicaPoint>(&W::SetRange), &W::GetPicaPointValue, Overload<PicaPoint>(&W::SetValue),
        Overload<PicaPoint>(&W::SetStep), &W::SetSuffix, &W::GetSuffix, &W::SetBalloonNaNtext,
        &W::LastValidValueCorrection, &W::SetBorderRadius);
}

void CallAll(DrawElement& object)
{
    using W = DrawElement;
    CallEach(object,
        &W::GetImage, &W::ResetImage, &W::DrawImage, &W::SetBorder, &W::IsSetBorder, &W::SetLineColor,
        &W::GetLineColor, &W::UpdateLinesColor);
}

void CallAll(Edit& object)
{
    using W = Edit;
    // OnlyNumbers with doubles is called with false, 0.0 and 0.0, then with true, 1.0 and 1.0; the
    // popups are null in both rounds. ExtendedButtonSetImage takes its two strings by value, so
    // its Overload names std::wstring and not Text, which would match nothing.
    CallEach(object,
        &W::SetText, &W::GetText, &W::GetTextRaw, &W::SetSuffix, &W::SetPlaceHolderText, &W::SetTextAlign,
        &W::SetLimitText, &W::SetReadOnly, &W::IsReadOnly, &W::SetPasswordMode, &W::GetPasswordMode, &W::SetFrameMode,
        &W::GetFrameMode, &W::SetFocus, &W::SetCursorPosition, &W::GetCursorPosition, &W::SetSelection,
        &W::SetSelectAll, &W::SelectionStart, &W::SelectionLength,
        Overload<bool, double, double, std::shared_ptr<PromptsPopup>, std::shared_ptr<PromptsPopup>, int>(&W::OnlyNumbers),
        Overload<bool, double, double, std::shared_ptr<PromptsPopup>, int>(&W::OnlyNumbers),
        Overload<bool, int, int, std::shared_ptr<PromptsPopup>, std::shared_ptr<PromptsPopup>>(&W::OnlyNumbers),
        &W::IsSetOnlyNumbers, &W::SetAutoComplete, &W::EnableAutoComplete, &W::InsertContextMenu,
        &W::RemoveContextMenu, &W::GetContextMenu, &W::ShowBalloonTip, &W::HideBalloonTip, &W::EnableExtendedButton,
        Overload<std::wstring, std::wstring>(&W::ExtendedButtonSetImage),
        Overload<Data, int, ImageTypes, bool>(&W::ExtendedButtonSetImage), &W::SetBorderRadius,
        Overload<RGBColor, RGBColor, RGBColor, RGBColor>(&W::SetBorderColor),
        Overload<SkinManagerColor>(&W::SetBorderColor), &W::SetPlaceHolderTextColor, &W::SetBackgroundColor,
        &W::GetBackgroundColor, &W::SetTextColor, &W::GetTextColor, &W::GetWndPtr);
}

void CallAll(GroupBox& object)
{
    using W = GroupBox;
    CallEach(object,
        &W::SetText, &W::GetText, &W::SetColors);
}

void CallAll(HyperLinkElement& object)
{
    using W = HyperLinkElement;
    CallEach(object,
        &W::SetURL, &W::GetURL, &W::SetText, &W::GetText, &W::SetbDefaultClickProcess, &W::SetColors,
        &W::GetLinkColor, &W::GetVisitedColor, &W::GetHoverColor, &W::SetVisited, &W::GetVisited, &W::SetUnderline,
        &W::GetUnderline);
}

void CallAll(Label& object)
{
    using W = Label;
    // PlayGif and StopGif come after LoadPicture, whose last sample is a PNG, so they are tried on
    // a label that was given no GIF.
    CallEach(object,
        Overload<Text, bool>(&W::SetText), Overload<Text, Text, Text, Text>(&W::SetText), &W::GetText,
        &W::HasHyperlink, &W::SetHyperlinkColors, &W::SetbDefaultClickProcess, &W::SetToolTip, &W::GetToolTip,
        &W::SetFont, &W::GetFont, &W::SetTextAlign, &W::GetTextAlign, &W::SetVCenter, &W::GetVCenter,
        &W::SetBackgroundColor, &W::GetBackgroundColor, &W::SetTextColor, &W::GetTextColor,
        Overload<Data, int, ImageTypes, ScalePicture, int>(&W::LoadPicture),
        Overload<Text, ScalePicture, int>(&W::LoadPicture), &W::PlayGif, &W::StopGif, &W::DrawTxt, &W::SetBorder,
        &W::SetWordWrap, &W::TruncateTextToEllipses, &W::SetLineSpacing, &W::GetWndPtr);
}

void CallAll(Line& object)
{
    using W = Line;
    CallEach(object,
        &W::SetLineColor, &W::GetWndPtr);
}

void CallAll(ListBox& object)
{
    using W = ListBox;
    // DeleteItem has one form for a number and one for a ListBoxTreeItem*. Sample has no branch
    // for that pointer, so the second form gets null in both rounds. Where bytes are passed, each
    // int in the call is their size: AddPictureEx with bytes gets it four times.
    CallEach(object,
        &W::AddItem, &W::AddItemEx, &W::AddRow, &W::InsertItem, &W::InsertItemEx, &W::InsertRow,
        Overload<int>(&W::DeleteItem), Overload<ListBoxTreeItem*>(&W::DeleteItem), &W::DeleteItems,
        &W::DeleteSelItems, &W::Clear, &W::Count, &W::EnsureVisible, &W::HitTest, &W::GetItem, &W::GetItemEx,
        Overload<int, int, Text>(&W::SetItemText), Overload<int, Text>(&W::SetItemText), &W::SetItemTextEx,
        &W::GetItemIndex, &W::FindString, &W::GetItemData, &W::GetItemDataEx, &W::SetItemData, &W::SetItemDataEx,
        &W::RemoveItemData, &W::SetSel, &W::ClearSel, &W::SelectedItems, &W::SelectedItemsIndexes,
        &W::IsSingleSelection, &W::SetSingleSelection, &W::SelectItemOnSetFocus, &W::SetAutomaticSearch,
        &W::SetCheckMode, &W::GetCheckMode, &W::SetCheck, &W::GetCheck, &W::CheckedItems, &W::CheckedItemsIndexes,
        &W::SetColumnsCount, &W::GetColumnsCount, &W::SetColumnName, &W::EnableColumnNames, &W::SetColumnWidth,
        &W::GetColumnsWidth, &W::ResizeColumnToContent, &W::IsSetResizeColumnToContent,
        Overload<int, Data, int, ImageTypes, int, BitmapType>(&W::AddPictureToHeader),
        Overload<int, Text, int, BitmapType>(&W::AddPictureToHeader), &W::SetHeaderPictureAlign,
        &W::GetHeaderPictureAlign, &W::SetHeaderTooltip,
        Overload<int, int, Data, int, ImageTypes, int, BitmapType>(&W::AddPictureEx),
        Overload<int, int, Text, int, BitmapType>(&W::AddPictureEx),
        Overload<int, Data, int, ImageTypes, int, BitmapType>(&W::AddPicture),
        Overload<int, Text, int, BitmapType>(&W::AddPicture), &W::AddPictureSysIcon, &W::AddPictureSysIconEx,
        Overload<Data, int, ImageTypes>(&W::AddRowButton), Overload<Text>(&W::AddRowButton), &W::AddRootItem,
        &W::InsertRootItem, &W::AddSubitem, &W::InsertSubitem, &W::GetTreeItem, &W::GetTreeItemIndex,
        &W::GetRootItems, &W::GetChildItems, &W::GetParentItem, &W::GetItemTexts, &W::GetItemDatas,
        &W::GetItemImageIndexes, &W::SetExpanded, &W::DisableChildItem, &W::IsDisabledChildItem, &W::IsSortingEnabled,
        &W::SortingEnable, Overload<int, W::SortMode, bool>(&W::SortColumn), Overload<int, bool>(&W::SortColumn),
        &W::SetColumnSortFunc, &W::DisableSortingForRow, &W::SetEditItems, &W::IsSetEditItems, &W::SetItemEditMode,
        &W::SetColumnEditMode, &W::EnableRowsDragAndDrop, &W::IsEnableRowsDragAndDrop, &W::SetBackgroundColor,
        &W::GetBackgroundColor, &W::SetTextColor, &W::GetTextColor, &W::SetItemTextColor, &W::SetShowGridlines,
        &W::UnderlineItems, &W::ShowSelection, &W::SetItemsHeight, &W::EnableWordWrapText, &W::IsEnableWordWrapText,
        &W::EnableItemsAutoTooltip);
}

void CallAll(MultiLineEdit& object)
{
    using W = MultiLineEdit;
    CallEach(object,
        &W::SetText, &W::GetText, &W::SetStyle, &W::SetScrollBarPolicy, &W::GetSel, &W::SetSel, &W::SetAdaptiveHeight,
        &W::SetLimitText);
}

void CallAll(ProgressBar& object)
{
    using W = ProgressBar;
    CallEach(object,
        &W::SetRange, &W::GetMinimum, &W::GetMaximum, &W::SetValue, &W::GetValue);
}

void CallAll(PromptsPopup& object)
{
    using W = PromptsPopup;
    CallEach(object,
        &W::Create, &W::Show, &W::IsDisplayed, Overload<BalloonTipIconType>(&W::SetTitleIcon), &W::SetTitle,
        Overload<Text>(&W::SetTitleIcon), Overload<Data, int>(&W::SetTitleIcon));
}

void CallAll(RadioButton& object)
{
    using W = RadioButton;
    CallEach(object,
        &W::SetText, &W::GetText, &W::SetGroupInfo, &W::GetGroupInfo, &W::SetCheck, &W::Checked,
        Overload<Data, int, ImageTypes, ScalePicture, int>(&W::LoadPicture),
        Overload<Text, ScalePicture, int>(&W::LoadPicture));
}

void CallAll(RichEdit& object)
{
    using W = RichEdit;
    CallEach(object,
        &W::SetText, &W::GetText, &W::SetStyle, &W::GetSel, &W::SetSel, &W::GetSelectionCharFormat,
        &W::SetSelectionCharFormat, &W::acceptRichText, &W::setAcceptRichText);
}

void CallAll(ScrollBar& object)
{
    using W = ScrollBar;
    CallEach(object,
        &W::SetPageSize, &W::SetLineSize, &W::SetRange, &W::SetValue, &W::GetValue, &W::SetBackgroundColor,
        &W::GetBackgroundColor);
}

void CallAll(Slider& object)
{
    using W = Slider;
    CallEach(object,
        &W::SetPageSize, &W::SetLineSize, &W::SetRange, &W::SetValue, &W::GetValue);
}

void CallAll(SpinEdit& object)
{
    using W = SpinEdit;
    CallEach(object,
        &W::SetRange, &W::GetValue, &W::SetValue, &W::SetStep, &W::SetSuffix, &W::GetSuffix, &W::SetBalloonNaNtext,
        &W::LastValidValueCorrection, &W::SetBorderRadius);
}

void CallAll(Splitter& object)
{
    using W = Splitter;
    CallEach(object,
        &W::AddView, &W::GetViews, &W::SetSizes, &W::SetHandleWidth, &W::DynamicResizing, &W::SetDynamicResizing);
}

void CallAll(StackedDialog& object)
{
    using W = StackedDialog;
    CallEach(object,
        &W::SetCurrentIndex, &W::GetCurrentIndex, &W::GetPage, &W::AddChildDialog, &W::InsertChildDialog,
        &W::EnablePage);
}

void CallAll(TabView& object)
{
    using W = TabView;
    // The exemption for std::out_of_range in JudgeException goes by class, so it covers this whole
    // list and not just SetTabText.
    CallEach(object,
        &W::SetCurrentIndex, &W::GetCurrentIndex, &W::GetItemCount, &W::SetTabText, &W::GetTabText, &W::EnablePage,
        &W::ActivateNextTab, &W::ActivatePreviousTab);
}

void CallAll(ToolBar& object)
{
    using W = ToolBar;
    // The forms with bytes give the PNG's size to each int. For SetIcon that includes the int in
    // front of the bytes, while the forms with a path get 1 throughout. The callbacks of AddItem
    // are empty in both rounds.
    CallEach(object,
        Overload<Data, int, ImageTypes, Text, const std::function<void()>&, W::ScaleFlag, int>(&W::AddItem),
        Overload<Text, Text, const std::function<void()>&, W::ScaleFlag, int>(&W::AddItem),
        Overload<int, Data, int, ImageTypes, W::ScaleFlag, int>(&W::SetIcon),
        Overload<int, Text, W::ScaleFlag, int>(&W::SetIcon), &W::RemoveItem, &W::EnableItem, &W::IsEnabledItem,
        &W::Count, &W::SetItemWidth, &W::SetItemText, &W::GetItemText, &W::GetItemRect, &W::SetItemToolTip,
        &W::GetItemToolTip, &W::SetBackgroundColor, &W::GetBackgroundColor, &W::SetStyle);
}

void CallAll(TreeView& object)
{
    using W = TreeView;
    // Many names exist twice, for a _TREEITEM* and for a VirtTreeItem*, and Overload tells them
    // apart. Both pointers are null in both rounds, so a method that takes one has to cope with no
    // item at all. SetVirtualMode stands before the VirtTreeItem methods, which therefore run
    // after it has been called.
    CallEach(object,
        &W::SetHeaderLabel, &W::SetHeaderVisible, &W::IsHeaderVisible, &W::AddItem, &W::AddItems, &W::InsertItem,
        &W::InsertItems, &W::AddSubItem, &W::AddSubItems, &W::RemoveItem, &W::RemoveAllItems, &W::SetSingleRoot,
        &W::IsSingleRoot, &W::SetUpdatesEnabled, &W::Count, Overload<_TREEITEM*, bool>(&W::ChildCount),
        &W::ItemHasChildren, &W::GetRootItem, Overload<_TREEITEM*>(&W::GetParentItem), &W::GetFirstChild,
        &W::NextSibling, &W::PrevSibling, &W::GetTopLevelItem, &W::VisibleTopLevelItem,
        Overload<_TREEITEM*, bool>(&W::SetExpanded), Overload<_TREEITEM*>(&W::IsExpanded), &W::HitTest,
        &W::GetItemRect, Overload<_TREEITEM*>(&W::GetItemText), &W::GetItemTextRaw,
        Overload<_TREEITEM*, Text>(&W::SetItemText), Overload<_TREEITEM*>(&W::GetItemData),
        Overload<_TREEITEM*, any>(&W::SetItemData), &W::RemoveItemData,
        Overload<_TREEITEM*, Text>(&W::SetItemTooltip), &W::GetItemToolTip, &W::SetItemToolTipMaxWidth,
        &W::DisableAutomaticTooltips, &W::CurrentItem, &W::SetCurrentItem, &W::SelectItem, &W::IsSelectedItem,
        &W::SelectedItems, &W::SetMultiSelection, &W::IsSetMultiSelection, &W::SetCheckMode, &W::GetCheckMode,
        Overload<_TREEITEM*, bool>(&W::SetCheck), Overload<_TREEITEM*>(&W::GetCheck), &W::CheckedItems,
        &W::EnableEditItems, &W::IsEnabledEditItems, &W::EditLabel, &W::EndEditLabel, &W::DisableEditLabel,
        &W::IsDisabledEditLabel, &W::EnableRowsDragAndDrop, &W::IsEnableRowsDragAndDrop, &W::SetDragAndDropCanMove,
        Overload<const W::SortFunction&>(&W::SetSortFunc), &W::SortChildren,
        Overload<_TREEITEM*, Data, int, ImageTypes, int, BitmapType>(&W::AddPicture),
        Overload<_TREEITEM*, Text, int, BitmapType>(&W::AddPicture), Overload<_TREEITEM*, int>(&W::SetPicture),
        Overload<_TREEITEM*>(&W::GetItemPicturePath), &W::SetStyle, &W::SetFont, &W::GetFont, &W::SetItemFont,
        &W::GetItemFont, &W::SetItemBold, &W::IsItemBold, &W::SetBackgroundColor, &W::SetTextColor, &W::GetTextColor,
        &W::SetItemTextColor, &W::GetItemTextColor, &W::SetSelectionColors, &W::SetItemHeight, &W::GetItemHeight,
        &W::EnableWordWrapText, &W::IsEnabledWordWrapText, &W::SetVirtualMode, &W::IsVirtualModeEnabled,
        Overload<const std::function<bool(VirtTreeItem*, VirtTreeItem*)>&>(&W::SetSortFunc), &W::AddVirtualTreeItem,
        &W::RemoveAllVirtualItems, &W::UpdateVirtualView, &W::RootItem, Overload<VirtTreeItem*>(&W::GetParentItem),
        &W::GetChildItem, Overload<VirtTreeItem*>(&W::ChildCount), &W::GetLevel, &W::CurrentVirtualItem,
        &W::SetCurrentVirtualItem, &W::SortVirtChildren, Overload<VirtTreeItem*, bool>(&W::SetExpanded),
        Overload<VirtTreeItem*>(&W::IsExpanded), Overload<VirtTreeItem*>(&W::GetItemText),
        Overload<VirtTreeItem*, Text>(&W::SetItemText), &W::SetBoldTextPosition,
        Overload<VirtTreeItem*>(&W::GetItemData), Overload<VirtTreeItem*, any>(&W::SetItemData),
        Overload<VirtTreeItem*, Text>(&W::SetItemTooltip), &W::EnableVirtualItemCheckboxes,
        Overload<VirtTreeItem*, bool, bool>(&W::SetCheck), Overload<VirtTreeItem*>(&W::GetCheck),
        &W::SetCheckAllVirtualItems, &W::IsCheckedAllVirtualItems,
        Overload<VirtTreeItem*, Data, int, ImageTypes, int, BitmapType>(&W::AddPicture),
        Overload<VirtTreeItem*, Text, int, BitmapType>(&W::AddPicture), Overload<VirtTreeItem*, int>(&W::SetPicture),
        Overload<VirtTreeItem*>(&W::GetItemPicturePath));
}
// clang-format on

template <typename... W>
void CallAllAsAnyOf(BaseGUIObject& widget)
{
    ((dynamic_cast<W*>(&widget) ? CallAll(dynamic_cast<W&>(widget)) : void()), ...);
}

void CallAllOfWidget(BaseGUIObject& widget)
{
    // Each type is tried with dynamic_cast, so a widget runs the list of every class here that it
    // is or derives from, in this order. The cast to a reference happens only after the pointer
    // cast has succeeded and therefore cannot throw. A new widget class needs both its CallAll and
    // an entry here; without the entry its own list is not run from this function.
    CallAllAsAnyOf<Dialog, Button, ButtonBox, CheckBox, ChildDialog, ComboBox, ComboBoxFS, DateEdit, DoubleSpinEdit,
                   DrawElement, Edit, GroupBox, HyperLinkElement, Label, Line, ListBox, MultiLineEdit, ProgressBar,
                   RadioButton, RichEdit, ScrollBar, Slider, SpinEdit, Splitter, StackedDialog, TabView, ToolBar,
                   TreeView>(widget);
    // The static type picks the overload, so this is the BaseGUIObject list, also for a widget
    // that matches no class above.
    CallAll(widget);
}

/// One set-up of each class.
std::vector<WidgetKind> Classes()
{
    std::vector<WidgetKind> kinds = WidgetKinds();
    std::set<BaseGUIObject::GuiType> seen;
    // insert gives false in second for a type already seen, so the first kind of each GuiType
    // stays and later ones go. seen is captured by reference because the algorithm may copy the
    // predicate. make builds a widget just to ask for its Type.
    std::erase_if(kinds, [&](const WidgetKind& kind) { return !seen.insert(kind.make()->Type()).second; });
    return kinds;
}

class EveryOperationTest : public DialogTest {
protected:
    // Returns a widget that has had a window and contents. A kind with a UI class is found in the
    // opened dialog; one without is made in code and created on the handle of a dialog that holds
    // a bare label. The caller's shared_ptr keeps the widget alive once the dialog is gone.
    std::shared_ptr<BaseGUIObject> OpenAndFill(const WidgetKind& kind)
    {
        Announce(kind.name);
        const bool fromFile = !kind.uiClass.empty();
        Open(Ui::Widget(fromFile ? kind.uiClass : "QLabel", "widget", kind.uiBody));
        auto widget = fromFile ? TheDialog().Find(L"widget") : kind.make();
        // Create runs only for a widget made in code, since || stops at a true fromFile.
        EXPECT_TRUE(fromFile || widget->Create(TheDialog().GetHandle()));
        HostCalls calls([](const std::string&) {});
        kind.fill(*widget, calls);
        return widget;
    }
};

TEST_F(EveryOperationTest, BeforeThereIsAWindow)
{
    for (const WidgetKind& kind : Classes()) {
        Announce(kind.name);
        // Two starting points without a window are tried: a widget built on its own, and below one
        // that belongs to a dialog not yet opened.
        CallAllOfWidget(*kind.make());
        if (kind.uiClass.empty())
            continue;
        TestDialog dialog(Ui::Widget(kind.uiClass, "widget", kind.uiBody));
        CallAllOfWidget(*dialog.Find(L"widget"));
        // What the calls have left must do for a window.
        dialog.Open();
    }
    CallAllOfWidget(*std::make_unique<ScrollArea>());
    CallAllOfWidget(*std::make_unique<Dialog>());
    CallAllOfWidget(Load(Ui::Widget("QLabel", "label")));
    CallAll(*std::make_unique<ContextMenu>());
    CallAll(*std::make_unique<PromptsPopup>());
    // A stray write may do no visible harm when it happens, so the heaps are checked once the
    // calls are done.
    EXPECT_TRUE(HeapsAreIntact());
}

TEST_F(EveryOperationTest, AfterTheDialogHasBeenDestroyed)
{
    for (const WidgetKind& kind : Classes()) {
        // This shared_ptr is what keeps the widget while DestroyDialogs takes its dialog away.
        // From then on the widget must not follow a pointer back to that dialog.
        const auto widget = OpenAndFill(kind);
        DestroyDialogs();
        CallAllOfWidget(*widget);
    }
    EXPECT_TRUE(HeapsAreIntact());
}

TEST_F(EveryOperationTest, AfterTheWindowHasGone)
{
    for (const WidgetKind& kind : Classes()) {
        const auto widget = OpenAndFill(kind);
        // Ends the window but leaves the dialog object, so the widget can still reach its dialog
        // and finds no window there.
        TheDialog().Done(Dialog::DoneState::OK);
        CallAllOfWidget(*widget);
    }
    Open(Ui::Widget("QLabel", "label")).Done(Dialog::DoneState::OK);
    CallAllOfWidget(TheDialog());

    // Declared outside the block so that both outlive host. The host window goes at the closing
    // brace, and the menu and the popup that were created on it are then called without it.
    ContextMenu menu;
    PromptsPopup prompt;
    {
        const HostWindow host;
        ASSERT_TRUE(menu.Create(host));
        menu.AddItem(L"Item", std::function<void()>());
        ASSERT_TRUE(prompt.Create(host, L"Text", 200, 0, false));
        prompt.Show(true);
    }
    CallAll(menu);
    CallAll(prompt);
    EXPECT_TRUE(HeapsAreIntact());
}

}  // namespace
}  // namespace TeskLib::Testing
