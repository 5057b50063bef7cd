# The jadeink program as a Linux desktop game: icon, help page, desktop entry, metainfo, install layout.
#
# Included by src/main/CMakeLists.txt once the target `jadeink` exists. In the build folder the
# help page sits beside the executable, as the sounds and music do. `cmake --install` puts the
# executable with all its data into <prefix>/lib/jadeink/ and links <prefix>/bin/jadeink to it
# (/usr/games/jadeink when the prefix is /usr, as Debian keeps its games); the program finds its
# folder through /proc/self/exe, which resolves the link. The manual page, the licences and the
# changelog go where Debian expects them, the page and the changelog compressed.

set(JADEINK_PROGRAM_DIR "lib/jadeink")
set(JADEINK_ICON_SIZES 16 32 48 64 128 256)
# Folders made by the install are world-readable, whatever the umask: a package wants 0755.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The studio, read from the header the program itself shows it from (its name may stand in its
# translation marker); the home page and the screenshots' folder are the ones the build was
# configured with, and the metainfo names none without them.
file(STRINGS "${PROJECT_SOURCE_DIR}/src/main/maker.h" maker_lines ENCODING UTF-8
     REGEX "inline constexpr char [A-Za-z]+\\[\\] = (QT_TRANSLATE_NOOP\\(\"Maker\", )?\"")
foreach(line IN LISTS maker_lines)
  if(line MATCHES "char ([A-Za-z]+)\\[\\] = (QT_TRANSLATE_NOOP\\(\"Maker\", )?\"([^\"]*)\"")
    set(JADEINK_MAKER_${CMAKE_MATCH_1} "${CMAKE_MATCH_3}")
  endif()
endforeach()
if(NOT JADEINK_MAKER_StudioName)
  message(FATAL_ERROR "src/main/maker.h no longer defines StudioName as a plain string")
endif()
set(JADEINK_STUDIO "${JADEINK_MAKER_StudioName}")
set(JADEINK_SCREENSHOT_URL "" CACHE STRING
    "The web folder (http:// or https://) holding docs/screenshot.png and docs/screenshot-en.png; empty: the metainfo shows no screenshots")
include("${CMAKE_CURRENT_LIST_DIR}/JadeinkMetainfo.cmake")

get_target_property(jadeink_program_folder jadeink RUNTIME_OUTPUT_DIRECTORY)
if(NOT jadeink_program_folder)
  set(jadeink_program_folder "${CMAKE_CURRENT_BINARY_DIR}")
endif()
set(jadeink_desktop_folder "${CMAKE_CURRENT_BINARY_DIR}/desktop")

# The icon, drawn at build time in every size of the hicolor theme.
set(jadeink_icon_files)
foreach(size IN LISTS JADEINK_ICON_SIZES)
  set(folder "${jadeink_desktop_folder}/icons/hicolor/${size}x${size}/apps")
  set(icon "${folder}/${JADEINK_APP_ID}.png")
  add_custom_command(OUTPUT "${icon}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}"
    # A sanitizer build must not fail on the font library's own leaks while drawing.
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:icon_maker> ${size} "${icon}"
    DEPENDS icon_maker
    COMMENT "Drawing the ${size} px icon"
    VERBATIM)
  list(APPEND jadeink_icon_files "${icon}")
endforeach()

# The help page and its pictures, beside the built executable.
file(GLOB jadeink_help_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/resources/help/*")
set(jadeink_help_files)
foreach(source IN LISTS jadeink_help_sources)
  get_filename_component(name "${source}" NAME)
  add_custom_command(OUTPUT "${jadeink_program_folder}/${name}"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${source}" "${jadeink_program_folder}/${name}"
    DEPENDS "${source}"
    VERBATIM)
  list(APPEND jadeink_help_files "${jadeink_program_folder}/${name}")
endforeach()

configure_file("${PROJECT_SOURCE_DIR}/resources/desktop/app.desktop.in"
               "${jadeink_desktop_folder}/${JADEINK_APP_ID}.desktop" @ONLY)
jadeink_write_metainfo("${jadeink_desktop_folder}/${JADEINK_APP_ID}.metainfo.xml")

# The manual page and the changelog, compressed without a name or time stamp, so that a package
# built twice holds the same bytes.
set(jadeink_doc_folder "${CMAKE_CURRENT_BINARY_DIR}/doc")
configure_file("${PROJECT_SOURCE_DIR}/resources/man/jadeink.6.in" "${jadeink_doc_folder}/source/jadeink.6" @ONLY)
find_program(JADEINK_GZIP gzip REQUIRED)
set(jadeink_compressed_files)
foreach(source "${jadeink_doc_folder}/source/jadeink.6" "${PROJECT_SOURCE_DIR}/resources/debian/changelog")
  get_filename_component(name "${source}" NAME)
  set(compressed "${jadeink_doc_folder}/${name}.gz")
  add_custom_command(OUTPUT "${compressed}"
    COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${jadeink_doc_folder}/${name}"
    COMMAND ${JADEINK_GZIP} -9nf "${jadeink_doc_folder}/${name}"
    DEPENDS "${source}"
    VERBATIM)
  list(APPEND jadeink_compressed_files "${compressed}")
endforeach()
# The changelog's first entry names the version the package is built as.
file(STRINGS "${PROJECT_SOURCE_DIR}/resources/debian/changelog" changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^jadeink \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "resources/debian/changelog begins with '${changelog_top}', not version ${PROJECT_VERSION}")
endif()

add_custom_target(jadeink_desktop_files DEPENDS ${jadeink_icon_files} ${jadeink_help_files} ${jadeink_compressed_files})
add_dependencies(jadeink jadeink_desktop_files)

if(COMMAND jadeink_place_audio_assets AND NOT TARGET jadeink_audio_assets)
  jadeink_place_audio_assets(jadeink DESTINATION "${JADEINK_PROGRAM_DIR}")
endif()

install(TARGETS jadeink RUNTIME DESTINATION "${JADEINK_PROGRAM_DIR}")
install(FILES ${jadeink_help_files} DESTINATION "${JADEINK_PROGRAM_DIR}")
install(CODE "set(JADEINK_PROGRAM_DIR \"${JADEINK_PROGRAM_DIR}\")")
install(CODE [[
  set(link_folder bin)
  if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(link_folder games)
  endif()
  set(bin_folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${link_folder}")
  message(STATUS "Installing: ${bin_folder}/jadeink -> ../${JADEINK_PROGRAM_DIR}/jadeink")
  file(MAKE_DIRECTORY "${bin_folder}")
  file(CREATE_LINK "../${JADEINK_PROGRAM_DIR}/jadeink" "${bin_folder}/jadeink" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${bin_folder}/jadeink")
]])
install(FILES "${jadeink_desktop_folder}/${JADEINK_APP_ID}.desktop" DESTINATION share/applications)
install(FILES "${jadeink_desktop_folder}/${JADEINK_APP_ID}.metainfo.xml" DESTINATION share/metainfo)
install(DIRECTORY "${jadeink_desktop_folder}/icons/hicolor" DESTINATION share/icons)
# The idiom texts built into the program carry their own MIT notice, which must travel with it.
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" "${PROJECT_SOURCE_DIR}/resources/licences/idiom-data.txt"
              "${PROJECT_SOURCE_DIR}/resources/debian/copyright" "${jadeink_doc_folder}/changelog.gz"
        DESTINATION share/doc/jadeink)
install(FILES "${jadeink_doc_folder}/jadeink.6.gz" DESTINATION share/man/man6)
include("${CMAKE_CURRENT_LIST_DIR}/JadeinkPackage.cmake")
