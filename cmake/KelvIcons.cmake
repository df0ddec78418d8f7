# The skin's icons are rendered at build time from the icon table (src/app/icons/icons.csv)
# out of Debian's breeze icon theme, into the application folder's skin image folder, with
# the theme's copyright and licence texts beside them.

find_package(Qt6 REQUIRED COMPONENTS Gui Svg)

set(KELV_ICON_THEME /usr/share/icons/breeze-dark CACHE PATH "Folder of the icon theme the skin's icons come from")
set(KELV_ICON_THEME_COPYRIGHT /usr/share/doc/breeze-icon-theme/copyright CACHE FILEPATH "Copyright file of the icon theme")
if(NOT EXISTS ${KELV_ICON_THEME}/index.theme OR NOT EXISTS ${KELV_ICON_THEME_COPYRIGHT})
  message(FATAL_ERROR "The skin's icons need Debian's breeze-icon-theme (scripts/packages.txt): "
                      "${KELV_ICON_THEME} not found")
endif()

add_executable(kelvrendericons ${CMAKE_SOURCE_DIR}/src/app/icons/kelvrendericons.cpp)
target_link_libraries(kelvrendericons PRIVATE Qt6::Gui Qt6::Svg)
set_target_properties(kelvrendericons PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
kelv_warnings(kelvrendericons)

# kelv_render_skin_icons(<table> <skin image folder>): the target KelvSkinIcons, built with
# everything, renders every file the table names in one run of the tool.
function(kelv_render_skin_icons table folder)
  file(STRINGS ${table} rows REGEX "^[^#]")
  set(outputs)
  foreach(row ${rows})
    string(REGEX MATCH "^[^,]+" file "${row}")
    list(APPEND outputs ${folder}/${file})
  endforeach()
  set(licences ${folder}/licenses/breeze-icon-theme.copyright ${folder}/licenses/LGPL-3 ${folder}/licenses/GPL-3)
  add_custom_command(OUTPUT ${outputs} ${licences}
    COMMAND kelvrendericons ${table} ${KELV_ICON_THEME} ${folder}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/licenses
    COMMAND ${CMAKE_COMMAND} -E copy ${KELV_ICON_THEME_COPYRIGHT} ${folder}/licenses/breeze-icon-theme.copyright
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/common-licenses/LGPL-3 /usr/share/common-licenses/GPL-3 ${folder}/licenses/
    DEPENDS kelvrendericons ${table}
    COMMENT "Rendering the skin's icons"
    VERBATIM)
  add_custom_target(KelvSkinIcons ALL DEPENDS ${outputs} ${licences})
endfunction()
