# The example host builds out of the tree, against nothing but an installation: once with the CMake package, once with
# pkg-config. Each must print the example page's paragraphs.
set(scratch ${BUILD}/minimal-host-test)
file(REMOVE_RECURSE ${scratch})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${scratch}/installed OUTPUT_QUIET
    COMMAND_ERROR_IS_FATAL ANY)
set(module ${scratch}/installed/lib/liblumora.so)

function(expect_paragraphs program)
    execute_process(COMMAND ${program} ${module} ${PAGE} OUTPUT_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
    if(NOT output MATCHES "\nWork quickly")
        message(FATAL_ERROR "${program} printed:\n${output}")
    endif()
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${EXAMPLE} -B ${scratch}/package -G Ninja -DCMAKE_CXX_COMPILER=${CXX}
    -DCMAKE_PREFIX_PATH=${scratch}/installed OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${scratch}/package OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
expect_paragraphs(${scratch}/package/minimal-host)

set(ENV{PKG_CONFIG_PATH} ${scratch}/installed/lib/pkgconfig)
execute_process(COMMAND pkg-config --cflags --libs lumora-host OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
separate_arguments(flags UNIX_COMMAND "${flags}")
execute_process(COMMAND ${CXX} -std=c++20 ${EXAMPLE}/Main.cpp ${flags} -Wl,-rpath,${scratch}/installed/lib
    -o ${scratch}/pkg-config-host COMMAND_ERROR_IS_FATAL ANY)
expect_paragraphs(${scratch}/pkg-config-host)

file(REMOVE_RECURSE ${scratch})
