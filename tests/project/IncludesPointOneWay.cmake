cmake_minimum_required(VERSION 3.25)

# From the bottom up. A file belongs to the first layer whose pattern its path matches, and may include its own layer
# and those below.
set(layers
    "platform/tessil/"
    "platform/(glotta|kelpa)/"
    "platform/hostapi/"
    "include/lumora/"
    "src/util/"
    # What the analyses need of the module: trained models, settings, progress. And two tables that the text model reads.
    "src/(entry/(patterns/|settings/|Module\\.h|Progress)|fonts/CjkScripts|fontstyles/FSLettersTables)"
    # The results that the document analyses leave for each other, which the page model holds.
    "src/pagemodel/results/"
    # The records that the document pass keeps of each page, which the page model and the analyses fill.
    "src/((textmodel|pagemodel)/|entry/document/Page(s?)PrivateStorage)"
    "src/(paragraphs|layout|output|fonts|fontstyles|tabs|runningtitles|notes|lists)/"
    "src/entry/"
    "host/"
    "tools/"
    "examples/")

function(find_layer result path)
    set(index 0)
    foreach(pattern IN LISTS layers)
        if(path MATCHES "^${pattern}")
            set(${result} ${index} PARENT_SCOPE)
            return()
        endif()
        math(EXPR index "${index} + 1")
    endforeach()
    message(FATAL_ERROR "${path} belongs to no layer")
endfunction()

function(check_include file name)
    foreach(includeRoot platform/ include/ src/ "")
        set(included ${includeRoot}${name})
        if(EXISTS ${ROOT}/${included})
            break()
        endif()
    endforeach()
    find_layer(fileLayer ${file})
    find_layer(includedLayer ${included})
    if(includedLayer GREATER fileLayer OR name MATCHES "\\.\\./")
        message(SEND_ERROR "${file} includes ${included}, which lies above it")
    elseif(included MATCHES "^src/" AND NOT file MATCHES "^(src|tools/train)/")
        message(SEND_ERROR "${file} includes ${included}; of the library, a host knows only include/lumora")
    endif()
endfunction()

foreach(folder platform include src host tools examples)
    file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${ROOT}/${file} lines REGEX "^#include \"")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" name ${line})
            check_include(${file} ${name})
        endforeach()
    endforeach()
endforeach()
