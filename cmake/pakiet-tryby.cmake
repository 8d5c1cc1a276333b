# Run by CPack after it has written the .deb: gives each member of the
# package's outer ar archive (debian-binary, control.tar.gz, data.tar.gz)
# the mode 0644, as dpkg-deb does. CPack copies these modes from the files it
# has just written, so they follow the builder's umask (0664 under umask 002,
# the default for users on Ubuntu) and two builds of one source would differ
# in these bytes. Nothing else in the file changes.
foreach(pakiet IN LISTS CPACK_PACKAGE_FILES)
    file(SIZE "${pakiet}" rozmiar)
    set(naglowek 8) # after the archive's magic "!<arch>\n"
    while(naglowek LESS rozmiar)
        # A member's header: name 16, time 12, owner 6, group 6, mode 8,
        # size 10 bytes, then "`\n"; the member follows, padded to even.
        file(READ "${pakiet}" pola OFFSET ${naglowek} LIMIT 60)
        string(SUBSTRING "${pola}" 40 8 staryTryb)
        string(SUBSTRING "${pola}" 48 10 dlugosc)
        string(SUBSTRING "${pola}" 58 2 koniecNaglowka)
        string(STRIP "${dlugosc}" dlugosc)
        if(NOT staryTryb MATCHES "^100[0-7][0-7][0-7]  $" OR NOT koniecNaglowka STREQUAL "`\n"
           OR NOT dlugosc MATCHES "^[0-9]+$")
            message(FATAL_ERROR "${pakiet}: no header of a file in the archive at byte ${naglowek}")
        endif()
        math(EXPR tryb "${naglowek} + 40")
        execute_process(
            COMMAND printf "100644  "
            COMMAND dd "of=${pakiet}" bs=1 seek=${tryb} conv=notrunc status=none
            COMMAND_ERROR_IS_FATAL ANY)
        math(EXPR naglowek "${naglowek} + 60 + ${dlugosc} + ${dlugosc} % 2")
    endwhile()
endforeach()
