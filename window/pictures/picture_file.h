// The game's pictures read from the working folder, the same on every
// platform: what a file must be before it is read, the header and pixels
// decoded once (bmp.h), and the one sentence that tells the player which
// picture could not be loaded, from which folder, and why.
#pragma once

#include "bmp.h"

#include <cstdint>
#include <memory>
#include <string>

namespace forms {

// Far beyond any cell picture, and small enough that a bad file cannot
// take the memory or the time of the game.
constexpr std::uint64_t max_file_bytes = 64 << 20;

// What the file system tells of a file, looked at without opening it, and
// again once it is open.
struct FileFacts {
    enum class Kind { regular, folder, other } kind;
    std::uint64_t size;
};

// Why a file of these facts is not read, or "".  A FIFO or a device is
// never opened: that could hang the game or disturb the device.
std::string refusal(const FileFacts& facts);

// The file system's answers, in the words the player reads.
namespace file_answer {
inline constexpr const char* missing = "no such file";
inline constexpr const char* loop = "its links lead round in a loop";
inline constexpr const char* unreadable = "the file cannot be read";
inline constexpr const char* not_regular = "it is not a regular file";
// The network failed on the way to it: the file may well be there.
inline constexpr const char* unfetched = "it could not be fetched";
}  // namespace file_answer

// Each platform supplies these two in its own file system's terms
// (cmake/platform/; the game's page its own, web_game_page in
// window/web/CMakeLists.txt): the folder that `file`, relative to the working
// directory, is looked for in, as the player would name it; and `file`
// opened, once refusal() has passed both what the name leads to and what
// was opened, or null and why not.
std::string picture_folder(const std::string& file);
std::unique_ptr<PictureBytes> open_picture_file(const std::string& file, std::string& why);

// The sentence that tells the player that `file` could not be loaded, and
// `why`.
std::string cannot_load(const std::string& file, const std::string& why);

}  // namespace forms
