#include "pictures_folder.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string installed_pictures()
{
    std::error_code failed;
    const fs::path program = fs::read_symlink("/proc/self/exe", failed);
    if (failed)
        return {};
    const fs::path folder = (program.parent_path() / PICTURES_FROM_PROGRAM).lexically_normal();
    return fs::is_directory(folder, failed) ? folder.string() : std::string();
}

bool enter_pictures_folder(const std::string& asked, const std::string& installed)
{
    const std::string& folder = asked.empty() ? installed : asked;
    if (folder.empty())
        return true;
    std::error_code failed;
    fs::current_path(folder, failed);
    if (failed)
        std::fprintf(stderr, "mrwuzzet: cannot play in the folder %s: %s\n", folder.c_str(),
                     failed.message().c_str());
    return !failed;
}

// Asked to play the pictures of a folder of the player's, the player needs
// to know where the game's own are.
std::string pictures_hint(const std::string& installed, const std::string& file)
{
    std::error_code failed;
    if (installed.empty() || !fs::exists(fs::path(installed) / file, failed) ||
        fs::equivalent(installed, fs::current_path(failed), failed))
        return {};
    return "\nThe game's pictures are installed in " + installed +
           ": the game plays them when started without --pictures.";
}
