# The browser build (Emscripten, WebAssembly, WebGL 2). scripts/web builds the
# dependencies into a cache (scripts/web-deps) and passes their folders in;
# here they become the same targets and variables the desktop build finds on
# the system, so the folder libraries link them without knowing the face.
foreach(dep SDL2 BULLET IMGUI STB HEADERS)
  set(SH_WEB_${dep} "" CACHE PATH "Folder of the browser build's ${dep} (scripts/web-deps)")
  if(NOT IS_DIRECTORY "${SH_WEB_${dep}}")
    message(FATAL_ERROR "SH_WEB_${dep} is not set: configure the browser build with scripts/web")
  endif()
endforeach()

# Exceptions are on (libraries such as CLI11 and nlohmann-json report through
# them); without -fexceptions a throw aborts the page.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

add_library(sh_web_sdl2 INTERFACE)
target_include_directories(sh_web_sdl2 SYSTEM INTERFACE ${SH_WEB_SDL2}/include/SDL2)
target_link_libraries(sh_web_sdl2 INTERFACE ${SH_WEB_SDL2}/lib/libSDL2.a)
add_library(SDL2::SDL2 ALIAS sh_web_sdl2)

# OpenAL and OpenGL ES 3 (WebGL 2) come with Emscripten; the desktop code
# includes <al.h> as OpenAL Soft's CMake package sets it up.
add_library(sh_web_openal INTERFACE)
target_include_directories(sh_web_openal SYSTEM INTERFACE ${EMSCRIPTEN_SYSROOT}/include/AL)
target_link_options(sh_web_openal INTERFACE -lopenal)
add_library(OpenAL::OpenAL ALIAS sh_web_openal)

set(BULLET_INCLUDE_DIRS ${SH_WEB_BULLET}/include/bullet)
set(BULLET_LIBRARIES ${SH_WEB_BULLET}/lib/libBulletDynamics.a
                     ${SH_WEB_BULLET}/lib/libBulletCollision.a ${SH_WEB_BULLET}/lib/libLinearMath.a)

add_library(sh_web_imgui INTERFACE)
target_include_directories(sh_web_imgui SYSTEM INTERFACE ${SH_WEB_IMGUI}/include/imgui)
target_link_libraries(sh_web_imgui INTERFACE ${SH_WEB_IMGUI}/lib/libimgui.a sh_web_sdl2)

add_library(sh_web_stb INTERFACE)
target_include_directories(sh_web_stb SYSTEM INTERFACE ${SH_WEB_STB}/include)
target_link_libraries(sh_web_stb INTERFACE ${SH_WEB_STB}/lib/libstb.a)

include_directories(SYSTEM ${SH_WEB_HEADERS}/include)

# The web face's own link flags: WebGL 2 only, OpenAL on Web Audio, IndexedDB
# behind the file system, a heap that grows. The page (web/index.html) loads
# the game's .js itself, so the link writes no page of its own.
function(sh_web_app target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -lidbfs.js -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sEXPORTED_FUNCTIONS=_main,_sh_probe,_sh_page_hide,_sh_context_lost,_sh_context_restored,_malloc,_free
    -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString,stringToUTF8,lengthBytesUTF8,FS,IDBFS
    "SHELL:--preload-file /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    "SHELL:--preload-file /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js)
  # The page and its script beside the game's files (copied again whenever they change).
  foreach(f index.html page.js)
    configure_file(${CMAKE_SOURCE_DIR}/web/${f} ${CMAKE_CURRENT_BINARY_DIR}/${f} COPYONLY)
  endforeach()
endfunction()
