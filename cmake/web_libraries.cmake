# The libraries of the browser build. The browser itself gives the window, OpenGL and OpenAL; Bullet is compiled from
# Debian's source package; the rest are headers.

# Links to just these, since the machine's whole include folder would hide the compiler's own C library.
set(headers ${CMAKE_BINARY_DIR}/headers)
file(MAKE_DIRECTORY ${headers})
foreach(name fmt glm stb toml++)
    file(CREATE_LINK /usr/include/${name} ${headers}/${name} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${headers})

set(bullet ${CMAKE_BINARY_DIR}/sources/bullet)
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/fetch-source bullet ${bullet} COMMAND_ERROR_IS_FATAL ANY)
add_library(bullet STATIC
    ${bullet}/src/btBulletCollisionAll.cpp ${bullet}/src/btBulletDynamicsAll.cpp ${bullet}/src/btLinearMathAll.cpp)
target_include_directories(bullet PRIVATE ${bullet}/src)
target_compile_options(bullet PRIVATE -w)

# fmt's compiled half is in its headers too.
file(CONFIGURE OUTPUT fmt.cpp CONTENT "#include <fmt/format-inl.h>
template auto fmt::detail::dragonbox::to_decimal(float) noexcept -> decimal_fp<float>;
template auto fmt::detail::dragonbox::to_decimal(double) noexcept -> decimal_fp<double>;
template fmt::detail::locale_ref::locale_ref(const std::locale&);
template auto fmt::detail::thousands_sep_impl(locale_ref) -> thousands_sep_result<char>;
template auto fmt::detail::decimal_point_impl(locale_ref) -> char;
template void fmt::detail::buffer<char>::append(const char*, const char*);
template void fmt::detail::vformat_to(buffer<char>&, string_view, basic_format_args<format_context>, locale_ref);
")
add_library(fmt STATIC ${CMAKE_BINARY_DIR}/fmt.cpp)

morvid_library(format LINK fmt)
morvid_library(physics INCLUDE ${bullet}/src LINK bullet)
morvid_library(window)
morvid_library(graphics)
morvid_library(sound LINK openal)
