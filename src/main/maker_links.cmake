# Checks the maker's links of the cache and writes them to main/configured_links.h in the build folder.
function(jadeink_maker_links_header target)
  if(NOT JADEINK_HOME_PAGE STREQUAL "" AND NOT JADEINK_HOME_PAGE MATCHES "^https?://[^\"\\\\ ]+$")
    message(FATAL_ERROR "JADEINK_HOME_PAGE must be an http:// or https:// address without spaces or "
                        "quotes, or empty; it is \"${JADEINK_HOME_PAGE}\"")
  endif()
  if(NOT JADEINK_MAIL_ADDRESS STREQUAL "" AND NOT JADEINK_MAIL_ADDRESS MATCHES "^[^@\"\\\\ ]+@[^@\"\\\\ ]+$")
    message(FATAL_ERROR "JADEINK_MAIL_ADDRESS must be a mail address (name@host) or empty; it is "
                        "\"${JADEINK_MAIL_ADDRESS}\"")
  endif()
  set(folder "${PROJECT_BINARY_DIR}/generated")
  configure_file("${PROJECT_SOURCE_DIR}/src/main/configured_links.h.in" "${folder}/main/configured_links.h" @ONLY)
  target_include_directories(${target} PRIVATE "${folder}")
endfunction()
