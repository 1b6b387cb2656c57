# A target is a folder: it is built from every source file in and below it.

function(lumora_folder_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# lumora_add_library(<name> SHARED|STATIC INCLUDE_ROOT <folder> [PUBLIC <target>...] [PRIVATE <target>...])
# A Main.cpp is left to lumora_add_program, so that tests can link the rest of a tool.
function(lumora_add_library name type)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" INCLUDE_ROOT "PUBLIC;PRIVATE")
    lumora_folder_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    add_library(${name} ${type} ${sources})
    target_include_directories(${name} PUBLIC ${arg_INCLUDE_ROOT})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    if(type STREQUAL SHARED)
        set_target_properties(${name} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
        install(TARGETS ${name})
    endif()
endfunction()

# lumora_add_program(<name> <target>...) builds the folder's Main.cpp.
function(lumora_add_program name)
    add_executable(${name} Main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# Adds the folder to the library's own code.
function(lumora_add_folder)
    lumora_folder_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    target_sources(lumora_objects PRIVATE ${sources})
endfunction()
