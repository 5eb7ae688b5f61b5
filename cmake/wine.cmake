# Windows programs built here run under Wine (Debian's wine64): tests through ctest, the driver
# through tests that name it. Every run uses this build folder's own Wine prefix, made once by the
# test fixture wine_prefix (tests/windows) before any test that needs it; build-windows/wine.sh
# runs one program in it, e.g. build-windows/wine.sh build-windows/tools/zub-script.exe.
find_program(ZUB_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(ZUB_WINE NAMES wine64 wine REQUIRED)
get_filename_component(ZUB_WINE_DIR ${ZUB_WINE} DIRECTORY)
find_program(ZUB_WINESERVER NAMES wineserver64 wineserver HINTS ${ZUB_WINE_DIR} REQUIRED)
set(ZUB_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine.sh.in ${CMAKE_BINARY_DIR}/wine.sh
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE @ONLY)
set(ZUB_WINE_RUN ${CMAKE_BINARY_DIR}/wine.sh)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ZUB_WINE_RUN})
