# The installed game finds its files in ../share/vendoria, wherever the prefix is moved.

install(TARGETS vendoria RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/Data ${PROJECT_BINARY_DIR}/Fonts DESTINATION share/vendoria)
install(FILES packaging/vendoria.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/Data/icon.png DESTINATION share/icons/hicolor/64x64/apps
  RENAME vendoria.png)

# The licences of the font and of the instrument bank must travel with what is made from them.
foreach(package fonts-vlgothic fluidr3mono-gm-soundfont)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/vendoria
    RENAME ${package}.txt OPTIONAL)
endforeach()
