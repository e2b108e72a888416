# What every target is compiled and linked with.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG -ffunction-sections")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-s -Wl,--gc-sections")

add_library(velorin_options INTERFACE)
target_include_directories(velorin_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(velorin_options INTERFACE
  NOMINMAX WIN32_LEAN_AND_MEAN WINVER=0x0601 _WIN32_WINNT=0x0601)
target_compile_options(velorin_options INTERFACE $<$<COMPILE_LANGUAGE:CXX>:
  -Wall -Wextra -Werror -Wno-missing-field-initializers -fexec-charset=GBK>)
target_link_options(velorin_options INTERFACE -static -Wl,--nxcompat,--dynamicbase)

if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  # SSE arithmetic rounds the same at every optimisation level, so all builds draw the same pixels.
  # Windows calls back on a stack aligned to four bytes only, which SSE code has to allow for.
  target_compile_options(velorin_options INTERFACE $<$<COMPILE_LANGUAGE:CXX>:
    -msse2 -mfpmath=sse -mstackrealign>)
endif()

if(VELORIN_CHECKED)
  target_compile_definitions(velorin_options INTERFACE _GLIBCXX_ASSERTIONS)
  target_compile_options(velorin_options INTERFACE $<$<COMPILE_LANGUAGE:CXX>:
    -Og -g1 -fsanitize=undefined -fsanitize-undefined-trap-on-error>)
endif()
