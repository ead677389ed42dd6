# The game as static files for any web server. scripts/web adds the asset pack, which only the native build can bake.
set(site ${CMAKE_BINARY_DIR}/../web)
set(bridge ${PROJECT_SOURCE_DIR}/web/bridge.js)

morvid_sources(sources ${PROJECT_SOURCE_DIR}/src/app/browser)
add_executable(morvid ${sources})
target_link_libraries(morvid PRIVATE app_layer)
morvid_target(morvid)
set_target_properties(morvid PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site} LINK_DEPENDS ${bridge})
target_link_options(morvid PRIVATE
    --no-entry "SHELL:--js-library ${bridge}"
    -sENVIRONMENT=web -sMODULARIZE -sEXPORT_NAME=createMorvid -sEXPORTED_RUNTIME_METHODS=FS,ccall
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sINITIAL_MEMORY=32MB -sALLOW_MEMORY_GROWTH -sMAXIMUM_MEMORY=128MB -sTOTAL_STACK=1MB)
# The optimiser of emscripten's JavaScript looks for its parser there.
set_property(TARGET morvid PROPERTY RULE_LAUNCH_LINK "env NODE_PATH=/usr/share/nodejs")

# The pack holds two fonts.
foreach(font inter goudybookletter)
    configure_file(/usr/share/doc/fonts-${font}/copyright ${site}/font-${font}-licence.txt COPYONLY)
endforeach()

add_custom_target(page ALL ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/web/page ${site})
