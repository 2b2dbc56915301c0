#pragma once

#include <TeskLib/Enums.h>
#include <TeskLib/Export.h>
#include <TeskLib/FontData.h>
#include <TeskLib/Geometry.h>
#include <TeskLib/SizePolicy.h>
#include <TeskLib/platform/Geometry.h>

#include <cstdint>
#include <string>
#include <vector>

namespace TeskLib {

namespace Platform {
class CDC;
class CImageList;
class CString;
class CWnd;
template <typename T>
class CComPtr;
}  // namespace Platform

class SkinManager;

/// The version of the running system.
struct OsInfo {
    int valid = 0;  ///< 1 in every result of GetOsInfo.
    std::uint32_t majorVersion = 0;
    std::uint32_t minorVersion = 0;
    std::uint32_t buildNumber = 0;
};

/// The content of a plug-in's version file.
struct PluginVersionInfo {
    std::wstring version;
    std::wstring language;
    std::wstring verDes;
    std::wstring verLeg;
};

/// Helpers for the library and its hosts. Unless an operation says otherwise, a failure gives false, 0 or nothing.
class TESKLIB_API TeskLibUtils {
public:
    TeskLibUtils() = delete;

    // Scaling and frames

    /// The screen's resolution relative to 96 DPI, at least 1. It is read once in a process.
    static double GetScaleFactor();
    /// The pixels that the frame and caption of a window of this style add to its client area.
    static unsigned DialogFrameHeight(std::uint64_t style);
    static unsigned DialogFrameWidth(std::uint64_t style);

    // Picas and points

    /// Moves whole picas out of the points. Negative points are left alone.
    static PicaPoint ConvertToPicaPoint(PicaPoint length);
    /// The length in picas; negative when either part is.
    static double PicaToDouble(PicaPoint length);
    /// Splits a length in picas; both parts get its sign.
    static PicaPoint DoubleToPica(double picas);

    // Bidirectional text

    /// While the reading direction is right to left, encloses text in a right-to-left (or left-to-right) embedding,
    /// unless it is empty or already begins with an embedding.
    static std::wstring WrapRtl(const std::wstring& text);
    static std::wstring WrapLtr(const std::wstring& text);
    /// text without directional marks, embeddings, overrides and isolates.
    static std::wstring RemoveBidiControlChars(const std::wstring& text);
    /// Whether text looks like a path or a file name, and so is to be shown left to right.
    static bool LooksLikePath(const std::wstring& text);
    /// Set or clear WS_EX_RTLREADING; refresh applies the frame again. Return false without a window, and while the
    /// reading direction is left to right.
    static bool AddRTLReading(Platform::CWnd* wnd, bool refresh);
    static bool RemoveRTLReading(Platform::CWnd* wnd, bool refresh);

    // Strings

    /// Drops the last ampersand of each run: "&Save && Exit" becomes "Save & Exit".
    static void RemoveSimpleAmpersand(std::wstring& text);
    /// Drops single ampersands and keeps pairs: "&Save && Exit" becomes "Save && Exit".
    static void RemoveSimpleAmpersand(Platform::CString& text);
    /// Removes blanks, tabs and line breaks from both ends.
    static void Trim(std::wstring& text);
    /// Replaces each run of line breaks by one blank.
    static void CleanCRLFInside(std::wstring& text);
    /// The pieces between delimiters. Nothing after the last delimiter is no piece.
    static std::vector<std::wstring> SplitWString(const std::wstring& text, wchar_t delimiter);
    /// Brings flags of a .ui file to their short form, each once: "Qt::AlignmentFlag::AlignLeft | Qt::AlignLeft"
    /// becomes "Qt::AlignLeft".
    static std::wstring NormalizeQtEnum(const std::wstring& value);
    /// The policy whose name text contains; Fixed when there is none.
    static SizePolicy::Policy PropertyToSizePolicy(const std::wstring& text);

    // Input, windows and cursors

    /// Adds the MK_ flags of a mouse message to buttons and modifiers, as the bits that MouseEvent uses.
    static void MapMouseKeys(UINT keyFlags, UINT& buttons, UINT& modifiers);
    /// In screen pixels.
    static Point GetCursorPosition();
    /// The name to give to LoadCursorW; that of the arrow for an unknown type.
    static wchar_t* GetPlattformCursorType(CursorTypes type);
    /// Empty when wnd is no window.
    static std::wstring GetWindowClassName(HWND wnd);
    /// Convert between a window object and its handle; null gives null.
    static HWND GetHandleFromWndPtr(Platform::CWnd* wnd);
    static Platform::CWnd* GetWndPtrFromHandle(HWND wnd);

    // The system

    /// Whether a high-contrast scheme is on. Every skin that is loaded meanwhile is the high-contrast one.
    static bool IsSystemHighContrastMode();
    /// Whether the user wants animations inside windows.
    static bool GetAnimationSettings();
    /// The true version, whatever the host's manifest says.
    static OsInfo GetOsInfo();
    /// Whether info, a result of GetOsInfo, names version 10 from build 22000 on.
    static bool IsWindows11(OsInfo info);
    /// What a loaded module reports through DllGetVersion, as major << 16 | minor. The module is never loaded for it.
    static std::uint64_t GetVersion(const std::wstring& dllName);
    /// Whether the path of the module that holds the library is without ".exe".
    static bool IsRunInPlugin();

    // Fonts and versions

    /// Faces of symbols and icons, whose names a combo box does not preview in the face itself.
    static std::vector<std::wstring> symbol_fonts;

    /// Appends one entry for each installed family, then sorts all of fonts by face name. filtered leaves out
    /// vertical and symbol faces. A style that a face does not have is reported as not set.
    static bool GetSystemFonts(std::vector<FontData>& fonts, bool filtered);
    /// Reads a plug-in's version file. Returns false, and leaves info alone, when the file cannot be read or holds
    /// none of the values. Throws a std::exception when it is not well-formed XML: on a syntax error, an end tag that
    /// does not name the element it closes, and an attribute given twice in one element.
    static bool GetPluginVersionInfo(const std::wstring& path, PluginVersionInfo& info);

    // Pictures. A handle that is returned is new and the caller's to delete; one that is passed stays the caller's.

    /// The format that a file extension stands for, with or without its dot and in any letter case.
    static ImageTypes WstrToImageType(std::wstring extension);
    /// "GIF", "JPG", "PNG" or "ICO"; "BMP" for every other type.
    static std::string ImageTypeToStr(ImageTypes type);
    /// The whole file, to be freed with delete[]. Null, and a size of 0, when it cannot be read to its end.
    static unsigned char* LoadImageBuffer(const std::wstring& path, int* size);
    /// Decodes a picture file in memory. Of an icon file it takes the image that is iconSize wide, else the widest
    /// narrower one, else the first.
    static HBITMAP GetBitmap(const unsigned char* data, int size, ImageTypes type, int iconSize);
    /// The first image of an icon file in memory.
    static HICON GetIconFromBuffer(const unsigned char* data, int size);

    /// The icon's colour bitmap; its mask when it has none.
    static HBITMAP HIconToHBitmap(HICON icon);
    /// The icon with 32 bits a pixel. hasAlpha tells whether the alpha is the icon's own or was made from its mask.
    /// Null for a cursor and for a monochrome icon.
    static HBITMAP HIconToHBitmapAlpha(HICON icon, bool& hasAlpha);
    /// An icon that is opaque wherever the bitmap's alpha does not say otherwise.
    static HICON HBitmatToHIcon(HBITMAP bitmap);
    /// Draws one image of the list, in its own size and transparently, with its top left corner at that point.
    static bool DrawIconFromImageList(Platform::CDC* dc, Platform::CImageList* list, int index, POINT at);
    /// The same, but not flipped in a right-to-left context.
    static bool DrawIconFromImageListNoMirror(Platform::CDC* dc, Platform::CImageList* list, int index, POINT at);

    /// A copy with left and right exchanged.
    static HBITMAP MirrorBitmap(HBITMAP bitmap);
    /// A copy in the size that mode makes of target. For a "ComboBoxEx32" window the height is always the source's
    /// times the scale factor. Null when the size of an opaque picture changes and wnd has no window.
    static HBITMAP ScaleBitmap(HBITMAP source, ScalePicture mode, RECT target, Platform::CWnd* wnd,
                               bool useSourceAlpha);
    /// A copy of 32 bits a pixel in this size, blended onto transparent black.
    static HBITMAP StretchAlphaBitmap(HBITMAP source, int width, int height, bool useSourceAlpha);
    /// Whether the bitmap has 32 bits a pixel and some alpha below 255.
    static bool ContainsTransparency(HBITMAP bitmap);

    /// Gives every pixel this colour, in place, keeps its alpha and returns bitmap itself. 0 stands for shades of
    /// grey, not black. Null below 24 bits a pixel; nothing changes when wnd has no window.
    static HBITMAP ReplaceColor(Platform::CWnd* wnd, HBITMAP bitmap, COLORREF color);
    /// ReplaceColor with 0.
    static HBITMAP ReplaceColorToGray(Platform::CWnd* wnd, HBITMAP bitmap);
    /// A light grey copy; null below 24 bits a pixel.
    static HBITMAP MakeBitmapDisabled(HDC dc, HBITMAP bitmap);

    // Check boxes

    /// Draws a check box in the colours of skin, on dc or else on the window's own context. A button window is painted
    /// whole, with its caption; for a tree or a list the box fills rect. state is a CheckBoxStates value, and selected
    /// tells that the box lies on a selected row of a tree.
    static bool DrawCheckBox(Platform::CWnd* wnd, Platform::CDC* dc, SkinManager* skin, int state, bool hovered,
                             bool selected, Platform::CRect rect, int radius);
    /// Convert to and from the BST_ values; anything unknown counts as unchecked.
    static int ChBStateToMFCChBState(CheckBoxStates state);
    static CheckBoxStates MFCChBStateToChBState(int state);

    // Accessibility

    /// Defined in <TeskLib/AccWrapper.h>.
    class CAccWrapper;

    /// Answers WM_GETOBJECT with the window's standard accessible object, which gets name when it has none of its
    /// own. The first call keeps the object, and the name, in holder: release that when the window is destroyed.
    static LRESULT MakeAccessible(Platform::CComPtr<CAccWrapper>& holder, HWND window, const std::wstring& name,
                                  WPARAM wParam, LPARAM lParam);
    /// The same for a window of several elements, with one name for each.
    static LRESULT MakeAccessible(Platform::CComPtr<CAccWrapper>& holder, HWND window,
                                  const std::vector<std::wstring>& names, WPARAM wParam, LPARAM lParam);
    /// name, or when that is empty the window's class name and control id, as in "Button_1001".
    static std::wstring GetCustomAccName(HWND window, const std::wstring& name);
};

}  // namespace TeskLib
