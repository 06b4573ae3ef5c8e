// The floor for a move's picture reads traced from outside: a Win32
// program that reads the ten files of a move whole with CreateFile and
// ReadFile, as often as the traced moves come, and does nothing else.  Run
// in the folder of the game's pictures.
#include <windows.h>

#include <vector>

namespace {

constexpr int moves = 8;

// What one move loads: every cell emptied, then the Wuzzet in one.
constexpr const wchar_t* move_pictures[] = {L"nowuzzet.bmp", L"nowuzzet.bmp", L"nowuzzet.bmp", L"nowuzzet.bmp",
                                            L"nowuzzet.bmp", L"nowuzzet.bmp", L"nowuzzet.bmp", L"nowuzzet.bmp",
                                            L"nowuzzet.bmp", L"wuzzet.bmp"};

}  // namespace

int main()
{
    std::vector<unsigned char> bytes;
    for (int move = 0; move < moves; ++move) {
        for (const wchar_t* file : move_pictures) {
            HANDLE f = CreateFileW(file, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
            if (f == INVALID_HANDLE_VALUE)
                return 1;
            bytes.resize(GetFileSize(f, nullptr));
            DWORD n = 0;
            ReadFile(f, bytes.data(), DWORD(bytes.size()), &n, nullptr);
            CloseHandle(f);
        }
        // Apart as a game's moves are, so that the trace tells them apart.
        Sleep(300);
    }
    return 0;
}
