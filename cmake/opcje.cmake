# sortowanie_opcje: what every target of the project's own code is compiled
# and linked with. Each target links it; nothing here touches other targets
# or the directory as a whole.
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
