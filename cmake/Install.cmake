# The program finds its assets in ../share/sorvanta, wherever the prefix is.
install(TARGETS sorvanta DESTINATION bin)
install(DIRECTORY assets DESTINATION share/sorvanta)

configure_file(cmake/sorvanta.desktop.in sorvanta.desktop @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/sorvanta.desktop DESTINATION share/applications)
install(FILES assets/pictures/title/AppIcon.png DESTINATION share/icons/hicolor/512x512/apps RENAME sorvanta.png)
