// The transfer's Windows side: the drives as the platform lists them, and the
// plug-in's message dialog as the DLL shows it: ExportRead puts up its
// instructions, a timer of this host finds the window, checks its controls,
// keeps a screenshot as a bitmap and presses a button.
//
// Usage: transfer_check PATH-TO-TovaluSTC.dll SCREENSHOT.bmp
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "editorinfo/editor_information_layout.h"
#include "host/plugin_module.h"
#include "host/progress_window.h"
#include "hostrt/host_address.h"
#include "platform/system_platform.h"
#include "records/settings_layout.h"
#include "tests/abi/check_report.h"

namespace tovalu::abi {
namespace {

// The bypass word of the HostContext: the read ends after its instructions.
constexpr std::size_t kBypassOffset = 4'518'290;
// Stored low byte first at kBypassOffset of the host context in Run.
constexpr uint16_t kBypass = 6942;
// With kMostTicks the wait is 400 * 40 = 16000 ms before the dialog counts as missing. That figure
// also appears in the failure text.
constexpr UINT kTick = 400;     // ms between looks for the dialog
constexpr int kMostTicks = 40;  // then the dialog counts as missing

// The timer callback gets only timer parameters, so everything it needs and finds is kept in this
// one global. Run sets report, screenshot and button before each read. LookForDialog fills seen,
// title, topmost and captions.
struct Look {
  CheckReport* report = nullptr;
  std::string screenshot;  // empty: none
  int button = IDOK;       // what to press
  // Counts the timer ticks on which the dialog was not yet found or not yet visible.
  int ticks = 0;
  bool seen = false;
  std::vector<std::wstring> captions;  // of the dialog's buttons
  bool topmost = false;
  std::wstring title;
} look;

// EnumChildWindows calls this for every child. Only children of class Button add their text,
// truncated to 63 characters, and returning TRUE lets the enumeration go on.
BOOL CALLBACK CollectCaption(HWND child, LPARAM) {
  wchar_t kind[32] = {}, text[64] = {};
  ::GetClassNameW(child, kind, 32);
  ::GetWindowTextW(child, text, 64);
  if (std::wstring(kind) == L"Button") look.captions.emplace_back(text);
  return TRUE;
}

// Writes the window's pixels on the screen as a 24-bit bitmap file.
bool SaveScreenshot(HWND window, const std::string& path) {
  RECT rect;
  ::GetWindowRect(window, &rect);
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  HDC screen = ::GetDC(nullptr);
  HDC memory = ::CreateCompatibleDC(screen);
  HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
  // The bitmap is selected back out before GetDIBits, because GetDIBits must not be given a bitmap
  // that is selected into a DC.
  HGDIOBJ old = ::SelectObject(memory, bitmap);
  ::BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
  ::SelectObject(memory, old);
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width;
  // A positive height asks for rows bottom-up, the order a plain BMP file stores.
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  // Each row is padded to a multiple of 4 bytes: a width of 301 needs 903 bytes, rounded up to
  // 904.
  const int stride = (width * 3 + 3) & ~3;
  std::vector<char> pixels(static_cast<std::size_t>(stride) * height);
  const int rows =
      ::GetDIBits(memory, bitmap, 0, height, pixels.data(),
                  reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS);
  ::DeleteObject(bitmap);
  ::DeleteDC(memory);
  ::ReleaseDC(nullptr, screen);
  // A partial copy writes no file.
  if (rows != height) return false;
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  // For 24-bit pixels no colour table follows, so the pixels start right after both headers.
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
  return static_cast<bool>(out);
}

// Runs as a thread timer inside the message loop that the dialog keeps while ExportRead waits. A
// window that exists but is not yet visible counts as not found.
void CALLBACK LookForDialog(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND dialog = ::FindWindowW(L"TovaluSTCMessageDialog", nullptr);
  if (dialog == nullptr || !::IsWindowVisible(dialog)) {
    if (++look.ticks < kMostTicks) return;
    ::KillTimer(nullptr, timer);
    look.report->Check(false, "the dialog appears within " +
                                  std::to_string(kTick * kMostTicks) + " ms");
    ::PostQuitMessage(1);  // ends the dialog's loop so that the run ends
    return;
  }
  ::KillTimer(nullptr, timer);
  // The timer is already stopped, so this look happens once per read.
  look.seen = true;
  wchar_t title[64] = {};
  ::GetWindowTextW(dialog, title, 64);
  look.title = title;
  look.topmost = (::GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  // Cleared so that only this dialog's buttons are counted.
  look.captions.clear();
  ::EnumChildWindows(dialog, &CollectCaption, 0);
  if (!look.screenshot.empty()) {
    ::UpdateWindow(dialog);
    // The screenshot is taken before the button press is posted, while the dialog still shows.
    look.report->Check(
        SaveScreenshot(dialog, look.screenshot),
        "a screenshot of the dialog is kept as " + look.screenshot);
  }
  ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(look.button, BN_CLICKED), 0);
}

// Exact, case-sensitive match against the captions of the last dialog seen.
bool HasCaption(const wchar_t* caption) {
  for (const std::wstring& c : look.captions) {
    if (c == caption) return true;
  }
  return false;
}

// Wine's drives are folders: C: and Z: (the root), none removable.
void CheckDrives(CheckReport& report) {
  Platform& platform = SystemPlatform();
  const std::vector<LogicalDrive> drives = platform.LogicalDrives();
  // A root such as "C:\" is three characters long.
  report.Check(!drives.empty() && drives.front().root.size() == 3 &&
                   drives.front().root.substr(1) == ":\\",
               "the logical drives come as \"X:\\\" roots",
               drives.empty() ? "none" : drives.front().root);
  bool ordered = true;
  for (std::size_t i = 1; i < drives.size(); ++i) {
    // Strict order, so a drive listed twice also fails.
    ordered &= drives[i - 1].letter < drives[i].letter;
  }
  report.Check(ordered, "the drives are in alphabetical order");
  // Q: is taken to have no volume under Wine, as the comment above describes the drives.
  const VolumeDescription missing = platform.Volume('Q');
  report.Check(missing.label.empty() && missing.serial_number == 0,
               "a drive without a volume has no label and raises no prompt");
}

int Run(const std::string& dll, const std::string& screenshot) {
  CheckReport report;
  // Set before any timer can fire, because LookForDialog reports through it.
  look.report = &report;
  CheckDrives(report);
  std::unique_ptr<host::PluginModule> module;
  try {
    module = host::PluginModule::Load(dll);
  } catch (const std::exception& error) {
    report.Check(false, "the plug-in loads", error.what());
    return report.Finish();
  }
  // The vectors start zero-filled and must outlive every call that receives their addresses.
  std::vector<uint8_t> info(TEditorInformation::kSize);
  std::vector<uint8_t> host_context(HostContext::kSize);
  std::vector<uint8_t> settings(SettingsRecord::kSize);
  const HostContextView<> host(host_context.data());
  host.HostInformation().Set(host_information::kHostBuild, 250);
  host.HostInformation().Set(host_information::kLanguageValid,
                             host_information::kLanguageValidMarker);
  // The settings buffer's address is given in the host's address form.
  host.HostInformation().Set(host_information::kSettingsPointer,
                             hostrt::HostAddressOf(settings.data()));
  host.Set(host_context::kLanguage, 0);  // German
  // Low byte first.
  host_context[kBypassOffset] = kBypass & 0xFF;
  host_context[kBypassOffset + 1] = kBypass >> 8;
  // The interface and editor information calls come before any read, as the host makes them.
  module->BaseVersion();
  module->EditorInformation(info.data());

  host::ProgressWindow progress;
  host::TransferCall call;
  call.host_context = host_context.data();
  call.left = 50;
  call.width = 900;
  call.top = 50;
  call.height = 600;
  // The plug-in gets the progress window and is expected to hide it; that is checked once the read
  // returns.
  call.progress_window = progress.reference();

  // The instructions, cancelled.
  look.screenshot = screenshot;
  // The first read is cancelled. The second, confirmed with OK, finds no removable drive and ends.
  look.button = IDCANCEL;
  ::SetTimer(nullptr, 0, kTick, &LookForDialog);
  // Returns only after the dialog closes or the timer gives up and posts a quit message.
  module->Read(call);
  report.Check(look.seen, "ExportRead shows its instructions in a window");
  report.Check(look.title == L"TovaluSTC", "the dialog is captioned TovaluSTC");
  report.Check(look.topmost, "the dialog stays on top");
  report.Check(
      HasCaption(L"OK") && HasCaption(L"Abbruch") && HasCaption(L"Video"),
      "the German instructions offer OK, Abbruch and Video");
  report.Check(progress.hidden(), "ExportRead hides the progress window");

  // The same instructions confirmed: no removable drive, the read ends.
  look = Look{&report, "", IDOK};
  // Shown again so the second read starts with the same visible progress window as the first.
  progress.Show();
  ::SetTimer(nullptr, 0, kTick, &LookForDialog);
  module->Read(call);
  report.Check(look.seen, "OK closes the dialog and the read ends");
  return report.Finish();
}

}  // namespace
}  // namespace tovalu::abi

// A wrong argument count exits with 2, apart from the 0 or 1 that Finish gives.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr,
                 "usage: transfer_check TovaluSTC.dll SCREENSHOT.bmp\n");
    return 2;
  }
  return tovalu::abi::Run(argv[1], argv[2]);
}
