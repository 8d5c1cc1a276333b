# The Debian package: the installed files (program, manual page, copyright,
# changelog) under /usr, built by CPack's DEB generator. Everything a
# package's control file says is here.

# The changelog's newest entry and the project must name the same version.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog sortowanie_naglowek_zmian LIMIT_COUNT 1)
if(NOT sortowanie_naglowek_zmian MATCHES "^sortowanie-babelkowe \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog does not start with version ${PROJECT_VERSION}")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# strip alone leaves the compilers' version strings in .comment, which
# nothing reads; Debian's own dh_strip removes them as well.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/sortowanie-babelkowe\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()")

# The project has no mail address of its own; .invalid says so (RFC 2606).
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "the sortowanie-babelkowe authors <autorzy@sortowanie-babelkowe.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps reads the dependencies off the executable, which CPack
# finds with file; cmake/pakiet-narzedzia.cmake has made sure of both.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive bubble sort of integers, step by step, in Polish")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [[
sortowanie-babelkowe asks for one line of whole numbers separated by
spaces, deletes every character that is not a digit, a minus sign or a
space, and reads up to 100 integers from what is left. It shows the
cleaned line, the numbers before sorting and, after a bubble sort, the
sorted numbers in colour, then waits for ENTER.
.
All its messages and its manual page are in Polish. It is meant for
teaching: a small console program that shows each stage of its work.]])

# Nothing in the package depends on the builder's umask. CPack takes the
# modes of the package's folders from the folders it creates, which under
# umask 002 (the default for users on Ubuntu) are group-writable, so they
# are set to 0755 here (the files take theirs from the install rules), and
# the members of the archive itself to 0644 after it is written.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/pakiet-tryby.cmake)

include(CPack)
