# Cross-building with Debian's cross compilers, for a processor named by the
# including toolchain file: sortowanie_triplet (the GNU triplet, which names
# the compiler and the folder of the target's C library) and
# sortowanie_qemu (the qemu-user program that runs its executables here).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_CXX_COMPILER ${sortowanie_triplet}-g++)

# Libraries and headers come only from the target's folder; programs run
# during the build are this machine's own.
set(CMAKE_FIND_ROOT_PATH /usr/${sortowanie_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The executables run here through the user-mode emulator, which finds the
# target's dynamic loader and C library under -L. The kernel here does not
# start foreign executables by itself, so the emulator is always named.
set(CMAKE_CROSSCOMPILING_EMULATOR ${sortowanie_qemu} -L /usr/${sortowanie_triplet})
