# SPDX-License-Identifier: GPL-3.0-or-later
# Installing the game (cmake --install, and the Debian package through debian/),
# where the policy for games puts things:
#   games/virsella           the command a player runs (the launcher)
#   games/virsella-cli       the engine from the command line
#   lib/games/virsella/      the game's own program, not on the PATH, and its
#                            audio module (virsella-audio.so), loaded from beside it
#   share/games/virsella/    the data files the launcher copies into the game folder
# The folders themselves are set in the top CMakeLists.txt: the launcher finds
# the game and its data from where it is installed.

install(PROGRAMS $<TARGET_FILE:virsella-launcher> DESTINATION ${VIRSELLA_INSTALL_GAMESDIR} RENAME virsella)
install(TARGETS virsella-cli RUNTIME DESTINATION ${VIRSELLA_INSTALL_GAMESDIR})
install(TARGETS virsella RUNTIME DESTINATION ${VIRSELLA_INSTALL_LIBDIR})
install(TARGETS virsella-audio LIBRARY DESTINATION ${VIRSELLA_INSTALL_LIBDIR})
install(DIRECTORY data/ DESTINATION ${VIRSELLA_INSTALL_DATADIR})
install(FILES man/virsella.6 man/virsella-cli.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES packaging/org.virsella.Virsella.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/org.virsella.Virsella.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256)
    install(FILES packaging/icons/${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME org.virsella.Virsella.png)
endforeach()
