# ./run installs the first part of packages.txt, and the project must configure with that alone: no compiler or checker
# of the test toolchain, no test library and nothing for training.
file(STRINGS ${ROOT}/packages.txt lines)
list(FIND lines "[test]" testPart)
if(testPart EQUAL -1)
    message(FATAL_ERROR "packages.txt has no [test] part")
endif()
list(SUBLIST lines 0 ${testPart} runPart)
list(FILTER runPart INCLUDE REGEX "clang|llvm|gtest|gmock|benchmark|xgboost|tesseract")
if(runPart)
    message(FATAL_ERROR "./run would install ${runPart}")
endif()

set(scratch ${BUILD}/without-test-packages)
file(REMOVE_RECURSE ${scratch})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${ROOT} -B ${scratch} -G Ninja -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ninja -C ${scratch} -t targets all OUTPUT_VARIABLE targets COMMAND_ERROR_IS_FATAL ANY)
if(NOT targets MATCHES "bin/lumora:" OR targets MATCHES "test_|lumora-train")
    message(FATAL_ERROR "Without the test packages the build has other targets:\n${targets}")
endif()
file(REMOVE_RECURSE ${scratch})
