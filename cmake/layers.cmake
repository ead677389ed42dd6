# Gives a target the project's warnings and the shared precompiled header.
function(morvid_target target)
    target_compile_options(${target} PRIVATE ${MORVID_WARNINGS})
    get_target_property(type ${target} TYPE)
    if(MORVID_SANITIZE AND type STREQUAL "EXECUTABLE")
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_options.cpp)
    endif()
    if(TARGET precompiled)
        target_precompile_headers(${target} REUSE_FROM precompiled)
    endif()
endfunction()

# Lists the C++ sources below a folder.
function(morvid_sources result folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Makes a static library of one folder. Its include root holds a link to that folder and nothing else, so a layer can
# include only the layers that it links: an include that points up does not compile.
function(morvid_layer name)
    cmake_parse_arguments(ARG "" "" "USES;HIDES;WITHOUT" ${ARGN})
    set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${name})
    set(root ${CMAKE_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)

    morvid_sources(sources ${folder})
    foreach(pattern IN LISTS ARG_WITHOUT)
        list(FILTER sources EXCLUDE REGEX ${pattern})
    endforeach()
    add_library(${name}_layer STATIC ${sources})
    target_include_directories(${name}_layer PUBLIC ${root})
    target_link_libraries(${name}_layer PUBLIC ${ARG_USES} PRIVATE ${ARG_HIDES})
    morvid_target(${name}_layer)
endfunction()

# Parsing the standard library and GLM is most of the cost of a small file.
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE lib::format)
target_compile_options(precompiled PRIVATE ${MORVID_WARNINGS})
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <filesystem> <functional> <map> <memory> <optional> <span> <string> <string_view>
    <unordered_map> <utility> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
