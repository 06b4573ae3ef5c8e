// The folder the game plays in: the game reads its three pictures from its
// working folder each time it shows one, so this chooses that folder.
#pragma once

#include <string>

// Where an install put the pictures, found from the program's own place,
// so that an install anywhere, moved or not, finds its own; empty where
// there are none, as for the program in its build tree.
std::string installed_pictures();

// Makes the working folder the player's `asked` one, else the installed
// pictures' folder; with neither, the working folder stays as it is.
// False, with the line said on standard error, when `asked` cannot be
// entered.
bool enter_pictures_folder(const std::string& asked, const std::string& installed);

// Added to the sentence of a picture `file` that cannot be loaded from a
// folder of the player's: where the installed pictures are; else "".
std::string pictures_hint(const std::string& installed, const std::string& file);
