# Helpers shared by every target of the project.

# Warnings for our own code; third-party headers come in as system includes.
function(kelv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# Copies the default application data (settings/, data/) into the application
# folder, keeping files the running program has already changed there.
function(kelv_install_app_data)
  set(src ${CMAKE_SOURCE_DIR}/resources/app)
  file(GLOB_RECURSE files RELATIVE ${src} CONFIGURE_DEPENDS ${src}/*)
  foreach(f ${files})
    if(NOT EXISTS ${KELV_APP_DIR}/${f})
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
