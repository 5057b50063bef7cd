# The software-centre record, resources/desktop/app.metainfo.xml.in filled in.
#
# Included by JadeinkInstall.cmake, and by the test that checks the record with screenshots.
# Software centres take screenshots only from the web: the record shows the README's two
# screenshots when the build is told the web folder they are published in
# (JADEINK_SCREENSHOT_URL), and none otherwise, rather than an address that leads nowhere.

# The width and height that the PNG `file` declares in its header.
function(jadeink_png_size file out_width out_height)
  file(READ "${file}" header LIMIT 24 HEX)
  if(NOT header MATCHES "^89504e470d0a1a0a")
    message(FATAL_ERROR "${file} is not a PNG")
  endif()
  string(SUBSTRING "${header}" 32 8 width)
  string(SUBSTRING "${header}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  set(${out_width} ${width} PARENT_SCOPE)
  set(${out_height} ${height} PARENT_SCOPE)
endfunction()

# One <screenshot> of docs/`name`, with its caption in English and Chinese. Software centres
# show screenshots up to 1000 × 700 pixels unscaled; a larger one is refused here.
function(jadeink_screenshot_xml name kind caption caption_zh out)
  set(picture "${PROJECT_SOURCE_DIR}/docs/${name}")
  if(NOT CMAKE_SCRIPT_MODE_FILE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${picture}")
  endif()
  jadeink_png_size("${picture}" width height)
  if(width GREATER 1000 OR height GREATER 700)
    message(FATAL_ERROR "docs/${name} is ${width} × ${height}; the software centre's screenshots are at most 1000 × 700")
  endif()
  set(${out} "<screenshot type=\"${kind}\">
      <caption>${caption}</caption>
      <caption xml:lang=\"zh-CN\">${caption_zh}</caption>
      <image type=\"source\" width=\"${width}\" height=\"${height}\">${JADEINK_SCREENSHOT_URL}/${name}</image>
    </screenshot>" PARENT_SCOPE)
endfunction()

# Writes the record to `output`, from JADEINK_APP_ID, PROJECT_VERSION, JADEINK_STUDIO,
# JADEINK_HOME_PAGE and JADEINK_SCREENSHOT_URL.
function(jadeink_write_metainfo output)
  set(JADEINK_HOME_PAGE_URL "")
  if(NOT JADEINK_HOME_PAGE STREQUAL "")
    set(JADEINK_HOME_PAGE_URL "<url type=\"homepage\">${JADEINK_HOME_PAGE}</url>")
  endif()
  set(JADEINK_SCREENSHOTS "")
  if(NOT JADEINK_SCREENSHOT_URL STREQUAL "")
    if(NOT JADEINK_SCREENSHOT_URL MATCHES "^https?://[^\"\\\\ <>&]+$")
      message(FATAL_ERROR "JADEINK_SCREENSHOT_URL must be an http:// or https:// address without spaces, "
                          "quotes or markup, or empty; it is \"${JADEINK_SCREENSHOT_URL}\"")
    endif()
    string(REGEX REPLACE "/+$" "" JADEINK_SCREENSHOT_URL "${JADEINK_SCREENSHOT_URL}")
    jadeink_screenshot_xml(screenshot.png default
      "The board of beads, the score and the idioms being dealt"
      "珠子棋盘、得分和正在发放的成语" chinese)
    jadeink_screenshot_xml(screenshot-en.png extra
      "The same game on an English desktop; the idioms stay Chinese"
      "英文桌面上的同一个游戏，成语仍是中文" english)
    set(JADEINK_SCREENSHOTS "<screenshots>
    ${chinese}
    ${english}
  </screenshots>")
  endif()
  configure_file("${PROJECT_SOURCE_DIR}/resources/desktop/app.metainfo.xml.in" "${output}" @ONLY)
endfunction()
