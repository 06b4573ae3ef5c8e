// The web page's icons: what a browser shows for the installed game and a
// phone puts on its home screen.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "canvas.h"

// Each icon under the name the page's manifest gives it.
std::vector<std::pair<std::string, Canvas>> web_icons();
