# Toolchain file: 32-bit ARM with hardware floating point (armhf), such as a
# Raspberry Pi with a 32-bit system. Needs g++-arm-linux-gnueabihf; runs
# under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(sortowanie_triplet arm-linux-gnueabihf)
set(sortowanie_qemu qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/skrosne/debian.cmake)
