# The game finds its files in ../share/vessimor from the program. The development tools are not installed.

install(TARGETS vessimor DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources ${PROJECT_BINARY_DIR}/baked DESTINATION share/vessimor)
install(FILES ${PROJECT_SOURCE_DIR}/assets/vessimor.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/baked/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME vessimor.png)
