# Every library comes from Debian; packages.txt names the packages.
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(spdlog REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)

pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET
  fontconfig freetype2 harfbuzz libpng libunibreak libzip pugixml stb)
pkg_check_modules(DESKTOP REQUIRED IMPORTED_TARGET glesv2 glib-2.0 sdl2 SDL2_mixer)
# Opened at their first use rather than linked (platform/posix/late_library.h), so only their headers count here.
pkg_check_modules(LATE REQUIRED libcurl libnotify)
add_library(late_headers INTERFACE)
target_include_directories(late_headers SYSTEM INTERFACE ${LATE_INCLUDE_DIRS})
target_compile_options(late_headers INTERFACE ${LATE_CFLAGS_OTHER})

# For packing.
pkg_check_modules(LAME REQUIRED IMPORTED_TARGET lame)
pkg_check_modules(OPENCC REQUIRED IMPORTED_TARGET opencc)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
find_library(CSV_LIBRARY csv REQUIRED)
