# The module, and the site around it in build/web/site: the page, the module, the resources as a desktop
# build lays them out, and the list of every file with its size and hash.
set(PEMBERLIN_RESOURCE_FOLDER ${PROJECT_SOURCE_DIR}/build/release/resources CACHE PATH
    "The resource folder of a desktop build, which the site serves")
if(NOT EXISTS ${PEMBERLIN_RESOURCE_FOLDER}/Images)
    message(FATAL_ERROR "The site serves a desktop build's resource folder, and ${PEMBERLIN_RESOURCE_FOLDER} "
                        "has none yet: ./run --web --build-only builds both, or build a desktop preset's "
                        "resources target and name them with tools/web/configure")
endif()
find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)

# What the page's tests read of the screen is described as the desktop's tools describe it.
# Through a door of its own, as the rooms' are, since the tools' folder holds scripts named like headers.
set(toolsDoor ${PROJECT_BINARY_DIR}/doors/tools)
file(MAKE_DIRECTORY ${toolsDoor})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tools/drive ${toolsDoor}/drive SYMBOLIC)
add_executable(pemberlin host/web/main.cpp ${PROJECT_SOURCE_DIR}/tools/drive/scene.cpp)
target_include_directories(pemberlin PRIVATE ${toolsDoor})
target_link_libraries(pemberlin PRIVATE app host nlohmann_json::nlohmann_json)
# A reactor has no main: the page calls the module's functions, and its memory lives as long as the page.
target_link_options(pemberlin PRIVATE -mexec-model=reactor -Wl,-z,stack-size=1048576 -Wl,--strip-all)

set(site ${PROJECT_BINARY_DIR}/site)
file(GLOB page CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/host/web/page/*)
add_custom_command(
    OUTPUT site.stamp
    DEPENDS pemberlin ${page} ${CMAKE_CURRENT_SOURCE_DIR}/host/web/makeSite.py ${PEMBERLIN_RESOURCE_FOLDER}/Images
    COMMAND Python3::Interpreter -B ${CMAKE_CURRENT_SOURCE_DIR}/host/web/makeSite.py --page
            ${CMAKE_CURRENT_SOURCE_DIR}/host/web/page --module $<TARGET_FILE:pemberlin> --resources
            ${PEMBERLIN_RESOURCE_FOLDER} --version ${PROJECT_VERSION} --out ${site}
    COMMAND ${CMAKE_COMMAND} -E touch site.stamp
    COMMENT "Putting the site together")
add_custom_target(site ALL DEPENDS site.stamp)
