// What the Wine benches' bare programs do for a move's pictures: the ten
// files one move loads (every cell emptied, then the Wuzzet in one), each
// read whole with CreateFile and ReadFile, the least a program can do.
#pragma once

#include <windows.h>

#include <vector>

namespace bench {

constexpr const wchar_t* move_pictures[] = {L"nowuzzet.bmp", L"nowuzzet.bmp", L"nowuzzet.bmp", L"nowuzzet.bmp",
                                            L"nowuzzet.bmp", L"nowuzzet.bmp", L"nowuzzet.bmp", L"nowuzzet.bmp",
                                            L"nowuzzet.bmp", L"wuzzet.bmp"};

// `file`, of the working folder, whole into `into`; false if it cannot be
// opened.
inline bool read_whole(const wchar_t* file, std::vector<unsigned char>& into)
{
    HANDLE f = CreateFileW(file, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return false;
    into.resize(GetFileSize(f, nullptr));
    DWORD n = 0;
    ReadFile(f, into.data(), DWORD(into.size()), &n, nullptr);
    CloseHandle(f);
    return true;
}

}  // namespace bench
