# Fails when a translation lacks a text that the sources show, or leaves one
# unfinished: such a text would appear in English on a translated screen.
#   cmake -DLUPDATE=... -DSOURCE_LIST=... -DWORK_DIR=... "-DTS_FILES=a.ts|b.ts" -P CheckComplete.cmake
string(REPLACE "|" ";" ts_files "${TS_FILES}")
file(MAKE_DIRECTORY ${WORK_DIR})
set(failed FALSE)
foreach(ts ${ts_files})
    get_filename_component(name ${ts} NAME)
    configure_file(${ts} ${WORK_DIR}/${name} COPYONLY)
    execute_process(
        COMMAND ${LUPDATE} -silent -no-obsolete -locations none @${SOURCE_LIST} -ts ${WORK_DIR}/${name}
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(SEND_ERROR "lupdate failed on ${name}")
    endif()
    file(READ ${WORK_DIR}/${name} content)
    string(REGEX MATCHALL "type=\"unfinished\"" unfinished "${content}")
    list(LENGTH unfinished count)
    if(count GREATER 0)
        message(SEND_ERROR "${name}: ${count} texts of the sources are not translated "
                           "(cmake --build build --target update_translations, then translate them)")
        set(failed TRUE)
    endif()
endforeach()
if(NOT failed)
    message(STATUS "Every text of the sources is translated in: ${TS_FILES}")
endif()
