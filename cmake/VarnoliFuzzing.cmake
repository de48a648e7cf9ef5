# Compiler settings of the fuzz configuration: every target is built for
# libFuzzer under the address and undefined-behaviour sanitizers, and any
# report stops the run.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
    message(FATAL_ERROR "The fuzz targets need clang 16 or later: configure with `cmake --preset fuzz`.")
endif()

# clang 16 still announces concepts older than libstdc++'s std::expected asks for.
add_compile_options(-U__cpp_concepts -D__cpp_concepts=202002L)
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
