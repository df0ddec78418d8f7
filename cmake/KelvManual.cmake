# The quick-start guide. Its one source is docs/manual/: the HTML page and its pictures.
# The build lays out the application folder's data/doc/ from it: the page under the name
# Help opens, its pictures beside it, and the PDF manual that the host tool kelvmakemanual
# prints from the same page.

find_package(Qt6 REQUIRED COMPONENTS Gui)

add_executable(kelvmakemanual ${CMAKE_SOURCE_DIR}/src/app/manual/kelvmakemanual.cpp)
target_link_libraries(kelvmakemanual PRIVATE Qt6::Gui)
set_target_properties(kelvmakemanual PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
kelv_warnings(kelvmakemanual)

set(KELV_MANUAL_SOURCE ${CMAKE_SOURCE_DIR}/docs/manual)
set(KELV_MANUAL_FOLDER ${KELV_APP_DIR}/data/doc)
set(KELV_MANUAL_PAGE "${KELV_MANUAL_FOLDER}/Kelvari Quickstart Guide 1.0.html")
set(KELV_MANUAL_PDF ${KELV_MANUAL_FOLDER}/kelvari_manual_en.pdf)

file(GLOB kelv_manual_pictures CONFIGURE_DEPENDS ${KELV_MANUAL_SOURCE}/pictures/*.png)
set(kelv_manual_outputs ${KELV_MANUAL_PAGE} ${KELV_MANUAL_PDF})
foreach(picture ${kelv_manual_pictures})
  get_filename_component(name ${picture} NAME)
  list(APPEND kelv_manual_outputs ${KELV_MANUAL_FOLDER}/pictures/${name})
endforeach()

add_custom_command(OUTPUT ${kelv_manual_outputs}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KELV_MANUAL_FOLDER}/pictures
  COMMAND ${CMAKE_COMMAND} -E copy ${kelv_manual_pictures} ${KELV_MANUAL_FOLDER}/pictures/
  COMMAND ${CMAKE_COMMAND} -E copy ${KELV_MANUAL_SOURCE}/quickstart.html ${KELV_MANUAL_PAGE}
  COMMAND kelvmakemanual ${KELV_MANUAL_SOURCE}/quickstart.html ${KELV_MANUAL_PDF}
  DEPENDS kelvmakemanual ${KELV_MANUAL_SOURCE}/quickstart.html ${kelv_manual_pictures}
  COMMENT "Laying out the quick-start guide and printing the manual"
  VERBATIM)
add_custom_target(KelvManual ALL DEPENDS ${kelv_manual_outputs})
