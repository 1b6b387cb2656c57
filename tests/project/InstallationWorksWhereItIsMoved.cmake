set(scratch ${BUILD}/installation-test)
file(REMOVE_RECURSE ${scratch})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${scratch}/first OUTPUT_QUIET
    COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${scratch}/first ${scratch}/moved)

execute_process(COMMAND ${BUILD}/bin/lumora ${PAGE} OUTPUT_VARIABLE expected COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${scratch}/moved/bin/lumora ${PAGE} OUTPUT_VARIABLE actual COMMAND_ERROR_IS_FATAL ANY)
if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "The installed runner gives another result:\n${actual}")
endif()

# The installed headers need nothing from the source tree.
file(GLOB_RECURSE headers ${scratch}/moved/include/*.h)
list(TRANSFORM headers REPLACE ".+" "#include \"\\0\"\n")
file(WRITE ${scratch}/Headers.cpp ${headers} "Lumora::ITextLumorizer* entry;\n")
execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -I${scratch}/moved/include/lumora -I${PIXMAN}
    ${scratch}/Headers.cpp COMMAND_ERROR_IS_FATAL ANY)

# So does the README's example.
file(READ ${README} readme)
string(REGEX MATCH "```cpp\n([^`]*)```" ignored "${readme}")
file(WRITE ${scratch}/Readme.cpp "${CMAKE_MATCH_1}")
execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -I${scratch}/moved/include/lumora ${scratch}/Readme.cpp
    COMMAND_ERROR_IS_FATAL ANY)

# It was the installed models that served.
file(REMOVE_RECURSE ${scratch}/moved/share)
execute_process(COMMAND ${scratch}/moved/bin/lumora ${PAGE} OUTPUT_QUIET ERROR_VARIABLE error)
if(NOT error MATCHES "moved/.*Lumora.Paragraphs.pat")
    message(FATAL_ERROR "The installed runner did not miss its models: ${error}")
endif()

file(REMOVE_RECURSE ${scratch})
