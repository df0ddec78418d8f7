# Shader programs (and other libraries' kernels) are compiled into the resources
# enciphered, under ":/Resources/<name>_"; the plain sources live in the repository.
# The key only keeps the sources from casual reading; it is a build setting that feeds
# both the enciphering tool and the key resource ":/Resources/kv.txt" of KelvCore.

set(KELV_CIPHER_KEY "KelvShdr" CACHE STRING "Key text of the enciphered resources: eight ASCII letters")
if(NOT KELV_CIPHER_KEY MATCHES "^[A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z]$")
  message(FATAL_ERROR "KELV_CIPHER_KEY must be eight ASCII letters")
endif()

# The host tool, built from the library's own cipher code.
if(NOT TARGET kelvencipher)
  add_executable(kelvencipher
    ${CMAKE_SOURCE_DIR}/src/core/tools/kelvencipher.cpp
    ${CMAKE_SOURCE_DIR}/src/core/imaging/KelvDesCipher.cpp)
  target_include_directories(kelvencipher PRIVATE ${CMAKE_SOURCE_DIR}/src/core/imaging)
  set_target_properties(kelvencipher PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  kelv_warnings(kelvencipher)
endif()

# kelv_add_enciphered_resources(<target> <plain files...> [PREFIX <prefix>]): each file
# becomes the resource "<prefix>/<file name>_" of the target; the prefix is /Resources
# unless given.
function(kelv_add_enciphered_resources target)
  cmake_parse_arguments(ARG "" "PREFIX" "" ${ARGN})
  set(resource_name "${target}_enciphered")
  if(NOT ARG_PREFIX)
    set(ARG_PREFIX /Resources)
  else()
    # A target may hold programs under several prefixes: one resource each.
    string(MAKE_C_IDENTIFIER "${ARG_PREFIX}" prefix_id)
    string(APPEND resource_name "${prefix_id}")
  endif()
  set(outdir ${CMAKE_CURRENT_BINARY_DIR}/enciphered)
  set(outputs)
  foreach(src ${ARG_UNPARSED_ARGUMENTS})
    get_filename_component(name ${src} NAME)
    set(out ${outdir}/${name}_)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${outdir}
      COMMAND kelvencipher ${KELV_CIPHER_KEY} ${src} ${out}
      DEPENDS kelvencipher ${src}
      COMMENT "Enciphering ${name}"
      VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  if(outputs)
    qt_add_resources(${target} "${resource_name}" PREFIX "${ARG_PREFIX}" BASE ${outdir} FILES ${outputs})
  endif()
endfunction()

# kelv_add_cipher_key_resource(<target>): the key as ":/Resources/kv.txt", no line end.
function(kelv_add_cipher_key_resource target)
  set(keydir ${CMAKE_CURRENT_BINARY_DIR}/cipherkey)
  file(CONFIGURE OUTPUT ${keydir}/kv.txt CONTENT "${KELV_CIPHER_KEY}")
  qt_add_resources(${target} "${target}_cipherkey" PREFIX "/Resources" BASE ${keydir} FILES ${keydir}/kv.txt)
endfunction()
