# Installs the build into a fresh prefix and checks what a desktop needs: both programs, the
# desktop entry, the icons and the metainfo, the entry and the metainfo passed by the desktop's
# own validators without errors or warnings.
#   cmake -DBUILD_DIR=<build> -DPREFIX=<empty folder> -DAPP_ID=<desktop id> -P CheckInstall.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${errors}")
endif()

set(desktop_entry share/applications/${APP_ID}.desktop)
set(metainfo share/metainfo/${APP_ID}.metainfo.xml)
set(expected bin/ZorvChess bin/zorv-engine ${desktop_entry} ${metainfo}
    share/icons/hicolor/scalable/apps/${APP_ID}.svg)
foreach(size IN ITEMS 16 24 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(file IN LISTS expected)
    if(NOT EXISTS ${PREFIX}/${file})
        message(SEND_ERROR "not installed: ${file}")
    endif()
endforeach()

# Runs a validator; any complaint, or a line of its answer marked as error or warning, fails.
function(validate)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    if(NOT status EQUAL 0 OR output MATCHES "(^|\n)[EW]: ")
        message(SEND_ERROR "${ARGN}:\n${output}")
    endif()
endfunction()
validate(desktop-file-validate ${PREFIX}/${desktop_entry})
validate(appstreamcli validate --no-net ${PREFIX}/${metainfo})
# The tree as a whole: the metainfo's launchable names the installed desktop entry.
validate(appstreamcli validate-tree --no-net ${PREFIX})
