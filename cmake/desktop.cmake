# The desktop program, and the copy of it that `cmake --install` makes.
include(GNUInstallDirs)
set(data_folder ${CMAKE_INSTALL_DATADIR}/morvid)
file(RELATIVE_PATH data_from_program ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/morvid)

add_executable(morvid ${PROJECT_SOURCE_DIR}/src/app/desktop/main.cpp)
target_link_libraries(morvid PRIVATE app_layer)
morvid_target(morvid)
target_compile_definitions(morvid PRIVATE
    MORVID_VERSION="${PROJECT_VERSION}" MORVID_DATA_FROM_PROGRAM="${data_from_program}")

install(TARGETS morvid)
install(FILES ${CMAKE_BINARY_DIR}/morvid.pack ${PROJECT_SOURCE_DIR}/morvid.example.toml DESTINATION ${data_folder})
foreach(font inter goudybookletter)
    install(FILES /usr/share/doc/fonts-${font}/copyright DESTINATION ${data_folder} RENAME font-${font}-licence.txt)
endforeach()
