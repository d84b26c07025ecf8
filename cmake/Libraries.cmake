find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(Fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 egl freetype2 openal vorbisfile pugixml libcurl libzip)
pkg_check_modules(ImGui REQUIRED IMPORTED_TARGET imgui)
find_library(MBEDCRYPTO mbedcrypto REQUIRED)
find_library(TINYGLTF tinygltf REQUIRED)

# Whatever the game does not use is left out of it, and costs it nothing at launch.
add_link_options(LINKER:--as-needed)
