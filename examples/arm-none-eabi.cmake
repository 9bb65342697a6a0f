# A GBA toolchain of the assembler, linker and objcopy alone. A game's own
# toolchain file (devkitARM's, say) names its compiler and objcopy instead.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR arm)
find_program(CMAKE_ASM_COMPILER arm-none-eabi-as REQUIRED)
find_program(GBA_LD arm-none-eabi-ld REQUIRED)
find_program(CMAKE_OBJCOPY arm-none-eabi-objcopy REQUIRED)
set(CMAKE_ASM_COMPILE_OBJECT "<CMAKE_ASM_COMPILER> <FLAGS> -o <OBJECT> <SOURCE>")
set(CMAKE_ASM_LINK_EXECUTABLE "${GBA_LD} <LINK_FLAGS> <OBJECTS> -o <TARGET>")
