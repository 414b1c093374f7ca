# cmake -D OBJDUMP=<objdump> -D FOLDER=<the program's folder> -P check_shipped_files.cmake
#
# What a user copies is the program's folder: every program and library there
# must be free of debug sections (.debug_*): the line tables every test
# program carries, and the mingw runtime's own, would make the program several
# times as large.
file(GLOB shipped "${FOLDER}/*.exe" "${FOLDER}/*.dll")
if(NOT shipped)
  message(FATAL_ERROR "no program or library in ${FOLDER}")
endif()

set(with_debug_sections "")
foreach(file IN LISTS shipped)
  execute_process(COMMAND "${OBJDUMP}" -h "${file}"
                  OUTPUT_VARIABLE headers ERROR_VARIABLE error RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} could not read ${file}: ${error}")
  endif()
  string(REGEX MATCHALL "\\.debug_[A-Za-z_]+" sections "${headers}")
  get_filename_component(name "${file}" NAME)
  if(sections)
    list(JOIN sections " " sections)
    string(APPEND with_debug_sections "\n  ${name}: ${sections}")
  else()
    message(STATUS "${name}: no debug sections")
  endif()
endforeach()
if(with_debug_sections)
  message(FATAL_ERROR "debug sections in what a user copies (${FOLDER}):${with_debug_sections}")
endif()
