# A GBA toolchain for a game in C: Debian's gcc-arm-none-eabi compiles the C
# code, assembles the start-up file (through binutils-arm-none-eabi's
# assembler) and links. There is no C library: the game's crt0.s starts it,
# and the link takes libgcc alone, for what the processor lacks.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR arm)
find_program(CMAKE_C_COMPILER arm-none-eabi-gcc REQUIRED)
set(CMAKE_ASM_COMPILER "${CMAKE_C_COMPILER}")
find_program(CMAKE_OBJCOPY arm-none-eabi-objcopy REQUIRED)
# CMake's check of the compiler links a program, which would need a C
# library's start-up; it builds a library instead, which needs none.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
# The GBA's processor; the C code in Thumb, as the GBA's usually is.
set(CMAKE_ASM_FLAGS_INIT "-mcpu=arm7tdmi")
set(CMAKE_C_FLAGS_INIT "-mcpu=arm7tdmi -mthumb -ffreestanding")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-mcpu=arm7tdmi -nostdlib")
set(CMAKE_C_STANDARD_LIBRARIES "-lgcc")
