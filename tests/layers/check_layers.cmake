# Includes point one way: core <- widgets <- windows <- app. A source file
# may include its own layer and those below it; core and its tests include
# nothing above core and no Qt Gui or Widgets header, and core_tests runs
# without those libraries. (The window tests drive the whole program, so
# they may include the program's set-up.)
#
# Run as a test: cmake -DSOURCE_DIR=... -DGUI_INCLUDES="dir;dir" -DCORE_TESTS=path -P check_layers.cmake

set(layers core widgets windows app)
set(failures "")

function(rank_of layer out)
    list(FIND layers "${layer}" r)
    set(${out} ${r} PARENT_SCOPE)
endfunction()

# A header of Qt Gui or Qt Widgets, by name or by module prefix.
function(is_gui_header header out)
    set(${out} FALSE PARENT_SCOPE)
    if(header MATCHES "^Qt(Gui|Widgets|OpenGL|OpenGLWidgets|PrintSupport)/")
        set(${out} TRUE PARENT_SCOPE)
        return()
    endif()
    foreach(dir IN LISTS GUI_INCLUDES)
        if(EXISTS "${dir}/${header}" AND NOT IS_DIRECTORY "${dir}/${header}")
            set(${out} TRUE PARENT_SCOPE)
            return()
        endif()
    endforeach()
endfunction()

foreach(root src tests)
    foreach(layer IN LISTS layers)
        rank_of(${layer} own)
        if(root STREQUAL "tests" AND NOT layer STREQUAL "core")
            continue()
        endif()
        file(GLOB_RECURSE files "${SOURCE_DIR}/${root}/${layer}/*.h" "${SOURCE_DIR}/${root}/${layer}/*.cpp")
        foreach(file IN LISTS files)
            file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
            file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
            foreach(line IN LISTS lines)
                if(line MATCHES "#[ \t]*include[ \t]*\"([a-z]+)/")
                    rank_of("${CMAKE_MATCH_1}" target)
                    if(target GREATER own)
                        list(APPEND failures "${shown}: ${line} points up from ${layer} to ${CMAKE_MATCH_1}")
                    endif()
                endif()
                if(layer STREQUAL "core" AND line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
                    is_gui_header("${CMAKE_MATCH_1}" gui)
                    if(gui)
                        list(APPEND failures "${shown}: ${line} is a Qt Gui or Widgets header in core")
                    endif()
                endif()
            endforeach()
        endforeach()
    endforeach()
endforeach()

if(CORE_TESTS)
    file(GET_RUNTIME_DEPENDENCIES EXECUTABLES "${CORE_TESTS}" RESOLVED_DEPENDENCIES_VAR libraries
         UNRESOLVED_DEPENDENCIES_VAR unresolved)
    foreach(library IN LISTS libraries unresolved)
        if(library MATCHES "Qt6(Gui|Widgets)")
            list(APPEND failures "core_tests links ${library}")
        endif()
    endforeach()
endif()

if(failures)
    foreach(failure IN LISTS failures)
        message(NOTICE "${failure}") # unwrapped, one a line
    endforeach()
    message(FATAL_ERROR "Layer rule broken")
endif()
message(STATUS "Layers: every include points down, core needs no Qt Gui or Widgets")
