# Each packaged file is one build step, so only what changed is packed again.
set(ASSETS ${PROJECT_BINARY_DIR}/assets)

# velmora_pack(<job> <output below assets/> <source>... [ARGUMENTS <instead of the sources>...])
function(velmora_pack job output)
  cmake_parse_arguments(pack "" "" ARGUMENTS ${ARGN})
  if(NOT pack_ARGUMENTS)
    set(pack_ARGUMENTS ${pack_UNPARSED_ARGUMENTS})
  endif()
  add_custom_command(OUTPUT ${ASSETS}/${output}
    COMMAND pack_assets ${job} ${ASSETS}/${output} ${pack_ARGUMENTS}
    DEPENDS pack_assets ${pack_UNPARSED_ARGUMENTS}
    COMMENT "Packing ${output}" VERBATIM)
  set_property(DIRECTORY APPEND PROPERTY PACKED ${ASSETS}/${output})
endfunction()

# velmora_add_to(<bundle> FROM <folder> FILES <pattern>... [TOOL <converter> AS <extension> [WITH <option>]
#                [LEVELS <suffix>...]] [ALSO <pattern>...])
# Each matching file joins the bundle under its path below the folder: as it is, or run through
# `<converter> <source> <output> <option>` and given the new extension. LEVELS names the further files that
# the converter writes beside its output, <name>.<suffix>.<extension>. ALSO names files that the sources include.
function(velmora_add_to bundle)
  cmake_parse_arguments(add "" "FROM;TOOL;AS;WITH" "FILES;LEVELS;ALSO" ${ARGN})
  set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${add_FROM})
  list(TRANSFORM add_FILES PREPEND ${folder}/)
  file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${folder} ${add_FILES})
  if(add_ALSO)
    list(TRANSFORM add_ALSO PREPEND ${folder}/)
    file(GLOB_RECURSE included CONFIGURE_DEPENDS ${add_ALSO})
  endif()
  foreach(name IN LISTS names)
    set(file ${folder}/${name})
    set(entries ${name} ${file})
    set(outputs ${file})
    if(add_TOOL)
      set(source ${file})
      cmake_path(REPLACE_EXTENSION name LAST_ONLY ${add_AS})
      set(file ${CMAKE_CURRENT_BINARY_DIR}/${bundle}/${name})
      set(entries ${name} ${file})
      set(outputs ${file})
      foreach(level IN LISTS add_LEVELS)
        cmake_path(REPLACE_EXTENSION name LAST_ONLY ${level}.${add_AS} OUTPUT_VARIABLE smaller)
        list(APPEND entries ${smaller} ${CMAKE_CURRENT_BINARY_DIR}/${bundle}/${smaller})
        list(APPEND outputs ${CMAKE_CURRENT_BINARY_DIR}/${bundle}/${smaller})
      endforeach()
      cmake_path(GET file PARENT_PATH parent)
      file(MAKE_DIRECTORY ${parent})
      add_custom_command(OUTPUT ${outputs}
        COMMAND ${add_TOOL} ${source} ${file} ${add_WITH}
        DEPENDS ${add_TOOL} ${source} ${included}
        COMMENT "Making ${bundle}/${name}" VERBATIM)
    endif()
    set_property(DIRECTORY APPEND PROPERTY FILES_OF_${bundle} ${outputs})
    set_property(DIRECTORY APPEND PROPERTY ENTRIES_OF_${bundle} ${entries})
  endforeach()
endfunction()

# velmora_add_traditional(<bundle> FROM <folder> UNDER <prefix> FILES <pattern>... [ALSO <pattern>...]
#                         WORDS <exceptions> TOOL <converter> AS <extension> [WITH <option>])
# The drawings again with their Chinese words in traditional script (and the files that they include, so
# that they find them), each run through the converter as in velmora_add_to and joined under <prefix>/.
# WORDS is the list of words that the conversion gets wrong.
function(velmora_add_traditional bundle)
  cmake_parse_arguments(add "" "FROM;UNDER;WORDS;TOOL;AS;WITH" "FILES;ALSO" ${ARGN})
  set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${add_FROM})
  set(converted ${CMAKE_CURRENT_BINARY_DIR}/${bundle}.${add_UNDER})
  list(TRANSFORM add_FILES PREPEND ${folder}/)
  list(TRANSFORM add_ALSO PREPEND ${folder}/)
  file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${folder} ${add_FILES})
  file(GLOB_RECURSE included_names CONFIGURE_DEPENDS RELATIVE ${folder} ${add_ALSO})
  set(included)
  foreach(name IN LISTS names included_names)
    cmake_path(GET name PARENT_PATH parent)
    file(MAKE_DIRECTORY ${converted}/${parent})
    add_custom_command(OUTPUT ${converted}/${name}
      COMMAND pack_assets traditional ${converted}/${name} ${folder}/${name} ${add_WORDS}
      DEPENDS pack_assets ${folder}/${name} ${add_WORDS}
      COMMENT "Writing ${name} in traditional Chinese" VERBATIM)
    if(name IN_LIST included_names)
      list(APPEND included ${converted}/${name})
    endif()
  endforeach()
  foreach(name IN LISTS names)
    cmake_path(REPLACE_EXTENSION name LAST_ONLY ${add_AS} OUTPUT_VARIABLE entry)
    set(entry ${add_UNDER}/${entry})
    set(file ${CMAKE_CURRENT_BINARY_DIR}/${bundle}/${entry})
    cmake_path(GET file PARENT_PATH parent)
    file(MAKE_DIRECTORY ${parent})
    add_custom_command(OUTPUT ${file}
      COMMAND ${add_TOOL} ${converted}/${name} ${file} ${add_WITH}
      DEPENDS ${add_TOOL} ${converted}/${name} ${included}
      COMMENT "Making ${bundle}/${entry}" VERBATIM)
    set_property(DIRECTORY APPEND PROPERTY FILES_OF_${bundle} ${file})
    set_property(DIRECTORY APPEND PROPERTY ENTRIES_OF_${bundle} ${entry} ${file})
  endforeach()
endfunction()

# Packs the bundles and their index, and makes the target `assets` of everything packed.
function(velmora_finish_assets)
  foreach(bundle IN LISTS ARGN)
    get_directory_property(files FILES_OF_${bundle})
    get_directory_property(entries ENTRIES_OF_${bundle})
    velmora_pack(bundle AssetBundles/${bundle} ${files} ARGUMENTS ${entries})
    list(APPEND bundles ${ASSETS}/AssetBundles/${bundle})
  endforeach()
  velmora_pack(index AssetBundles/configdata ${bundles})
  get_directory_property(packed PACKED)
  add_custom_target(assets ALL DEPENDS ${packed})
endfunction()
