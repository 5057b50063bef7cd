# Fails when a translation file lacks a text of the sources, or keeps one that they have dropped:
# lupdate brings a copy of each file up to date, and every entry it leaves unfinished, obsolete or
# empty is named. The window's files ('|' between them) take the texts of tr and its kin, the
# terminal's those of Translate alone (TERMINAL_ALIASES, as the build gives them). Run as: cmake
# -DLUPDATE=... -DSOURCE_DIR=... -DWINDOW_TS=... -DTERMINAL_TS=... -DTERMINAL_ALIASES=... -DWORK_DIR=... -P
file(MAKE_DIRECTORY "${WORK_DIR}")
set(faults)
string(REPLACE "|" ";" window_files "${WINDOW_TS}")
foreach(ts IN LISTS window_files ITEMS "${TERMINAL_TS}")
  get_filename_component(name "${ts}" NAME)
  set(copy "${WORK_DIR}/${name}")
  file(COPY_FILE "${ts}" "${copy}")
  set(aliases)
  if("${ts}" STREQUAL "${TERMINAL_TS}")
    set(aliases -tr-function-alias "${TERMINAL_ALIASES}")
  endif()
  execute_process(
    COMMAND "${LUPDATE}" -silent -locations none ${aliases} -I "${SOURCE_DIR}" "${SOURCE_DIR}" -ts "${copy}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  if(NOT status EQUAL 0 OR output MATCHES "[Ee]rror|[Ww]arning")
    list(APPEND faults "${name}: lupdate failed (${status}):\n${output}")
  endif()
  file(STRINGS "${copy}" lines ENCODING UTF-8)
  set(source "")
  foreach(line IN LISTS lines)
    if(line MATCHES "<source>(.*)</source>")
      set(source "${CMAKE_MATCH_1}")
    elseif(line MATCHES "type=\"(unfinished|obsolete|vanished)\"")
      list(APPEND faults "${name}: ${CMAKE_MATCH_1}: ${source}")
    elseif(line MATCHES "<translation>\\s*</translation>")
      list(APPEND faults "${name}: empty: ${source}")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n" report)
  message(FATAL_ERROR "Translations out of step with the sources (build update_translations, "
                      "then translate):\n${report}")
endif()
message(STATUS "${window_files} and ${TERMINAL_TS} complete")
