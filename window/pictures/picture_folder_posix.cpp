// Where the pictures are looked for, as a POSIX desktop names it; a web
// page names its site instead.
#include "picture_file.h"

#include <filesystem>

namespace forms {

std::string picture_folder(const std::string& file)
{
    std::error_code failed;
    return (std::filesystem::current_path(failed) / file).parent_path().string();
}

}  // namespace forms
