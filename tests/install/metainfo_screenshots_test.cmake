# Writes the metainfo with the screenshots' folder given on the command line and checks that
# appstreamcli accepts it without an error, warning or info, and that both screenshots stand in
# it with their captions in both languages.
include("${PROJECT_SOURCE_DIR}/cmake/JadeinkMetainfo.cmake")
set(JADEINK_STUDIO "翰墨方阵开发组")
jadeink_write_metainfo("${OUTPUT}")
execute_process(COMMAND appstreamcli validate --pedantic --strict --no-net "${OUTPUT}"
                RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "appstreamcli rejects ${OUTPUT}:\n${report}")
endif()
file(READ "${OUTPUT}" metainfo)
foreach(name screenshot.png screenshot-en.png)
  if(NOT metainfo MATCHES "<image type=\"source\" width=\"[0-9]+\" height=\"[0-9]+\">https://jadeink.invalid/pictures/${name}</image>")
    message(FATAL_ERROR "${OUTPUT} does not show ${name} from the screenshots' folder:\n${metainfo}")
  endif()
endforeach()
string(REGEX MATCHALL "<caption xml:lang=\"zh-CN\">" chinese_captions "${metainfo}")
list(LENGTH chinese_captions count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "${OUTPUT} has ${count} Chinese captions, not one per screenshot")
endif()
