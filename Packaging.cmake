# Installing the game (cmake --install) and the Debian package (cpack -G DEB).
include(GNUInstallDirs)

install(TARGETS virsella virsella-cli virsella-launcher RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The launcher looks for the data two folders above itself, in share/virsella/data.
install(DIRECTORY data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/virsella/data)
install(FILES packaging/org.virsella.Virsella.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/org.virsella.Virsella.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256)
    install(FILES packaging/icons/${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME org.virsella.Virsella.png)
endforeach()

set(CPACK_PACKAGE_NAME virsella)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Virsella developers")
set(CPACK_PACKAGE_CONTACT "Virsella developers <developers@virsella.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Пасьянс «Вирселлы»: a patience with a 36-card deck")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6 (>= 2.34), libstdc++6 (>= 12), libgcc-s1, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6multimedia6 (>= 6.4), fonts-comic-neue, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Пасьянс «Вирселлы»: a patience with a 36-card deck\n Cards are dealt one by one into a row of up to 32 slots; a pile whose\n two neighbours show the same suit or rank is laid onto its left\n neighbour. Russian interface.")
include(CPack)
