// The floor for a move's picture reads traced from outside: a Win32
// program that reads the ten files of a move whole with CreateFile and
// ReadFile, as often as the traced moves come, and does nothing else.  Run
// in the folder of the game's pictures.
#include "move_files.h"

#include <vector>

namespace {

constexpr int moves = 8;

}  // namespace

int main()
{
    std::vector<unsigned char> bytes;
    for (int move = 0; move < moves; ++move) {
        for (const wchar_t* file : bench::move_pictures)
            if (!bench::read_whole(file, bytes))
                return 1;
        // Apart as a game's moves are, so that the trace tells them apart.
        Sleep(300);
    }
    return 0;
}
