// Calls every public operation of every widget while there is no window. Each must return, or throw the library's
// exception. A new operation belongs in the lists below.

#include "reliability/Reliability.h"
#include "reliability/WidgetTable.h"

#include <TeskLib/TeskLib.h>

namespace TeskLib::Testing {
namespace {

using Text = const std::wstring&;
using Data = const unsigned char*;

/// Makes up the arguments of one call: empty ones, or ones that would do for a widget with a window and contents.
class Samples {
public:
    explicit Samples(bool empty) : empty_(empty) {}

    template <typename T>
    T Next()
    {
        static const Bytes png = Picture(16, 16, kRed).Png();
        static const std::wstring path = WriteTempFile(L"sample.png", png);
        const bool followsData = std::exchange(followsData_, std::is_same_v<T, Data>);
        if (empty_)
            return T();
        if constexpr (std::is_same_v<T, Data>)
            return png.data();
        else if constexpr (std::is_same_v<T, std::wstring>)
            return path;
        else if constexpr (std::is_same_v<T, std::list<std::wstring>> || std::is_same_v<T, std::vector<std::wstring>>)
            return {L"one", L"two"};
        else if constexpr (std::is_same_v<T, ImageTypes>)
            return ImageTypes::Png;
        else if constexpr (std::is_same_v<T, BitmapType>)
            return BitmapType::Color32;
        else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
            return static_cast<T>(followsData ? png.size() : 1);
        else
            return T();
    }

private:
    bool empty_;
    bool followsData_ = false;
};

/// Each takes an object of the class that it is listed for.
using Operations = std::vector<std::function<void(void* object, Samples&)>>;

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

template <typename... Args>
constexpr OverloadTaking<Args...> Overload;

template <typename W, typename... Args, typename Member>
Operations::value_type BindTaking(Member member)
{
    return [member](void* object, [[maybe_unused]] Samples& samples) {
        std::tuple<std::decay_t<Args>...> arguments{samples.Next<std::decay_t<Args>>()...};
        std::apply([&](auto&... each) { (static_cast<W*>(object)->*member)(each...); }, arguments);
    };
}

template <typename W, typename Result, typename Class, typename... Args>
Operations::value_type Bind(Result (Class::*member)(Args...))
{
    return BindTaking<W, Args...>(member);
}

template <typename W, typename Result, typename Class, typename... Args>
Operations::value_type Bind(Result (Class::*member)(Args...) const)
{
    return BindTaking<W, Args...>(member);
}

template <typename W, typename... Members>
Operations List(Members... members)
{
    return {Bind<W>(members)...};
}

// clang-format off
Operations OperationsOf(const BaseGUIObject*)
{
    using W = BaseGUIObject;
    return List<W>(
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

Operations OperationsOf(const Dialog*)
{
    using W = Dialog;
    return List<W>(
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

Operations OperationsOf(const Button*)
{
    using W = Button;
    return List<W>(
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

Operations OperationsOf(const ButtonBox*)
{
    using W = ButtonBox;
    return List<W>(
        &W::SetOrientation, &W::GetButton);
}

Operations OperationsOf(const CheckBox*)
{
    using W = CheckBox;
    return List<W>(
        &W::SetText, &W::GetText, &W::SetCheck, &W::GetCheck, &W::SetTristate, Overload<RGBColor>(&W::SetTextColor),
        Overload<SkinManagerColor>(&W::SetTextColor), &W::SetBtnBorderColor, &W::SetBtnBackgroundColor,
        &W::SetBtnCheckmarkColor, &W::SetBorderRadius, &W::SetMinimumHeight, &W::SetWrap);
}

Operations OperationsOf(const ChildDialog*)
{
    using W = ChildDialog;
    return List<W>(
        &W::SetVisible, &W::SetBackgroundColor, &W::BackgroundColor, &W::SetLayout);
}

Operations OperationsOf(const ComboBox*)
{
    using W = ComboBox;
    return List<W>(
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

Operations OperationsOf(const ComboBoxFS*)
{
    using W = ComboBoxFS;
    return List<W>(
        &W::InitComboBoxFS, Overload<Text, W::ItemType, int, std::wstring, std::wstring>(&W::AddSearchFolderItem),
        Overload<Text, const W::FSData&>(&W::AddSearchFolderItem), &W::InsertSearchFolderItem, &W::Count,
        &W::GetCurSearchFolderItem, &W::GetSearchFolderItem, &W::SetCurSel, &W::UpdateCustomColors,
        &W::AutoUpdateComboboxViewWidth);
}

Operations OperationsOf(const ContextMenu*)
{
    using W = ContextMenu;
    return List<W>(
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

Operations OperationsOf(const DateEdit*)
{
    using W = DateEdit;
    return List<W>(
        Overload<const ZqDateTime&>(&W::SetDateTime), Overload<Text>(&W::SetDateTime), &W::GetDateTime,
        &W::GetDateTimeString, &W::SetMode, &W::GetMode, Overload<Data, int, ImageTypes>(&W::LoadPicture),
        Overload<Text>(&W::LoadPicture), &W::GetWndPtr);
}

Operations OperationsOf(const DoubleSpinEdit*)
{
    using W = DoubleSpinEdit;
    return List<W>(
        Overload<double, double>(&W::SetRange), &W::GetValue, Overload<double>(&W::SetValue),
        Overload<double>(&W::SetStep), &W::SetPrecision, &W::SetDecimalChar, &W::SupportPicaPoints,
        Overload<PicaPoint, PicaPoint>(&W::SetRange), &W::GetPicaPointValue, Overload<PicaPoint>(&W::SetValue),
        Overload<PicaPoint>(&W::SetStep), &W::SetSuffix, &W::GetSuffix, &W::SetBalloonNaNtext,
        &W::LastValidValueCorrection, &W::SetBorderRadius);
}

Operations OperationsOf(const DrawElement*)
{
    using W = DrawElement;
    return List<W>(
        &W::GetImage, &W::ResetImage, &W::DrawImage, &W::SetBorder, &W::IsSetBorder, &W::SetLineColor,
        &W::GetLineColor, &W::UpdateLinesColor);
}

Operations OperationsOf(const Edit*)
{
    using W = Edit;
    return List<W>(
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

Operations OperationsOf(const GroupBox*)
{
    using W = GroupBox;
    return List<W>(
        &W::SetText, &W::GetText, &W::SetColors);
}

Operations OperationsOf(const HyperLinkElement*)
{
    using W = HyperLinkElement;
    return List<W>(
        &W::SetURL, &W::GetURL, &W::SetText, &W::GetText, &W::SetbDefaultClickProcess, &W::SetColors,
        &W::GetLinkColor, &W::GetVisitedColor, &W::GetHoverColor, &W::SetVisited, &W::GetVisited, &W::SetUnderline,
        &W::GetUnderline);
}

Operations OperationsOf(const Label*)
{
    using W = Label;
    return List<W>(
        Overload<Text, bool>(&W::SetText), Overload<Text, Text, Text, Text>(&W::SetText), &W::GetText,
        &W::HasHyperlink, &W::SetHyperlinkColors, &W::SetbDefaultClickProcess, &W::SetToolTip, &W::GetToolTip,
        &W::SetFont, &W::GetFont, &W::SetTextAlign, &W::GetTextAlign, &W::SetVCenter, &W::GetVCenter,
        &W::SetBackgroundColor, &W::GetBackgroundColor, &W::SetTextColor, &W::GetTextColor,
        Overload<Data, int, ImageTypes, ScalePicture, int>(&W::LoadPicture),
        Overload<Text, ScalePicture, int>(&W::LoadPicture), &W::PlayGif, &W::StopGif, &W::DrawTxt, &W::SetBorder,
        &W::SetWordWrap, &W::TruncateTextToEllipses, &W::SetLineSpacing, &W::GetWndPtr);
}

Operations OperationsOf(const Line*)
{
    using W = Line;
    return List<W>(
        &W::SetLineColor, &W::GetWndPtr);
}

Operations OperationsOf(const ListBox*)
{
    using W = ListBox;
    return List<W>(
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

Operations OperationsOf(const MultiLineEdit*)
{
    using W = MultiLineEdit;
    return List<W>(
        &W::SetText, &W::GetText, &W::SetStyle, &W::SetScrollBarPolicy, &W::GetSel, &W::SetSel, &W::SetAdaptiveHeight,
        &W::SetLimitText);
}

Operations OperationsOf(const ProgressBar*)
{
    using W = ProgressBar;
    return List<W>(
        &W::SetRange, &W::GetMinimum, &W::GetMaximum, &W::SetValue, &W::GetValue);
}

Operations OperationsOf(const PromptsPopup*)
{
    using W = PromptsPopup;
    return List<W>(
        &W::Create, &W::Show, &W::IsDisplayed, Overload<BalloonTipIconType>(&W::SetTitleIcon), &W::SetTitle,
        Overload<Text>(&W::SetTitleIcon), Overload<Data, int>(&W::SetTitleIcon));
}

Operations OperationsOf(const RadioButton*)
{
    using W = RadioButton;
    return List<W>(
        &W::SetText, &W::GetText, &W::SetGroupInfo, &W::GetGroupInfo, &W::SetCheck, &W::Checked,
        Overload<Data, int, ImageTypes, ScalePicture, int>(&W::LoadPicture),
        Overload<Text, ScalePicture, int>(&W::LoadPicture));
}

Operations OperationsOf(const RichEdit*)
{
    using W = RichEdit;
    return List<W>(
        &W::SetText, &W::GetText, &W::SetStyle, &W::GetSel, &W::SetSel, &W::GetSelectionCharFormat,
        &W::SetSelectionCharFormat, &W::acceptRichText, &W::setAcceptRichText);
}

Operations OperationsOf(const ScrollBar*)
{
    using W = ScrollBar;
    return List<W>(
        &W::SetPageSize, &W::SetLineSize, &W::SetRange, &W::SetValue, &W::GetValue, &W::SetBackgroundColor,
        &W::GetBackgroundColor);
}

Operations OperationsOf(const Slider*)
{
    using W = Slider;
    return List<W>(
        &W::SetPageSize, &W::SetLineSize, &W::SetRange, &W::SetValue, &W::GetValue);
}

Operations OperationsOf(const SpinEdit*)
{
    using W = SpinEdit;
    return List<W>(
        &W::SetRange, &W::GetValue, &W::SetValue, &W::SetStep, &W::SetSuffix, &W::GetSuffix, &W::SetBalloonNaNtext,
        &W::LastValidValueCorrection, &W::SetBorderRadius);
}

Operations OperationsOf(const Splitter*)
{
    using W = Splitter;
    return List<W>(
        &W::AddView, &W::GetViews, &W::SetSizes, &W::SetHandleWidth, &W::DynamicResizing, &W::SetDynamicResizing);
}

Operations OperationsOf(const StackedDialog*)
{
    using W = StackedDialog;
    return List<W>(
        &W::SetCurrentIndex, &W::GetCurrentIndex, &W::GetPage, &W::AddChildDialog, &W::InsertChildDialog,
        &W::EnablePage);
}

Operations OperationsOf(const TabView*)
{
    using W = TabView;
    return List<W>(
        &W::SetCurrentIndex, &W::GetCurrentIndex, &W::GetItemCount, &W::SetTabText, &W::GetTabText, &W::EnablePage,
        &W::ActivateNextTab, &W::ActivatePreviousTab);
}

Operations OperationsOf(const ToolBar*)
{
    using W = ToolBar;
    return List<W>(
        Overload<Data, int, ImageTypes, Text, const std::function<void()>&, W::ScaleFlag, int>(&W::AddItem),
        Overload<Text, Text, const std::function<void()>&, W::ScaleFlag, int>(&W::AddItem),
        Overload<int, Data, int, ImageTypes, W::ScaleFlag, int>(&W::SetIcon),
        Overload<int, Text, W::ScaleFlag, int>(&W::SetIcon), &W::RemoveItem, &W::EnableItem, &W::IsEnabledItem,
        &W::Count, &W::SetItemWidth, &W::SetItemText, &W::GetItemText, &W::GetItemRect, &W::SetItemToolTip,
        &W::GetItemToolTip, &W::SetBackgroundColor, &W::GetBackgroundColor, &W::SetStyle);
}

Operations OperationsOf(const TreeView*)
{
    using W = TreeView;
    return List<W>(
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

template <typename W>
void CallAll(W& object)
{
    const Operations operations = OperationsOf(&object);
    for (const bool empty : {true, false}) {
        for (size_t index = 0; index < operations.size(); ++index) {
            Samples samples(empty);
            try {
                operations[index](&object, samples);
            } catch (const OrlaneUIException&) {
            } catch (const std::out_of_range&) {
                EXPECT_TRUE((std::is_same_v<W, TabView>)) << "Only SetTabText promises this exception.";
            } catch (const std::exception& error) {
                ADD_FAILURE() << "Operation " << index << " of " << typeid(W).name() << " threw " << error.what();
            }
        }
    }
}

template <typename... W>
void CallAllAsAnyOf(BaseGUIObject& widget)
{
    ((dynamic_cast<W*>(&widget) ? CallAll(dynamic_cast<W&>(widget)) : void()), ...);
}

void CallAllOfWidget(BaseGUIObject& widget)
{
    CallAllAsAnyOf<Dialog, Button, ButtonBox, CheckBox, ChildDialog, ComboBox, ComboBoxFS, DateEdit, DoubleSpinEdit, DrawElement, Edit, GroupBox, HyperLinkElement, Label, Line, ListBox, MultiLineEdit, ProgressBar, RadioButton, RichEdit, ScrollBar, Slider, SpinEdit, Splitter, StackedDialog, TabView, ToolBar, TreeView>(widget);
    CallAll(widget);
}

class EveryOperationTest : public DialogTest {};

TEST_F(EveryOperationTest, BeforeThereIsAWindow)
{
    for (const WidgetKind& kind : WidgetKinds()) {
        Announce(kind.name);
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
    EXPECT_TRUE(HeapsAreIntact());
}

TEST_F(EveryOperationTest, AfterTheWindowHasGone)
{
    HostCalls calls([](const std::string&) {});
    for (const WidgetKind& kind : WidgetKinds()) {
        Announce(kind.name);
        const bool fromFile = !kind.uiClass.empty();
        Open(Ui::Widget(fromFile ? kind.uiClass : "QLabel", "widget", kind.uiBody));
        const auto widget = fromFile ? TheDialog().Find(L"widget") : kind.make();
        ASSERT_TRUE(fromFile || widget->Create(TheDialog().GetHandle()));
        kind.fill(*widget, calls);
        TheDialog().Done(Dialog::DoneState::OK);
        CallAllOfWidget(*widget);
        DestroyDialogs();
        CallAllOfWidget(*widget);
    }

    Open(Ui::Widget("QLabel", "label")).Done(Dialog::DoneState::OK);
    CallAllOfWidget(TheDialog());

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
