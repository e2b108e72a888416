# The JPEG decoder, which scripts/setup builds into the user's cache folder.
math(EXPR bits "${CMAKE_SIZEOF_VOID_P} * 8")
find_path(LIBJPEG_ROOT lib/libjpeg.a REQUIRED NO_DEFAULT_PATH
  PATHS "$ENV{XDG_CACHE_HOME}" "$ENV{HOME}/.cache" PATH_SUFFIXES velorin/libjpeg-${bits})

add_library(libjpeg STATIC IMPORTED)
set_target_properties(libjpeg PROPERTIES
  IMPORTED_LOCATION ${LIBJPEG_ROOT}/lib/libjpeg.a
  INTERFACE_INCLUDE_DIRECTORIES ${LIBJPEG_ROOT}/include)
