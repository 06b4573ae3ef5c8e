# Where an install puts the game, under any prefix: as Debian's policy and
# the file system hierarchy want a game, the program in games/ and the
# pictures it plays in share/games/.
include(GNUInstallDirs)
set(GAME_INSTALL_DIR games)
set(PICTURES_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/games/mrwuzzet)
