# A build for the Debian package (the deb preset) first makes sure of the
# two programs CPack reads the package's dependencies with: file, and
# dpkg-shlibdeps from dpkg-dev. Without file CPack fails only once the
# program is built, with an error that names neither; without
# dpkg-shlibdeps it says a word and makes a package that depends on
# nothing, not even the C library. So the build stops at once, before the
# compiler is even looked at, with what to install.
option(SORTOWANIE_PAKIET_DEB "This build makes the Debian package: stop at once without the tools it needs" OFF)
if(SORTOWANIE_PAKIET_DEB)
    set(sortowanie_brakujace)
    foreach(narzedzie file dpkg-shlibdeps)
        unset(sortowanie_narzedzie)
        # On PATH alone, where Debian puts both, so that a test can hide one.
        find_program(sortowanie_narzedzie ${narzedzie} NO_CACHE NO_CMAKE_SYSTEM_PATH)
        if(NOT sortowanie_narzedzie)
            list(APPEND sortowanie_brakujace ${narzedzie})
        endif()
    endforeach()
    if(sortowanie_brakujace)
        list(JOIN sortowanie_brakujace " or " sortowanie_brakujace)
        # The space before the text keeps CMake from breaking it into lines.
        message(FATAL_ERROR " The Debian package needs the programs file and dpkg-shlibdeps, and this system has no ${sortowanie_brakujace}: scripts/instaluj-zaleznosci pakiet installs them.")
    endif()
endif()
