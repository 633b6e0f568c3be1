# The resource folder, put together beside the programs: what ships as it is, the pictures and the fonts.
set(RESOURCE_FOLDER ${PROJECT_BINARY_DIR}/resources)

find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)
find_file(ANDIKA_FONT Andika-Regular.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/andika REQUIRED)
find_file(QUICKSAND_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/quicksand REQUIRED)

file(GLOB_RECURSE shipped CONFIGURE_DEPENDS resources/*)
add_custom_command(
    OUTPUT resources.stamp
    DEPENDS ${shipped} ${ANDIKA_FONT} ${QUICKSAND_FONT}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/resources ${RESOURCE_FOLDER}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${RESOURCE_FOLDER}/Fonts
    COMMAND ${CMAKE_COMMAND} -E copy ${ANDIKA_FONT} ${QUICKSAND_FONT} ${RESOURCE_FOLDER}/Fonts
    COMMAND ${CMAKE_COMMAND} -E touch resources.stamp
    COMMENT "Copying the sounds, records and fonts")

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS art/* tools/art/*.py)
add_custom_command(
    OUTPUT pictures.stamp
    DEPENDS ${drawings} pemberlin-hitmasks
    COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tools/art/render.py --out ${RESOURCE_FOLDER}
    COMMAND pemberlin-hitmasks ${RESOURCE_FOLDER}/Images
    COMMAND ${CMAKE_COMMAND} -E touch pictures.stamp
    COMMENT "Rendering the pictures that changed, and their hit masks")

add_custom_target(resources ALL DEPENDS resources.stamp pictures.stamp)
