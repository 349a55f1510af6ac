// The message dialog on Windows: a topmost modal window composed of Unicode
// controls as the dialog's layout places them.
#include "platform/win32/windows_api.h"
// after <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "platform/win32/win32_platform.h"

// The linker places this header at the start of this module's image. Its address serves as the
// module's instance handle.
extern "C" IMAGE_DOS_HEADER __ImageBase;  // this module

namespace tovalu {
namespace {

constexpr wchar_t kWindowClass[] = L"TovaluSTCMessageDialog";
// These are the ids of the controls whose clicks or state are read back. The label and the group
// box use -1.
constexpr int kVideoId = 100;
constexpr int kCheckBoxId = 101;
constexpr int kChoiceId = 102;
// How far the choice list drops down.
constexpr int kDropDownHeight = 160;
// With a caption but no system menu, the window has no close box. WS_CLIPCHILDREN keeps the
// background from painting over the controls.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN;
// WS_EX_CONTROLPARENT lets Tab move into the child controls, and WS_EX_TOPMOST keeps the dialog
// above the host.
constexpr DWORD kExtendedStyle =
    WS_EX_DLGMODALFRAME | WS_EX_TOPMOST | WS_EX_CONTROLPARENT;

HINSTANCE ThisInstance() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

std::wstring Wide(std::u16string_view text) {
  return std::wstring(text.begin(), text.end());
}
// Each byte becomes one character, so this form only suits ASCII. The UTF-16 form is exact where
// wchar_t is 16 bits.
std::wstring Wide(std::string_view ascii) {
  return std::wstring(ascii.begin(), ascii.end());
}

// The dialog's 8-point font.
HFONT CreateDialogFont(const DialogFont& font) {
  HDC screen = ::GetDC(nullptr);
  // A negative height asks for the character height. At 96 dots per inch, MulDiv(8, 96, 72) rounds
  // 10.67 to 11, giving -11.
  const int height = -::MulDiv(8, ::GetDeviceCaps(screen, LOGPIXELSY), 72);
  ::ReleaseDC(nullptr, screen);
  return ::CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                       static_cast<BYTE>(font.charset), OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, Wide(font.name).c_str());
}

// Measures text on a screen device context with the dialog font selected. The destructor puts the
// old object back before deleting the font, because a selected font must not be deleted.
class GdiMeasure final : public TextMeasure {
 public:
  explicit GdiMeasure(const DialogFont& font)
      : dc_(::GetDC(nullptr)), font_(CreateDialogFont(font)) {
    previous_ = ::SelectObject(dc_, font_);
  }
  ~GdiMeasure() override {
    ::SelectObject(dc_, previous_);
    ::DeleteObject(font_);
    ::ReleaseDC(nullptr, dc_);
  }
  GdiMeasure(const GdiMeasure&) = delete;
  GdiMeasure& operator=(const GdiMeasure&) = delete;

  int TextWidth(std::u16string_view text) override {
    const std::wstring wide = Wide(text);
    SIZE size{};
    ::GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()),
                            &size);
    return size.cx;
  }
  int LineHeight() override {
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc_, &metrics);
    // tmHeight is the ascent plus the descent, without external leading.
    return metrics.tmHeight;
  }

 private:
  HDC dc_;
  HFONT font_;
  HGDIOBJ previous_;
};

// Shared between RunDialog and the window procedure through GWLP_USERDATA. Setting done ends the
// message loop.
struct DialogState {
  const DialogWindow* window;
  bool done = false;
  int32_t button = 1;
};

LRESULT CALLBACK DialogProcedure(HWND dialog, UINT message, WPARAM wparam,
                                 LPARAM lparam) {
  // WM_NCCREATE carries the creation parameter, which is RunDialog's DialogState. It is stored in
  // the window so that later messages can find it.
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    ::SetWindowLongPtrW(dialog, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* state = reinterpret_cast<DialogState*>(
      ::GetWindowLongPtrW(dialog, GWLP_USERDATA));
  // Messages that arrive before WM_NCCREATE, such as WM_GETMINMAXINFO, find no state and get the
  // default handling.
  if (state == nullptr) {
    return ::DefWindowProcW(dialog, message, wparam, lparam);
  }
  switch (message) {
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        // IsDialogMessageW turns Enter into IDOK, because OK is the default push button.
        case IDOK:
          state->button = state->window->ok.result;
          state->done = true;
          return 0;
        case IDCANCEL:  // the cancel button, or Escape
          state->button = state->window->escape_result;
          state->done = true;
          return 0;
        case kVideoId: {
          // The dialog stays open; the shell reports its own failures.
          const std::wstring link = Wide(state->window->link);
          ::ShellExecuteW(reinterpret_cast<HWND>(
                              static_cast<uintptr_t>(state->window->owner)),
                          L"open", link.c_str(), nullptr, nullptr,
                          SW_SHOWNORMAL);
          return 0;
        }
      }
      // Other commands, such as those from the check box or the list, get the default handling.
      break;
    case WM_CLOSE:
      // WM_CLOSE answers like Escape and only ends the loop. RunDialog destroys the window after
      // it has read the controls.
      state->button = state->window->escape_result;
      state->done = true;
      return 0;
  }
  return ::DefWindowProcW(dialog, message, wparam, lparam);
}

HWND AddControl(HWND parent, const wchar_t* kind, std::u16string_view text,
                DWORD style, const DialogRect& rect, int id, HFONT font) {
  // The font is set without a redraw because the dialog is not shown yet.
  HWND control = ::CreateWindowExW(
      0, kind, Wide(text).c_str(), WS_CHILD | WS_VISIBLE | style, rect.left,
      rect.top, rect.width, rect.height, parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ThisInstance(),
      nullptr);
  ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

// The thread's other windows are disabled while the dialog is up, as a modal
// form has it.
BOOL CALLBACK DisableWindow(HWND window, LPARAM windows) {
  // Only visible, enabled windows are collected, so windows that were already disabled are not
  // enabled afterwards.
  if (::IsWindowVisible(window) && ::IsWindowEnabled(window)) {
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    ::EnableWindow(window, FALSE);
  }
  return TRUE;
}

// Registers the window class for the length of one RunDialog call.
class WindowClass {
 public:
  WindowClass() {
    WNDCLASSEXW description{};
    description.cbSize = sizeof description;
    description.lpfnWndProc = &DialogProcedure;
    description.hInstance = ThisInstance();
    description.hCursor =
        ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    // A system colour index plus one serves as the class's background brush.
    description.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    description.lpszClassName = kWindowClass;
    ::RegisterClassExW(&description);
  }
  // A library's classes outlive it otherwise.
  ~WindowClass() { ::UnregisterClassW(kWindowClass, ThisInstance()); }
  WindowClass(const WindowClass&) = delete;
  WindowClass& operator=(const WindowClass&) = delete;
};

}  // namespace

std::unique_ptr<TextMeasure> Win32Platform::MeasureText(
    const DialogFont& font) {
  return std::make_unique<GdiMeasure>(font);
}

ScreenSize Win32Platform::Screen() {
  return ScreenSize{::GetSystemMetrics(SM_CXSCREEN),
                    ::GetSystemMetrics(SM_CYSCREEN)};
}

DialogAnswer Win32Platform::RunDialog(const DialogWindow& window) {
  const WindowClass window_class;
  // The state lives in this stack frame, and the window is destroyed before the function returns,
  // so the procedure never sees a dead pointer.
  DialogState state{&window};
  // The client size is grown to the outer size that the styles need.
  RECT outer{0, 0, window.client_width, window.client_height};
  ::AdjustWindowRectEx(&outer, kStyle, FALSE, kExtendedStyle);
  // The windows are disabled before the dialog exists, so the dialog itself is never among them.
  std::vector<HWND> disabled;
  ::EnumThreadWindows(::GetCurrentThreadId(), &DisableWindow,
                      reinterpret_cast<LPARAM>(&disabled));
  HWND dialog = ::CreateWindowExW(
      kExtendedStyle, kWindowClass, Wide(window.caption).c_str(), kStyle,
      window.left, window.top, outer.right - outer.left,
      outer.bottom - outer.top, nullptr, nullptr, ThisInstance(), &state);
  // This answer is what callers get if the window cannot be made: the escape result, unchecked,
  // and choice -1.
  DialogAnswer answer{window.escape_result, false, -1};
  if (dialog == nullptr) {
    for (HWND other : disabled) ::EnableWindow(other, TRUE);
    return answer;
  }
  HFONT message_font = CreateDialogFont(window.font);
  // A stock object needs no deleting, unlike message_font.
  auto* control_font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));

  AddControl(dialog, L"STATIC", window.label, SS_LEFT | SS_NOPREFIX,
             window.label_rect, -1, message_font);
  HWND check_box = nullptr;
  if (window.check_box) {
    check_box = AddControl(dialog, L"BUTTON", window.check_box_caption,
                           BS_AUTOCHECKBOX | WS_TABSTOP, *window.check_box,
                           kCheckBoxId, control_font);
  }
  HWND ok = AddControl(dialog, L"BUTTON", window.ok.caption,
                       BS_DEFPUSHBUTTON | WS_TABSTOP, window.ok.rect, IDOK,
                       control_font);
  if (window.cancel) {
    AddControl(dialog, L"BUTTON", window.cancel->caption,
               BS_PUSHBUTTON | WS_TABSTOP, window.cancel->rect, IDCANCEL,
               control_font);
  }
  if (window.video) {
    AddControl(dialog, L"BUTTON", u"Video", BS_PUSHBUTTON | WS_TABSTOP,
               *window.video, kVideoId, control_font);
  }
  HWND choice = nullptr;
  if (window.choice) {
    AddControl(dialog, L"BUTTON", u"", BS_GROUPBOX, window.choice->group, -1,
               control_font);
    DialogRect list = window.choice->list;
    // A drop-down list's height includes the opened list, so the height is replaced by the drop
    // depth.
    list.height = kDropDownHeight;
    choice = AddControl(dialog, L"COMBOBOX", u"",
                        CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, list,
                        kChoiceId, control_font);
    // Items are added in order, and the first one is selected.
    for (const std::u16string& item : window.choice->items) {
      ::SendMessageW(choice, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(Wide(item).c_str()));
    }
    ::SendMessageW(choice, CB_SETCURSEL, 0, 0);
  }

  ::ShowWindow(dialog, SW_SHOWNORMAL);
  ::SetForegroundWindow(dialog);
  ::SetFocus(ok);
  HWND owner = reinterpret_cast<HWND>(static_cast<uintptr_t>(window.owner));
  // The announcement goes only to an owner window that still exists. It carries the dialog's
  // handle in lparam.
  if (owner != nullptr && ::IsWindow(owner)) {
    ::SendMessageW(owner, kDialogAnnouncement, 0,
                   reinterpret_cast<LPARAM>(dialog));
  }

  MSG message;
  while (!state.done) {
    const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {  // the host is quitting: pass it on once the dialog ends
      ::PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    // A result of -1 is an error from GetMessageW. The loop then ends with whatever button the
    // state holds.
    if (got < 0) break;
    // IsDialogMessageW handles Tab, Enter and Escape for the dialog's controls, so those messages
    // skip translation.
    if (!::IsDialogMessageW(dialog, &message)) {
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
  }
  // The controls are read before the window is destroyed, because their values go with it.
  answer.button = state.button;
  if (check_box != nullptr) {
    answer.checked =
        ::SendMessageW(check_box, BM_GETCHECK, 0, 0) == BST_CHECKED;
  }
  if (choice != nullptr) {
    answer.choice =
        static_cast<int>(::SendMessageW(choice, CB_GETCURSEL, 0, 0));
  }
  // The other windows are enabled again before the dialog is destroyed, so activation can pass
  // back to one of them.
  for (HWND other : disabled) ::EnableWindow(other, TRUE);
  ::DestroyWindow(dialog);
  ::DeleteObject(message_font);
  return answer;
}

}  // namespace tovalu
