# velmora_sources(<variable> <folder>...): every .cpp below the folders, without any main.cpp.
function(velmora_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# velmora_floor(<name> [FOLDERS <folder>...] [ON <floor>] [USES <library>...])
function(velmora_floor name)
  cmake_parse_arguments(floor "" "ON" "FOLDERS;USES" ${ARGN})
  if(NOT floor_FOLDERS)
    set(floor_FOLDERS ${name})
  endif()
  velmora_sources(sources ${floor_FOLDERS})
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${floor_ON} ${floor_USES})

  set(visible ${floor_FOLDERS} ${${floor_ON}_VISIBLE})
  set(${name}_VISIBLE ${visible} PARENT_SCOPE)
  list(JOIN visible "|" visible)
  foreach(folder IN LISTS floor_FOLDERS)
    list(APPEND FLOOR_RULES "${folder}=${visible}")
  endforeach()
  set(FLOOR_RULES ${FLOOR_RULES} PARENT_SCOPE)
endfunction()

# Makes <target> fail to build while any include runs upward.
function(velmora_check_floors target)
  list(TRANSFORM FLOOR_RULES REPLACE "=.*" "/*" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
  add_custom_command(OUTPUT floors.checked
    COMMAND ${CMAKE_COMMAND} "-DRULES=${FLOOR_RULES}" -P cmake/check_floors.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/floors.checked
    DEPENDS ${files} cmake/check_floors.cmake
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Checking the floors" VERBATIM)
  add_custom_target(floors DEPENDS floors.checked)
  add_dependencies(${target} floors)
endfunction()
