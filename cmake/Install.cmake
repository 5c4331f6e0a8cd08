# Installing and packaging the game: where it finds its data, its version, the install rules,
# the desktop entry, icon, AppStream metadata, manual page and licence texts, and the Debian
# package (cpack -G DEB). Included at the end of the top-level CMakeLists.txt.
include(GNUInstallDirs)

set(LOAMVALE_APP_ID org.loamvale.Loamvale)

# --- The data folder ---------------------------------------------------------------------------
# A build tree keeps finding its source tree's data: data/ beside each folder of programs links
# to it (the game, the test suites, the benchmarks and fuzzers), so edits to data/ show at once.
foreach(dir "" tests bench tests/fuzz)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/${dir})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/data ${CMAKE_BINARY_DIR}/${dir}/data SYMBOLIC)
endforeach()
# The prefix the build is configured for, the last place looked: only this file sees it, so a
# new prefix recompiles nothing else.
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/platform/data/ShippedData.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS LOAMVALE_INSTALL_DATA_DIR="${CMAKE_INSTALL_FULL_DATADIR}/loamvale")

# --- The version -------------------------------------------------------------------------------
# The project's version and the checkout's commit, written at every build; the file and what
# links it change only when the commit does.
set(version_source ${CMAKE_BINARY_DIR}/generated/BuildVersion.cpp)
set(version_command ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DOUTPUT=${version_source}
  -DVERSION=${PROJECT_VERSION} -P ${CMAKE_SOURCE_DIR}/cmake/WriteBuildVersion.cmake)
execute_process(COMMAND ${version_command})
add_custom_target(loamvale_build_version COMMAND ${version_command}
  BYPRODUCTS ${version_source} VERBATIM)
target_sources(loamvale_app PRIVATE ${version_source})
add_dependencies(loamvale_app loamvale_build_version)

# The rest is the desktop game's; a browser build ships its data its own way.
if(EMSCRIPTEN)
  return()
endif()

# --- What a desktop needs ----------------------------------------------------------------------
# The icon, painted by a small program of ours into the hicolor layout at build time.
add_executable(loamvale_icon_painter ${CMAKE_SOURCE_DIR}/packaging/icon/IconPainter.cpp)
target_link_libraries(loamvale_icon_painter PRIVATE ${STB_LIB})
set(icon_dir ${CMAKE_BINARY_DIR}/icons/hicolor)
add_custom_command(OUTPUT ${icon_dir}/scalable/apps/${LOAMVALE_APP_ID}.svg
  COMMAND loamvale_icon_painter ${icon_dir} ${LOAMVALE_APP_ID}
  DEPENDS loamvale_icon_painter
  COMMENT "Painting the icon" VERBATIM)
add_custom_target(loamvale_icon ALL DEPENDS ${icon_dir}/scalable/apps/${LOAMVALE_APP_ID}.svg)

set(packaging_dir ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${LOAMVALE_APP_ID}.metainfo.xml
  ${packaging_dir}/${LOAMVALE_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/loamvale.6 ${packaging_dir}/loamvale.6 @ONLY)

# --- Install rules -----------------------------------------------------------------------------
install(TARGETS loamvale RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# data/ holds the licence texts of what the game ships and uses (data/licences).
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/loamvale)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${LOAMVALE_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging_dir}/${LOAMVALE_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${icon_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${packaging_dir}/loamvale.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/data/licences/README.md
  DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

# --- The Debian package ------------------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME loamvale)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Loamvale developers")
set(CPACK_PACKAGE_CONTACT "The Loamvale developers <loamvale@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D farming game of fifty levels")
set(CPACK_PACKAGE_DESCRIPTION
  "Tractors attach implements and cultivate fields, a combine harvests and unloads grain at a
truck, a forestry arm cuts trees, a truck delivers, and six drone models spray fields and put
out fires. Each level has a timer, fuel and damage; coins buy vehicles in a garage of twelve.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries come from dpkg-shlibdeps; the fonts are opened by path at run time, so
# they are named here: Noto for the Latin, Arabic and Devanagari scripts, Droid as the fallback
# for Chinese and Japanese, and Noto CJK, nicer for those, when available. SDL opens libGL (X11)
# or libEGL (Wayland) itself, so shlibdeps cannot see them; Mesa's drivers draw the window on
# machines without a vendor driver.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-droid-fallback, libgl1, libegl1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, libgl1-mesa-dri")
include(CPack)
