# The browser's host room: its own folder, and the sources that it shares with the desktop's. Its module's
# entry is left to the program, so that the linker keeps every function that the page calls.
set(sharedWithDesktop
    audio/soundLength.cpp keyMap.cpp file.cpp folderPaths.cpp mailLink.cpp
    graphics/hitMasks.cpp graphics/premultiply.cpp graphics/pictureTextures.cpp graphics/quadBatch.cpp graphics/renderer.cpp
    graphics/texture.cpp graphics/textureImage.cpp)
file(GLOB webSources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/host ${CMAKE_CURRENT_SOURCE_DIR}/host/web/*.cpp)
list(REMOVE_ITEM webSources web/main.cpp)
add_room(host USES engine SOURCES ${sharedWithDesktop} ${webSources})
target_compile_options(host PRIVATE "SHELL:-include ${CMAKE_CURRENT_SOURCE_DIR}/host/web/glImports.h")
