#include "picture.h"

#include "text.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace forms::win32 {
namespace {

// Far beyond any cell picture, and small enough that a bad file cannot
// take the memory or the time of the game.
constexpr std::uint64_t max_bytes = 64 << 20;

std::uint64_t size_of(DWORD high, DWORD low) { return std::uint64_t(high) << 32 | low; }

// Why a file of these attributes and this size is no picture here, or "".
std::string refusal(DWORD attributes, std::uint64_t size)
{
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return "it is a folder";
    if (attributes & FILE_ATTRIBUTE_DEVICE)
        return "it is not a regular file";
    if (size > max_bytes)
        return "the file is larger than 64 MiB";
    return {};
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
        return "it is not a regular file";
    if (!GetFileInformationByHandle(file, &info))
        return "the file cannot be read";
    const std::uint64_t size = size_of(info.nFileSizeHigh, info.nFileSizeLow);
    if (std::string why = refusal(info.dwFileAttributes, size); !why.empty())
        return why;
    bytes.resize(std::size_t(size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        DWORD n = 0;
        if (!ReadFile(file, bytes.data() + got, DWORD(bytes.size() - got), &n, nullptr))
            return "the file cannot be read";
        if (n == 0)
            break;
        got += n;
    }
    bytes.resize(got);
    return {};
}

std::string read_into(const std::wstring& path, std::vector<unsigned char>& bytes)
{
    // Looked at before it is opened: opening a FIFO or a device could hang
    // the game or disturb the device.
    WIN32_FILE_ATTRIBUTE_DATA a;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &a)) {
        const DWORD e = GetLastError();
        if (e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND)
            return "no such file";
        // Listed, yet no attributes: Wine answers so for a FIFO, a device
        // or a socket.
        return e != ERROR_ACCESS_DENIED && listed(path) ? "it is not a regular file" : "the file cannot be read";
    }
    if (std::string why = refusal(a.dwFileAttributes, size_of(a.nFileSizeHigh, a.nFileSizeLow)); !why.empty())
        return why;

    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return "the file cannot be read";
    std::string why = read_whole(file, bytes);
    CloseHandle(file);
    return why;
}

// The full path of `file` and the folder that holds it.
void place_of(const std::wstring& file, std::wstring& path, std::wstring& folder)
{
    std::wstring full(MAX_PATH, L'\0');
    wchar_t* name = nullptr;
    DWORD n = GetFullPathNameW(file.c_str(), DWORD(full.size()), full.data(), &name);
    if (n >= full.size()) {
        full.resize(n);
        n = GetFullPathNameW(file.c_str(), DWORD(full.size()), full.data(), &name);
    }
    full.resize(n);
    path = full;
    folder = full.substr(0, full.find_last_of(L'\\'));
    // A drive's root is named with its backslash: "C:\".
    if (!folder.empty() && folder.back() == L':')
        folder += L'\\';
}

}  // namespace

std::shared_ptr<const Bitmap> read_bitmap(const std::string& file, std::string& error)
{
    std::wstring path, folder;
    place_of(wide(file), path, folder);
    std::vector<unsigned char> bytes;
    std::string why = read_into(path, bytes);
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    if (why.empty())
        why = decode_bmp(bytes, width, height, pixels);
    if (why.empty())
        return std::make_shared<const Bitmap>(file, width, height, std::move(pixels));
    error = "Cannot load the picture \"" + file + "\" from the folder " + utf8(folder) + ": " + why + ".";
    return nullptr;
}

}  // namespace forms::win32
