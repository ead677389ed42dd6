# The third-party libraries, each as a target named lib::<job>.

function(morvid_library job)
    cmake_parse_arguments(ARG "" "" "INCLUDE;LINK" ${ARGN})
    add_library(lib::${job} INTERFACE IMPORTED GLOBAL)
    target_include_directories(lib::${job} INTERFACE ${ARG_INCLUDE})
    target_link_libraries(lib::${job} INTERFACE ${ARG_LINK})
endfunction()

if(EMSCRIPTEN)
    include(cmake/web_libraries.cmake)
    return()
endif()

find_path(BULLET_INCLUDE btBulletDynamicsCommon.h PATH_SUFFIXES bullet REQUIRED)
find_path(SDL2_INCLUDE SDL.h PATH_SUFFIXES SDL2 REQUIRED)
find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_package(Threads REQUIRED)

morvid_library(format LINK fmt)
morvid_library(physics INCLUDE ${BULLET_INCLUDE} LINK BulletDynamics BulletCollision LinearMath)
morvid_library(window INCLUDE ${SDL2_INCLUDE} LINK SDL2)
morvid_library(graphics LINK GLESv2 EGL)
morvid_library(sound LINK openal)
morvid_library(recast INCLUDE ${RECAST_INCLUDE} LINK Recast)
morvid_library(detour INCLUDE ${RECAST_INCLUDE} LINK Detour)
morvid_library(rays LINK embree3 Threads::Threads)
morvid_library(deflate LINK z)
