# Toolchain file: 64-bit ARM (arm64), such as a Raspberry Pi 3, 4 or 5 with a
# 64-bit system. Needs g++-aarch64-linux-gnu; runs under qemu-aarch64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(sortowanie_triplet aarch64-linux-gnu)
# The program signs and checks return addresses (-mbranch-protection). The
# emulator's default signing algorithm makes the emulated program five times
# slower; its own algorithm signs and checks the same way, quickly.
set(sortowanie_qemu qemu-aarch64 -cpu max,pauth-impdef=on)
include(${CMAKE_CURRENT_LIST_DIR}/skrosne/debian.cmake)
