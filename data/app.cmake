# The game as a desktop knows it: one ID names its menu entry, metainfo and
# icons; the name, summary and description are the ones every listing shows.
set(APP_ID io.github.mrwuzzet.MrWuzzet)
set(APP_NAME "Mr. Wuzzet")
set(APP_SUMMARY "Click the furry Wuzzet before it jumps to another hole")
# The same within a sentence: "mrwuzzet - click the furry Wuzzet ...".
string(SUBSTRING "${APP_SUMMARY}" 0 1 first)
string(SUBSTRING "${APP_SUMMARY}" 1 -1 rest)
string(TOLOWER "${first}" first)
set(APP_SUMMARY_PHRASE "${first}${rest}")
# Plain text with line breaks where a package description needs them;
# no markup, since it goes into XML as it is.
set(APP_DESCRIPTION "A small reflex game in one window. The Wuzzet, a brown furry creature, pops
out of one of nine holes and jumps to another at a steady pace; click the hole
that holds it. A hit is worth 5000 points, a click on an empty hole costs one
of three spare lives, and the fourth miss ends the game. Every 100,000 points
the level rises and the Wuzzet gets quicker; 400,000 points wins.")
set(APP_DEVELOPER "Mr. Wuzzet developers")
# The project's one home, named as the application ID is: its site, and its
# repository with the bug tracker; the screenshots as the version's tag holds them.
set(APP_HOMEPAGE "https://mrwuzzet.github.io/")
set(APP_REPOSITORY "https://github.com/mrwuzzet/mrwuzzet")
set(APP_BUGTRACKER "${APP_REPOSITORY}/issues")
set(APP_SCREENSHOTS "https://raw.githubusercontent.com/mrwuzzet/mrwuzzet/v${PROJECT_VERSION}/docs")
set(APP_CONTACT "${APP_DEVELOPER} <mrwuzzet@users.noreply.github.com>")
# The software centres' banner behind the icon: the globe's blue, and its
# dark blue on a dark desktop.
set(APP_BRAND_LIGHT "#8cb4ff")
set(APP_BRAND_DARK "#000080")
