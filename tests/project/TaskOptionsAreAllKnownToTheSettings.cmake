# The task options are made at compile time and cannot make themselves known to the settings store: the list that
# registers them must name every option of the header, or a settings file that sets one is warned of as unread.
file(READ ${ROOT}/src/entry/settings/TaskOptions.h header)
file(READ ${ROOT}/src/entry/settings/TaskOptions.cpp registering)
string(REGEX MATCHALL "CTaskOption<[a-z]+> [A-Za-z]+\\{" declarations "${header}")
if(NOT declarations)
    message(FATAL_ERROR "No task option found in TaskOptions.h")
endif()
foreach(declaration IN LISTS declarations)
    string(REGEX REPLACE "^CTaskOption<[a-z]+> ([A-Za-z]+)\\{$" "\\1" option "${declaration}")
    if(NOT registering MATCHES "&${option}[,}]")
        message(FATAL_ERROR "TaskOptions.cpp does not register ${option}")
    endif()
endforeach()
