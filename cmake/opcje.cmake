# sortowanie_opcje: what every target of the project's own code is compiled
# and linked with. Each target links it; nothing here touches other targets
# or the directory as a whole, and flags a packager passes in (CXXFLAGS,
# LDFLAGS) come first on the command line, so the options below compose with
# them.
add_library(sortowanie_opcje INTERFACE)

include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)

# Sets `wynik` to those of the given options that the toolchain takes without
# a word: the compiler, or the linker for LINKER: options. Options that only
# some processors or compiler versions know (-fcf-protection is x86's,
# -mbranch-protection AArch64's, -fstrict-flex-arrays new in GCC 13) are
# asked about here rather than looked up in a list of machines that would go
# stale. -Werror, because some compilers only warn about an option they will
# then ignore.
function(sortowanie_przyjete_opcje wynik)
    set(CMAKE_REQUIRED_FLAGS -Werror)
    set(przyjete "")
    foreach(opcja IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER "SORTOWANIE_PRZYJMUJE_${opcja}" sprawdzenie)
        if(opcja MATCHES "^LINKER:")
            check_linker_flag(CXX "${opcja}" ${sprawdzenie})
        else()
            check_cxx_compiler_flag("${opcja}" ${sprawdzenie})
        endif()
        if(${sprawdzenie})
            list(APPEND przyjete "${opcja}")
        endif()
    endforeach()
    set(${wynik} "${przyjete}" PARENT_SCOPE)
endfunction()

# -Wformat=2 and -Werror=format-security guard formatted output, which only
# the tests use; clang leaves fall-through between cases unreported unless
# asked.
target_compile_options(sortowanie_opcje INTERFACE
    -Wall -Wextra -Wpedantic -Wconversion -Wshadow
    -Wformat=2 -Wimplicit-fallthrough -Werror=format-security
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
# HACKING.md says which of the guide's options are left out and why.
if(SORTOWANIE_HARDENING)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported()
    target_compile_options(sortowanie_opcje INTERFACE -D_GLIBCXX_ASSERTIONS -fstack-protector-strong)
    target_link_options(sortowanie_opcje INTERFACE LINKER:-z,relro LINKER:-z,now LINKER:-z,noexecstack)

    # Control-flow protection is the processor's own (x86's CET, AArch64's
    # pointer authentication and branch targets); a target that has none of
    # these still builds, with the rest.
    sortowanie_przyjete_opcje(sortowanie_utwardzenie
        -fcf-protection=full -mbranch-protection=standard -fstack-clash-protection -fstrict-flex-arrays=3
        LINKER:--as-needed LINKER:--no-copy-dt-needed-entries)
    target_compile_options(sortowanie_opcje INTERFACE
        "$<FILTER:${sortowanie_utwardzenie},EXCLUDE,^LINKER:>")
    target_link_options(sortowanie_opcje INTERFACE
        "$<FILTER:${sortowanie_utwardzenie},INCLUDE,^LINKER:>")

    # The builds that ship: optimized and without sanitizers. Fortified calls
    # need the optimizer, and the sanitizers check the same calls themselves,
    # better; the options for production code would hide from them what they
    # look for (wrapping signed overflow, zeroed uninitialized variables).
    if(NOT SORTOWANIE_SANITIZERS AND NOT SORTOWANIE_FUZZER)
        # Level 3 needs __builtin_dynamic_object_size (GCC 12, clang 14);
        # with an older compiler the C library warns and falls back to 2, so
        # ask for the highest level this compiler takes without a warning.
        # -U first: a packager's flags may already name a level.
        set(sortowanie_fortify "")
        foreach(poziom 3 2)
            set(CMAKE_REQUIRED_FLAGS "-O2 -Werror -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=${poziom}")
            check_cxx_source_compiles("#include <cstring>\nint main() { return 0; }"
                SORTOWANIE_PRZYJMUJE_FORTIFY_SOURCE_${poziom})
            unset(CMAKE_REQUIRED_FLAGS)
            if(SORTOWANIE_PRZYJMUJE_FORTIFY_SOURCE_${poziom})
                set(sortowanie_fortify -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=${poziom})
                break()
            endif()
        endforeach()
        sortowanie_przyjete_opcje(sortowanie_produkcja
            -fno-delete-null-pointer-checks -fno-strict-overflow -fno-strict-aliasing
            -ftrivial-auto-var-init=zero)
        target_compile_options(sortowanie_opcje INTERFACE
            "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:${sortowanie_fortify};${sortowanie_produkcja}>")
    endif()
endif()

# The builds a user installs carry no path of the folder they were built in,
# so that two builds of one source in different folders are byte-identical.
# Builds with debug information keep full paths for the debugger.
target_compile_options(sortowanie_opcje INTERFACE
    "$<$<CONFIG:Release,MinSizeRel>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=>")
