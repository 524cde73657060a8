# The layers of the program. Every folder is one library that links only the layers below it, and
# every folder's allowed includes are recorded in one table; the layer check in tests/layers reads
# each #include "folder/..." line against that table and fails the build on a crossing.

# Records that files in `folder` may include the folders of the given targets or folders.
function(zorv_record_layer folder)
    set(allowed)
    foreach(item IN LISTS ARGN)
        if(TARGET ${item})
            get_target_property(item_folders ${item} ZORV_FOLDERS)
            list(APPEND allowed ${item_folders})
        else()
            list(APPEND allowed ${item})
        endif()
    endforeach()
    list(JOIN allowed "," allowed_text)
    set_property(GLOBAL APPEND PROPERTY ZORV_LAYER_TABLE "${folder}=${allowed_text}")
endfunction()

# zorv_layer(<target> FOLDER <folder> [USES <targets>...] [QT <components>...]
#            [LIBRARIES <other libraries>...] [RESOURCES <qrc files>...])
# A static library of the folder's sources (main.cpp excepted). A library that carries Qt
# resources registers them with Q_INIT_RESOURCE where they are first needed, as a static
# library's unreferenced resource objects would otherwise be left out of the program.
function(zorv_layer target)
    cmake_parse_arguments(ARG "" "FOLDER" "USES;QT;LIBRARIES;RESOURCES" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/${ARG_FOLDER}/*.cpp ${PROJECT_SOURCE_DIR}/${ARG_FOLDER}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    zorv_record_layer(${ARG_FOLDER} ${ARG_USES})
    if(NOT sources)
        return()
    endif()
    list(TRANSFORM ARG_RESOURCES PREPEND ${PROJECT_SOURCE_DIR}/resources/)
    add_library(${target} STATIC ${sources} ${ARG_RESOURCES})
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON ZORV_FOLDERS ${ARG_FOLDER})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    list(TRANSFORM ARG_QT PREPEND Qt6::)
    target_link_libraries(${target} PUBLIC ${ARG_USES} ${ARG_QT} ${ARG_LIBRARIES})
    zorv_target_defaults(${target})
endfunction()
