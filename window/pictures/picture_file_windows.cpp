// The pictures' files on Windows, in the system's own terms.
#include "picture_file.h"
#include "utf16.h"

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

// An open picture file, read where the decoder asks.
class Opened : public PictureBytes {
public:
    Opened(HANDLE file, std::uint64_t size) : file_(file), size_(size) {}
    ~Opened() override { CloseHandle(file_); }
    std::uint64_t size() const override { return size_; }
    std::string read(std::uint64_t at, std::span<unsigned char> into) override
    {
        // A seek, then a read: under Wine a read at an offset of its own
        // (OVERLAPPED) is a round trip to the server, fifty times as long.
        LARGE_INTEGER from;
        from.QuadPart = LONGLONG(at);
        if (!SetFilePointerEx(file_, from, nullptr, FILE_BEGIN))
            return file_answer::unreadable;
        std::size_t got = 0;
        while (got < into.size()) {
            DWORD n = 0;
            if (!ReadFile(file_, into.data() + got, DWORD(into.size() - got), &n, nullptr) || n == 0)
                return file_answer::unreadable;
            got += n;
        }
        return {};
    }

private:
    HANDLE file_;
    std::uint64_t size_;
};

// The file may have been swapped since it was looked at: look again at
// what was opened.  Not by GetFileInformationByHandle, which asks for the
// volume's serial number too: under Wine a round trip to its mount manager
// that made each picture cost a millisecond and more.
std::string refusal_of(HANDLE file, std::uint64_t& size)
{
    if (GetFileType(file) != FILE_TYPE_DISK)
        return file_answer::not_regular;
    FILE_STANDARD_INFO info;
    if (!GetFileInformationByHandleEx(file, FileStandardInfo, &info, sizeof info))
        return file_answer::unreadable;
    size = std::uint64_t(info.EndOfFile.QuadPart);
    return refusal({info.Directory ? FileFacts::Kind::folder : FileFacts::Kind::regular, size});
}

// The full path of `file`.
std::wstring full_path(const std::string& file)
{
    const std::wstring name = wide(file);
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
    return utf8(folder);
}

std::unique_ptr<PictureBytes> open_picture_file(const std::string& file, std::string& why)
{
    const std::wstring path = full_path(file);
    // Looked at before it is opened.
    WIN32_FILE_ATTRIBUTE_DATA a;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &a)) {
        const DWORD e = GetLastError();
        // Listed, yet no attributes: Wine answers so for a FIFO, a device
        // or a socket.
        why = e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND    ? file_answer::missing
              : e != ERROR_ACCESS_DENIED && listed(path) ? file_answer::not_regular
                                                         : file_answer::unreadable;
        return nullptr;
    }
    if (why = refusal(facts_of(a.dwFileAttributes, a.nFileSizeHigh, a.nFileSizeLow)); !why.empty())
        return nullptr;

    HANDLE opened = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        why = file_answer::unreadable;
        return nullptr;
    }
    std::uint64_t size = 0;
    if (why = refusal_of(opened, size); !why.empty()) {
        CloseHandle(opened);
        return nullptr;
    }
    return std::make_unique<Opened>(opened, size);
}

}  // namespace forms
