# The manifest, the icon, the version information and one resource per file in assets/pictures.
file(GLOB pictures CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/pictures/*)
set(picture_lines "")
foreach(picture IN LISTS pictures)
  cmake_path(GET picture STEM name)
  string(TOUPPER ${name} name)
  string(APPEND picture_lines "${name} RCDATA \"${picture}\"\n")
endforeach()
file(CONFIGURE OUTPUT pictures.rc CONTENT "${picture_lines}")

add_library(velorin_resources OBJECT assets/velorin.rc)
target_include_directories(velorin_resources PRIVATE assets ${PROJECT_BINARY_DIR})
set_source_files_properties(assets/velorin.rc PROPERTIES OBJECT_DEPENDS
  "${pictures};${PROJECT_BINARY_DIR}/pictures.rc;${PROJECT_SOURCE_DIR}/assets/velorin.manifest;${PROJECT_SOURCE_DIR}/assets/velorin.ico")
