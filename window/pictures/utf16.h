// The game's texts are UTF-8; the window API's are UTF-16.
#pragma once

#include <string>

namespace forms {

std::wstring wide(const std::string& utf8);
std::string utf8(const std::wstring& wide);

}  // namespace forms
