# sortowanie_opcje: what every target of the project's own code is compiled
# and linked with. Each target links it; nothing here touches other targets
# or the directory as a whole, and flags a packager passes in (CXXFLAGS,
# LDFLAGS) come first on the command line, so the options below compose with
# them.
add_library(sortowanie_opcje INTERFACE)

target_compile_options(sortowanie_opcje INTERFACE
    -Wall -Wextra -Wpedantic -Wconversion -Wshadow
    $<$<BOOL:${SORTOWANIE_WERROR}>:-Werror>)

if(SORTOWANIE_SANITIZERS)
    target_compile_options(sortowanie_opcje INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(sortowanie_opcje INTERFACE -fsanitize=address,undefined)
elseif(SORTOWANIE_FUZZER)
    # The fuzzer's coverage guidance has to see into the library it drives;
    # only the fuzz target itself links libFuzzer's main.
    target_compile_options(sortowanie_opcje INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
    target_link_options(sortowanie_opcje INTERFACE -fsanitize=address,undefined)
endif()

# Hardening, after the OpenSSF Compiler Options Hardening Guide for C and C++.
if(SORTOWANIE_HARDENING)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported()
    target_compile_options(sortowanie_opcje INTERFACE
        -D_GLIBCXX_ASSERTIONS
        -fstack-protector-strong -fstack-clash-protection -fcf-protection=full)
    target_link_options(sortowanie_opcje INTERFACE
        LINKER:-z,relro LINKER:-z,now LINKER:-z,noexecstack)
    # Fortified functions need the optimizer, and the sanitizers check the
    # same calls themselves, better. -U first: a packager's flags may
    # already name a level.
    if(NOT SORTOWANIE_SANITIZERS AND NOT SORTOWANIE_FUZZER)
        target_compile_options(sortowanie_opcje INTERFACE
            "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=3>")
    endif()
endif()

# The builds a user installs carry no path of the folder they were built in,
# so that two builds of one source in different folders are byte-identical.
# Builds with debug information keep full paths for the debugger.
target_compile_options(sortowanie_opcje INTERFACE
    "$<$<CONFIG:Release,MinSizeRel>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=>")
