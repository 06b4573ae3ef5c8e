// Which of the player's desktops the game opens its window on, before Qt
// picks one itself.
#pragma once

// Where the session offers X, also beside Wayland (XWayland), the game
// takes X: there the window opens at its place in its fixed frame, which
// Wayland lets no program have.  On Wayland alone it runs natively.  The
// player's own QT_QPA_PLATFORM is left as it is.  With no desktop at all
// it says so in one line and ends with status 1; so too when Qt cannot
// open the desktop it was pointed at, in place of Qt's abort.
void choose_desktop();

// After Qt has opened its desktop: Qt's own fatal messages are Qt's again.
void desktop_opened();
