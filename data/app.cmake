# The game as a desktop knows it: one ID names its menu entry, metainfo and
# icons; the name, summary and description are the ones every listing shows.
set(APP_ID io.github.mrwuzzet.MrWuzzet)
set(APP_NAME "Mr. Wuzzet")
set(APP_SUMMARY "Click the furry Wuzzet before it jumps to another hole")
# Plain text with line breaks where a package description needs them;
# no markup, since it goes into XML as it is.
set(APP_DESCRIPTION "A small reflex game in one window. The Wuzzet, a brown furry creature, pops
out of one of nine holes and jumps to another at a steady pace; click the hole
that holds it. A hit is worth 5000 points, a click on an empty hole costs one
of three spare lives, and the fourth miss ends the game. Every 100,000 points
the level rises and the Wuzzet gets quicker; 400,000 points wins.")
set(APP_DEVELOPER "Mr. Wuzzet developers")
set(APP_HOMEPAGE "https://mrwuzzet.example.org/")
set(APP_SCREENSHOT "https://mrwuzzet.example.org/idle.png")
set(APP_RELEASE_DATE 2026-12-22)
