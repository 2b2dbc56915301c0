#pragma once

#include "MFC/core/WidgetWindow.h"
#include "MFC/editors/SubListBox.h"
#include "editors/NumberRules.h"

#include <TeskLib/ComboBox.h>
#include <TeskLib/Config.h>

namespace TeskLib {

/// Sent to a combo box after a paste into its edit part, with an lParam of 1. With 0 it is CBEM_GETIMAGELIST.
constexpr UINT WM_COMBO_TEXT_PASTED = WM_USER + 3;
/// A host that has set the selection by a message sends this to have it reported. The box takes the focus.
constexpr UINT WM_COMBO_SELECTION_NOTIFY = WM_USER + 300;

/// The window of a ComboBox. The user meets only the windows inside it: the inner combo box, its edit part and its
/// list.
class ComboBoxMFC : public WidgetWindow<CComboBoxEx, ComboBox::impl> {
public:
    /// The control reports every change of its edit part alike; this tells where one comes from.
    enum class TextSource {
        User,
        List,      ///< Another item has become current.
        Host,      ///< SetCurrentText.
        Internal,  ///< Housekeeping, which nobody hears of.
    };

    using WidgetWindow::WidgetWindow;

    bool Create(DWORD style, const RECT& rect, HWND parent, UINT id, DWORD exStyle = 0);

    bool PreTranslateMessage(MSG& message) override;
    /// The keys of the open list in edit-list mode; false for any other message.
    bool SteerList(const MSG& message);

    /// Makes an item current, or none, and has the edit part follow.
    void Select(int index);
    /// Selects in the edit part, and scrolls the caret into view.
    void SelectText(int start, int end);
    /// The selection of the edit part.
    std::pair<int, int> GetTextSelection() const;
    /// Takes the present text as the one that the next change replaces.
    void RememberText();
    /// Reports a text that has changed along with the items while nobody was to hear of it.
    void ReportTextFromList();

    /// Gives the closed box this height.
    void SetClosedHeight(int height);
    /// Cuts an open list back to the items that it has left.
    void FitOpenList();

    bool ContainsFocus() const;
    bool IsHovered() const { return hover_; }
    void Redraw();

    TextSource textSource = TextSource::User;
    bool editListMode = false;
    bool addToListOnEnter = false;
    int borderRadius = GetComboboxRadius();

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnReflectedCommand(UINT code) override;
    HBRUSH OnCtlColor(CDC& dc, HWND control, UINT kind) override;
    bool OnEraseBkgnd(CDC& dc) override;
    void OnWindowPosChanging(WINDOWPOS& position) override;
    void OnWindowPosChanged(const WINDOWPOS& position) override;

private:
    enum class Direction { None, Up, Down };

    static LRESULT CALLBACK PartProc(HWND part, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR box);
    static LRESULT CALLBACK InnerProc(HWND inner, UINT message, WPARAM wParam, LPARAM lParam);
    template <typename PassOn>
    static LRESULT HandlePartMessage(HWND box, HWND part, UINT message, WPARAM wParam, LPARAM lParam,
                                     const PassOn& passOn);
    /// Has a value when that answers a message for the inner combo box or the edit part.
    std::optional<LRESULT> OnPartMessage(HWND part, UINT message, WPARAM wParam, LPARAM lParam);
    void OnPartFocus(bool gained, HWND other);
    /// Pastes a number into a numbers-only edit part, or refuses it; leaves any other paste to the control.
    std::optional<LRESULT> OnPaste(HWND part);

    /// What a change of the current item makes of textSource.
    TextSource SourceFromList() const { return textSource == TextSource::User ? TextSource::List : textSource; }
    LRESULT DefaultFromList();
    void OnPaintInner();
    void PaintClosedBox(HDC dc, const CRect& area);
    bool OnDrawItem(const DRAWITEMSTRUCT& item);
    void OnDropDown();
    void OnCloseUp();
    void TakeFocusBackFromList();
    bool OnFocusLost();
    int ListHeight() const;

    void NoteKey(UINT key);
    void TrackHover(const MSG& message);
    bool IsOnDropButton(POINT screenPoint) const;

    /// True when the selection has been moved on from an item that cannot be chosen.
    bool OnSelectionChange();
    bool ReportSelection();
    /// The first selectable item from index on, in steps of +1 or -1; -1 when there is none.
    int FindSelectable(int index, int step) const;
    int NearestSelectable(int index) const;

    void OnEditChange();
    /// True when the number rules have rewritten the text.
    bool FilterEditText();
    /// True when the number rules refuse to have inserted typed or pasted in place of the selection.
    bool RefusesInput(std::wstring_view inserted, InputKind kind) const;
    void CompleteText();
    int FindItemByPrefix(const std::wstring& prefix) const;
    /// Chooses, in a box without an edit part, by the letters typed in quick succession.
    void ChooseByTyping(wchar_t character, DWORD time);
    bool BeginsSelectableItem(int index, const std::wstring& prefix) const;
    /// The first item from index on, round the end, that can be chosen and begins with prefix; -1 when there is none.
    int FindSelectableByPrefix(int index, const std::wstring& prefix) const;
    void AddTypedText();

    HWND inner_ = nullptr;
    SubListBox list_{*this};
    std::wstring lastText_;
    int lastValidSel_ = -1;
    Direction direction_ = Direction::None;
    bool autoCompleteAllowed_ = true;
    bool hover_ = false;
    HWND trackedPart_ = nullptr;
    bool moving_ = false;
    bool paintPutOff_ = false;
    bool pasteRefused_ = false;  ///< The last paste into the edit part was refused, and is no paste to report.
    std::wstring typedPrefix_;   ///< What the user has typed into a box without an edit part, in quick succession.
    DWORD typedTime_ = 0;
};

}  // namespace TeskLib
