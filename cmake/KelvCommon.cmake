# Helpers shared by every target of the project.

# Warnings for our own code; third-party headers come in as system includes.
function(kelv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# Copies the default application data (settings/, data/) into the application
# folder, keeping settings the running program has already changed there.
function(kelv_install_app_data)
  set(src ${CMAKE_SOURCE_DIR}/resources/app)
  file(GLOB_RECURSE files RELATIVE ${src} CONFIGURE_DEPENDS ${src}/*)
  foreach(f ${files})
    if(f MATCHES "^data/" OR NOT EXISTS ${KELV_APP_DIR}/${f})
      configure_file(${src}/${f} ${KELV_APP_DIR}/${f} COPYONLY)
    endif()
  endforeach()
  file(MAKE_DIRECTORY ${KELV_APP_DIR}/settings ${KELV_APP_DIR}/data ${KELV_APP_DIR}/plugin ${KELV_APP_DIR}/logs)
endfunction()

# Targets that glob their sources: moc's step in an existing build tree does not notice
# a newly added header, so when the file list changes its stamp is removed to rerun it.
function(kelv_autogen_follows_globs target)
  get_target_property(sources ${target} SOURCES)
  string(SHA1 hash "${sources}")
  if(NOT "${hash}" STREQUAL "${KELV_SOURCE_LIST_${target}}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    set(KELV_SOURCE_LIST_${target} ${hash} CACHE INTERNAL "")
  endif()
endfunction()

# kelv_add_translations(<target> <ts files...>)
# Compiles the translations and embeds them as ":/Resources/<ts base name>.qm", where
# the target's translator look-up finds them.
function(kelv_add_translations target)
  qt_add_lrelease(${target} TS_FILES ${ARGN} QM_FILES_OUTPUT_VARIABLE qm_files)
  qt_add_resources(${target} ${target}_translations
    PREFIX /Resources BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${qm_files})
endfunction()

# kelv_add_tool_plugin(<target> <folder> SOURCES <files...> [LIBS <targets...>]
#                      [TRANSLATIONS <ts files...>] [OUTPUT_DIRECTORY <dir>])
# Builds a tool plug-in: the module <target>.kt in the application folder's
# plugin/<folder>/ (or OUTPUT_DIRECTORY), linked to KelvCore and finding the libraries
# of the application folder through its RPATH. Translations are named
# <target in lower case>_<language>.ts, as kelvInstallTranslator looks them up.
function(kelv_add_tool_plugin target folder)
  cmake_parse_arguments(ARG "" "OUTPUT_DIRECTORY" "SOURCES;LIBS;TRANSLATIONS" ${ARGN})
  if(NOT ARG_OUTPUT_DIRECTORY)
    set(ARG_OUTPUT_DIRECTORY ${KELV_APP_DIR}/plugin/${folder})
  endif()
  add_library(${target} MODULE ${ARG_SOURCES})
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    SUFFIX ".kt"
    LIBRARY_OUTPUT_DIRECTORY ${ARG_OUTPUT_DIRECTORY}
    INSTALL_RPATH "$ORIGIN/../..")
  target_link_libraries(${target} PRIVATE KelvCore ${ARG_LIBS})
  kelv_warnings(${target})
  if(ARG_TRANSLATIONS)
    kelv_add_translations(${target} ${ARG_TRANSLATIONS})
  endif()
endfunction()
