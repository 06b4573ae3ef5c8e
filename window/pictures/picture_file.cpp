/*
 * Turns a file's facts, or the reason a load failed, into words for the player, without touching
 * the file itself.
 */
#include "picture_file.h"

namespace forms {

std::string refusal(const FileFacts& facts)
{
    switch (facts.kind) {
    case FileFacts::Kind::folder: return "it is a folder";
    case FileFacts::Kind::other: return file_answer::not_regular;
    case FileFacts::Kind::regular: break;
    }
    // Exactly 67108864 bytes still pass; one byte more is refused.
    if (facts.size > max_file_bytes)
        return "the file is larger than 64 MiB";
    return {};
}

std::string cannot_load(const std::string& file, const std::string& why)
{
    return "Cannot load the picture \"" + file + "\" from the folder " + picture_folder(file) + ": " + why + ".";
}

}  // namespace forms
