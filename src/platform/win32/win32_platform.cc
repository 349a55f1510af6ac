// The platform on Windows.
#include "platform/win32/win32_platform.h"

#include "platform/win32/system_message.h"
#include "platform/win32/windows_api.h"
// after <windows.h>
#include <shlobj.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <utility>

#include "platform/system_platform.h"
#include "platform/io_error.h"

namespace tovalu {
namespace {

// Reads and writes go in pieces a DWORD count always holds.
constexpr DWORD kChunkSize = 1 << 20;

// Reads GetLastError itself, so it must run straight after the failing call, before any other
// system call can change the last error; it builds text such as "Cannot open C:\a.txt: " followed
// by the system's message.
[[noreturn]] void Fail(const char* what, const std::string& path) {
  throw IoError(std::string(what) + " " + path + ": " +
                SystemMessage(::GetLastError()));
}

// Both codes count as absent: a missing file, or a missing folder on the way to it; callers then
// return nullopt or false instead of throwing.
bool IsMissing(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Owns one handle and closes it on destruction unless it holds INVALID_HANDLE_VALUE; release hands
// the handle out and leaves INVALID_HANDLE_VALUE behind, so callers can close it themselves and
// check that close for errors.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (valid()) ::CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }
  HANDLE release() { return std::exchange(handle_, INVALID_HANDLE_VALUE); }

 private:
  HANDLE handle_;
};

// Our own module (the plug-in library, or the program it is linked into).
HMODULE ThisModule() {
  // Passing the address of this very function finds the module that holds this code; the unchanged
  // reference count means no FreeLibrary is owed, and module stays null if the call fails.
  HMODULE module = nullptr;
  ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&ThisModule), &module);
  return module;
}

// The module's file name without folder and extension, e.g. "TovaluSTC".
std::string ModuleTitle() {
  char path[MAX_PATH] = {};
  const DWORD length = ::GetModuleFileNameA(ThisModule(), path, MAX_PATH);
  // A length of MAX_PATH means the name was cut short, so the title is then empty;
  // "C:\Plugins\TovaluSTC.dll" becomes "TovaluSTC.dll" below and then "TovaluSTC".
  std::string title(path, length < MAX_PATH ? length : 0);
  title.erase(0, title.find_last_of("\\/:") + 1);  // npos + 1 == 0
  const std::size_t dot = title.rfind('.');
  if (dot != std::string::npos) title.erase(dot);
  return title;
}

// The search pattern for every entry of a folder.
std::string EveryEntryOf(const std::string& folder) {
  // "C:\data" and "C:\data\" both give "C:\data\*.*"; an empty folder gives plain "*.*".
  std::string pattern = folder;
  if (!pattern.empty() && pattern.back() != '\\' && pattern.back() != '/') {
    pattern += '\\';
  }
  return pattern + "*.*";
}

// Calls `visit` for each entry the system lists, "." and ".." included.
template <typename Visit>
void ForEachEntry(const std::string& folder, Visit&& visit) {
  WIN32_FIND_DATAA entry;
  const HANDLE found = ::FindFirstFileA(EveryEntryOf(folder).c_str(), &entry);
  // A missing or unreadable folder calls visit not at all, so listings of it come back empty
  // rather than failing.
  if (found == INVALID_HANDLE_VALUE) return;
  do {
    visit(entry);
  } while (::FindNextFileA(found, &entry));
  ::FindClose(found);
}

// Aggregate initialisation: LocalTime's fields must be declared in this order, year first and
// milliseconds last.
LocalTime FromSystemTime(const SYSTEMTIME& time) {
  return LocalTime{time.wYear,   time.wMonth,  time.wDay,         time.wHour,
                   time.wMinute, time.wSecond, time.wMilliseconds};
}

// A shell special folder (CSIDL_...), without a trailing separator; empty when
// the system has none.
std::string SpecialFolder(int csidl) {
  char path[MAX_PATH] = {};
  // FALSE: a folder that does not exist yet is not created.
  if (!::SHGetSpecialFolderPathA(nullptr, path, csidl, FALSE)) return "";
  return path;
}

}  // namespace

bool Win32Platform::PathExists(const std::string& path) {
  // Wildcards would match other names; they are never part of a real one.
  if (path.empty() || path.find_first_of("*?") != std::string::npos) {
    return false;
  }
  // The attributes answer for folders and drive roots; FindFirstFileA also
  // sees files that another program holds open for exclusive use.
  if (::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) {
    return true;
  }
  WIN32_FIND_DATAA entry;
  const HANDLE found = ::FindFirstFileA(path.c_str(), &entry);
  if (found == INVALID_HANDLE_VALUE) return false;
  ::FindClose(found);
  return true;
}

std::optional<std::string> Win32Platform::ReadWholeFile(
    const std::string& path) {
  // FILE_SHARE_READ lets other readers in, but a file already open for writing elsewhere fails
  // with a sharing error, which throws below rather than reading as missing.
  FileHandle file(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ,
                                nullptr, OPEN_EXISTING,
                                FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!file.valid()) {
    if (IsMissing(::GetLastError())) return std::nullopt;
    Fail("Cannot open", path);
  }
  LARGE_INTEGER size;
  if (!::GetFileSizeEx(file.get(), &size)) Fail("Cannot read", path);
  std::string bytes;
  // The size only reserves room; the loop reads until ReadFile gives zero bytes, so a file that
  // grows or shrinks meanwhile is still read to its actual end. The check keeps the cast to size_t
  // from cutting the size on 32-bit builds.
  if (size.QuadPart > 0) {
    if (static_cast<unsigned long long>(size.QuadPart) >= bytes.max_size()) {
      throw IoError("Cannot read " + path + ": the file is too large");
    }
    bytes.reserve(static_cast<std::size_t>(size.QuadPart));
  }
  std::string chunk(kChunkSize, '\0');
  for (;;) {
    DWORD read = 0;
    if (!::ReadFile(file.get(), chunk.data(), kChunkSize, &read, nullptr)) {
      Fail("Cannot read", path);
    }
    if (read == 0) break;
    bytes.append(chunk.data(), read);
  }
  return bytes;
}

namespace {

// Writes the pieces one after the other in chunks the system takes; false,
// with the system's error set, when a write fails.
bool WritePieces(HANDLE file, std::span<const std::string_view> pieces) {
  // A partial write moves the view on by what was written, so a 3 MiB piece goes out as three 1
  // MiB calls or more; a write of zero bytes stops the loop instead of repeating forever.
  for (std::string_view bytes : pieces) {
    while (!bytes.empty()) {
      const DWORD size =
          static_cast<DWORD>(std::min<std::size_t>(bytes.size(), kChunkSize));
      DWORD written = 0;
      if (!::WriteFile(file, bytes.data(), size, &written, nullptr) ||
          written == 0) {
        return false;
      }
      bytes.remove_prefix(written);
    }
  }
  return true;
}

}  // namespace

void Win32Platform::WriteFilePieces(const std::string& path,
                                    std::span<const std::string_view> pieces) {
  // An existing file is written over and then cut to size: its clusters are
  // reused, which costs the system far less than freeing them and finding
  // new ones.
  FileHandle file(::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) Fail("Cannot create", path);
  if (!WritePieces(file.get(), pieces)) Fail("Cannot write", path);
  if (!::SetEndOfFile(file.get())) Fail("Cannot write", path);
  if (!::CloseHandle(file.release())) Fail("Cannot write", path);
}

std::optional<FileFacts> Win32Platform::ExamineFile(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  // Any failure of the attribute call, not only a missing path, gives nullopt.
  if (path.empty() || path.find_first_of("*?") != std::string::npos ||
      !::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) {
    return std::nullopt;
  }
  FileFacts facts;
  facts.regular = (data.dwFileAttributes &
                   (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
  // Folders and devices are not regular, and their size keeps FileFacts' default.
  if (facts.regular) {
    facts.size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) |
                 data.nFileSizeLow;
  }
  return facts;
}

std::string Win32Platform::WriteFreshFile(
    const std::string& target, std::span<const std::string_view> pieces,
    bool flush) {
  static std::atomic<unsigned> counter{0};
  // Temporary names look like "book.xls.4312.0.new": the process id keeps processes apart, and the
  // static atomic counter keeps calls and threads of one process apart.
  const std::string stem =
      target + "." + std::to_string(::GetCurrentProcessId()) + ".";
  for (;;) {
    const std::string path = stem + std::to_string(counter++) + ".new";
    FileHandle file(::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr,
                                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
      const DWORD error = ::GetLastError();
      // CREATE_NEW fails on a name already taken, so the counter moves on and the next name is
      // tried; any other error throws, naming the target. The target itself is never opened or
      // changed here.
      if (error == ERROR_FILE_EXISTS) continue;
      throw FileError(target, SystemMessage(error));
    }
    // The caller reads GetLastError before calling, as the argument is evaluated first, so the
    // close and delete here cannot change the reported error; the partial file is removed.
    auto fail = [&](DWORD error) {
      ::CloseHandle(file.release());
      ::DeleteFileA(path.c_str());
      throw FileError(target, SystemMessage(error));
    };
    if (!WritePieces(file.get(), pieces)) fail(::GetLastError());
    if (flush && !::FlushFileBuffers(file.get())) fail(::GetLastError());
    // release first, so the FileHandle does not close the handle a second time.
    if (!::CloseHandle(file.release())) {
      const DWORD error = ::GetLastError();
      ::DeleteFileA(path.c_str());
      throw FileError(target, SystemMessage(error));
    }
    return path;
  }
}

void Win32Platform::RenameOver(const std::string& from, const std::string& to) {
  // MOVEFILE_REPLACE_EXISTING replaces an existing target; without MOVEFILE_COPY_ALLOWED a move to
  // another volume fails.
  if (!::MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    Fail("Cannot rename", from + " to " + to);
  }
}

bool Win32Platform::RemoveFile(const std::string& path) {
  // True when deleted, false when already absent, and any other failure throws; Fail never
  // returns, so no return follows it.
  if (::DeleteFileA(path.c_str())) return true;
  if (IsMissing(::GetLastError())) return false;
  Fail("Cannot remove", path);
}

void Win32Platform::FlushToDevice(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesA(path.c_str());
  // A missing path throws, while a folder returns without a flush.
  if (attributes == INVALID_FILE_ATTRIBUTES) Fail("Cannot flush", path);
  // A folder's entries reach the device with the renames that change them.
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return;
  // FlushFileBuffers needs write access, hence GENERIC_WRITE; both share flags let other holders
  // of the file keep it open.
  FileHandle file(::CreateFileA(path.c_str(), GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid() || !::FlushFileBuffers(file.get())) {
    Fail("Cannot flush", path);
  }
}

bool Win32Platform::MakeFolder(const std::string& path) {
  // An existing folder also counts as made; a file of that name, or a missing parent, gives false.
  if (::CreateDirectoryA(path.c_str(), nullptr)) return true;
  const DWORD attributes = ::GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::vector<std::string> Win32Platform::ListFolder(const std::string& path) {
  std::vector<std::string> names;
  ForEachEntry(path, [&](const WIN32_FIND_DATAA& entry) {
    const std::string_view name = entry.cFileName;
    // The dot entries are dropped here; names come in the order the system lists them.
    if (name != "." && name != "..") names.emplace_back(name);
  });
  return names;
}

std::vector<FolderEntry> Win32Platform::ListFolderEntries(
    const std::string& path) {
  std::vector<FolderEntry> entries;
  // Unlike ListFolder, "." and ".." stay in, marked as folders.
  ForEachEntry(path, [&](const WIN32_FIND_DATAA& found) {
    FolderEntry entry;
    entry.name = found.cFileName;
    entry.is_folder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    entry.is_link =
        (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    if (!entry.is_folder) {
      entry.size = static_cast<int64_t>(
          (static_cast<uint64_t>(found.nFileSizeHigh) << 32) |
          found.nFileSizeLow);
    }
    FILETIME local;
    SYSTEMTIME modified;
    // When either conversion fails, modified keeps FolderEntry's default.
    if (::FileTimeToLocalFileTime(&found.ftLastWriteTime, &local) &&
        ::FileTimeToSystemTime(&local, &modified)) {
      entry.modified = FromSystemTime(modified);
    }
    entries.push_back(std::move(entry));
  });
  return entries;
}

std::string Win32Platform::DocumentsFolder() {
  return SpecialFolder(CSIDL_PERSONAL);
}

std::string Win32Platform::LocalAppDataFolder() {
  return SpecialFolder(CSIDL_LOCAL_APPDATA);
}

std::string Win32Platform::TempPath() {
  char path[MAX_PATH + 1] = {};
  // The length counts characters without the final zero; one of sizeof path or more means the path
  // did not fit, so the result is empty. The path kept ends in a backslash.
  const DWORD length = ::GetTempPathA(sizeof path, path);
  if (length == 0 || length >= sizeof path) return "";
  return std::string(path, length);
}

std::string Win32Platform::ExecutableFolder() {
  char path[MAX_PATH] = {};
  // nullptr names the executable, not the module ThisModule finds; "C:\Apps\host.exe" gives
  // "C:\Apps".
  const DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return "";
  const std::string_view file(path, length);
  const std::size_t separator = file.find_last_of("\\/");
  return std::string(
      file.substr(0, separator == std::string_view::npos ? 0 : separator));
}

LocalTime Win32Platform::Now() {
  SYSTEMTIME now;
  ::GetLocalTime(&now);
  return FromSystemTime(now);
}

void Win32Platform::ShowMessage(const std::string& text) {
  ::MessageBoxA(nullptr, text.c_str(), ModuleTitle().c_str(), MB_OK);
}

void Win32Platform::SendWindowMessage(uint32_t window, uint32_t message,
                                      uint32_t w_param, const char* text) {
  // The window handle travels as a 32-bit number; zero means there is no window to tell.
  if (window == 0) return;
  ::SendMessageA(reinterpret_cast<HWND>(static_cast<uintptr_t>(window)),
                 message, w_param, reinterpret_cast<LPARAM>(text));
}

Platform& SystemPlatform() {
  // Made on first use and never deleted, so it is still there for code that runs during static
  // destruction; initialising a function-local static is thread-safe.
  static Win32Platform* platform = new Win32Platform;
  return *platform;
}

}  // namespace tovalu
