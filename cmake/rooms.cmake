# add_room(<name> USES <rooms and libraries>...) makes one library of all the sources in src/<name>.
# A room may include only its own headers and those of the rooms it uses, directly or through another: it is
# given no path to any other, so an include that runs the wrong way does not compile.
# EXCEPT <folders> leaves out the sources of those folders of the room; SOURCES <files> takes only these files
# of the room, for a host that shares some of its sources with another.
function(add_room name)
    cmake_parse_arguments(PARSE_ARGV 1 room "" "" "USES;USES_PRIVATELY;EXCEPT;SOURCES")
    if(room_SOURCES)
        list(TRANSFORM room_SOURCES PREPEND ${name}/ OUTPUT_VARIABLE sources)
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${name}/*.cpp)
    endif()
    foreach(folder IN LISTS room_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "^${name}/${folder}/")
    endforeach()

    set(door ${PROJECT_BINARY_DIR}/doors/${name})
    file(MAKE_DIRECTORY ${door})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${name} ${door}/${name} SYMBOLIC)

    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${door})
        target_link_libraries(${name} PUBLIC ${room_USES} PRIVATE ${room_USES_PRIVATELY})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${door})
        target_link_libraries(${name} INTERFACE ${room_USES})
    endif()
endfunction()
