# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build's resources and its zip: virsella.exe (one static program),
# virsella-cli.exe, the card backs, sounds and help, Qt's Russian texts, the
# licence and a short readme in Russian for the player.
set(VIRSELLA_WINDOWS_ICON "" CACHE FILEPATH "The heart as a Windows icon (virsella-artgen --windows-icon)")
set(VIRSELLA_QT_TRANSLATION /usr/share/qt6/translations/qtbase_ru.qm CACHE FILEPATH "Qt's Russian texts")
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/virsella.rc.in ${CMAKE_BINARY_DIR}/virsella.rc @ONLY)
target_sources(virsella PRIVATE ${CMAKE_BINARY_DIR}/virsella.rc)
set_property(SOURCE ${CMAKE_BINARY_DIR}/virsella.rc APPEND PROPERTY OBJECT_DEPENDS
    ${PROJECT_SOURCE_DIR}/packaging/windows/virsella.manifest ${VIRSELLA_WINDOWS_ICON})

set(zip_name virsella-${PROJECT_VERSION}-windows-x64)
set(zip_root ${CMAKE_BINARY_DIR}/${zip_name})
add_custom_target(windows_zip
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${zip_root} ${CMAKE_BINARY_DIR}/${zip_name}.zip
    COMMAND ${CMAKE_COMMAND} -E make_directory ${zip_root}/translations
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/data ${zip_root}
    COMMAND ${CMAKE_COMMAND} -E copy ${VIRSELLA_QT_TRANSLATION} ${zip_root}/translations/
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/COPYING ${PROJECT_SOURCE_DIR}/packaging/windows/ПРОЧТИ.txt ${zip_root}/
    COMMAND ${CMAKE_STRIP} -o ${zip_root}/virsella.exe $<TARGET_FILE:virsella>
    COMMAND ${CMAKE_STRIP} -o ${zip_root}/virsella-cli.exe $<TARGET_FILE:virsella-cli>
    COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR} ${CMAKE_COMMAND} -E tar cf ${zip_name}.zip --format=zip ${zip_name}
    DEPENDS virsella virsella-cli
    COMMENT "Packing ${zip_name}.zip"
    VERBATIM)

# Start to first paint under Wine, the game's window against a minimal static
# Qt window built the same way (bench/windows-startup.sh); not in the zip.
add_executable(bench-startup-game EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/bench/startup_game.cpp)
target_link_libraries(bench-startup-game PRIVATE virsella_ui)
add_executable(bench-startup-minimal EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/bench/startup_minimal.cpp)
target_link_libraries(bench-startup-minimal PRIVATE Qt6::Widgets)
foreach(bench bench-startup-game bench-startup-minimal)
    target_include_directories(${bench} PRIVATE ${PROJECT_SOURCE_DIR}/bench)
    qt_import_plugins(${bench} INCLUDE Qt6::QWindowsIntegrationPlugin Qt6::QWindowsVistaStylePlugin)
endforeach()
