# The web build (emscripten): libraries from the prefix that scripts/web_deps.sh builds, the
# static targets under the names the desktop build links, and the program's page-side settings.
set(BURST_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(BURST_BUILD_BENCH OFF CACHE BOOL "" FORCE)

find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(box2d CONFIG REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
find_library(BURST_SQLITE_LIB sqlite3 REQUIRED)
find_path(BURST_SQLITE_INCLUDE sqlite3.h REQUIRED)
find_library(BURST_FREETYPE_LIB freetype REQUIRED)

foreach(lib SDL2 SDL2_image SDL2_ttf SDL2_mixer)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    target_link_libraries(${lib}::${lib} INTERFACE ${lib}::${lib}-static)
  endif()
endforeach()
target_link_libraries(SDL2_ttf::SDL2_ttf INTERFACE ${BURST_FREETYPE_LIB})
add_library(SQLite::SQLite3 INTERFACE IMPORTED)
target_link_libraries(SQLite::SQLite3 INTERFACE ${BURST_SQLITE_LIB})
target_include_directories(SQLite::SQLite3 INTERFACE ${BURST_SQLITE_INCLUDE})

add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Settings of the program itself (the page, the packed files, browser storage), applied in the
# top-level file once the target exists.
function(burst_web_program target)
  # CMake and the build tool mangle '$' on a command line: pass that flag through a file.
  file(WRITE ${CMAKE_BINARY_DIR}/web_link_flags.rsp
       "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['$autoResumeAudioContext','$dynCall']\n")
  target_link_options(${target} PRIVATE
    "@${CMAKE_BINARY_DIR}/web_link_flags.rsp"
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sEXPORTED_RUNTIME_METHODS=['FS','ccall'] -sEXPORTED_FUNCTIONS=['_main','_burst_web_back','_burst_web_scene','_burst_web_rect','_burst_web_position','_burst_web_frame_stats','_burst_web_watch']
    -sFORCE_FILESYSTEM=1 -lidbfs.js
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/fonts@/fonts")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js)
endfunction()
