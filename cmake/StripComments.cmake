# Run by CPack between staging and packing (CPACK_PRE_BUILD_SCRIPTS): the
# programs lose the compiler's .comment section, as dh_strip does for the
# Debian source package, since nothing at run time reads it.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(file ${staged})
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(COMMAND "${CPACK_OBJCOPY_PROGRAM}" --remove-section=.comment "${file}"
                    RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "objcopy could not strip .comment from ${file}")
    endif()
  endif()
endforeach()
