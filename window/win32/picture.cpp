// The pictures' files on Windows, and the decoded picture as GDI paints it.
#include "picture.h"

#include "picture_file.h"
#include "text.h"

#include <windows.h>

namespace forms {
namespace {

FileFacts facts_of(DWORD attributes, DWORD high, DWORD low)
{
    using Kind = FileFacts::Kind;
    return {attributes & FILE_ATTRIBUTE_DIRECTORY ? Kind::folder
            : attributes & FILE_ATTRIBUTE_DEVICE  ? Kind::other
                                                  : Kind::regular,
            std::uint64_t(high) << 32 | low};
}

// Whether the folder lists `path`, whatever it is.
bool listed(const std::wstring& path)
{
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileW(path.c_str(), &found);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    FindClose(h);
    return true;
}

std::string read_whole(HANDLE file, std::vector<unsigned char>& bytes)
{
    // The file may have been swapped since it was looked at: look again at
    // what was opened.
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileType(file) != FILE_TYPE_DISK)
        return file_answer::not_regular;
    if (!GetFileInformationByHandle(file, &info))
        return file_answer::unreadable;
    const FileFacts facts = facts_of(info.dwFileAttributes, info.nFileSizeHigh, info.nFileSizeLow);
    if (std::string why = refusal(facts); !why.empty())
        return why;
    bytes.resize(std::size_t(facts.size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        DWORD n = 0;
        if (!ReadFile(file, bytes.data() + got, DWORD(bytes.size() - got), &n, nullptr) || n == 0)
            return file_answer::unreadable;
        got += n;
    }
    return {};
}

// The full path of `file`.
std::wstring full_path(const std::string& file)
{
    const std::wstring name = win32::wide(file);
    std::wstring full(MAX_PATH, L'\0');
    DWORD n = GetFullPathNameW(name.c_str(), DWORD(full.size()), full.data(), nullptr);
    if (n >= full.size()) {
        full.resize(n);
        n = GetFullPathNameW(name.c_str(), DWORD(full.size()), full.data(), nullptr);
    }
    full.resize(n);
    return full;
}

}  // namespace

std::string picture_folder(const std::string& file)
{
    const std::wstring full = full_path(file);
    std::wstring folder = full.substr(0, full.find_last_of(L'\\'));
    // A drive's root is named with its backslash: "C:\".
    if (!folder.empty() && folder.back() == L':')
        folder += L'\\';
    return win32::utf8(folder);
}

std::string read_picture_file(const std::string& file, std::vector<unsigned char>& bytes)
{
    const std::wstring path = full_path(file);
    // Looked at before it is opened.
    WIN32_FILE_ATTRIBUTE_DATA a;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &a)) {
        const DWORD e = GetLastError();
        if (e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND)
            return file_answer::missing;
        // Listed, yet no attributes: Wine answers so for a FIFO, a device
        // or a socket.
        return e != ERROR_ACCESS_DENIED && listed(path) ? file_answer::not_regular : file_answer::unreadable;
    }
    if (std::string why = refusal(facts_of(a.dwFileAttributes, a.nFileSizeHigh, a.nFileSizeLow)); !why.empty())
        return why;

    HANDLE file_handle = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file_handle == INVALID_HANDLE_VALUE)
        return file_answer::unreadable;
    std::string why = read_whole(file_handle, bytes);
    CloseHandle(file_handle);
    return why;
}

namespace win32 {

std::shared_ptr<const Bitmap> read_bitmap(const std::string& file, std::string& error)
{
    Raster raster;
    if (!load_bmp(file, raster, error))
        return nullptr;
    return std::make_shared<const Bitmap>(file, std::move(raster));
}

}  // namespace win32
}  // namespace forms
