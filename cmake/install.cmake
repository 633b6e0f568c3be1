# `cmake --install`: the game, its resources, and what a desktop needs to list it.
install(TARGETS pemberlin)
install(DIRECTORY ${RESOURCE_FOLDER}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pemberlin/resources PATTERN ".*" EXCLUDE)
install(FILES packaging/pemberlin.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${RESOURCE_FOLDER}/Images/icon.png DESTINATION ${icons}/256x256/apps RENAME pemberlin.png)
install(FILES ${RESOURCE_FOLDER}/Images/icon@2x.png DESTINATION ${icons}/512x512/apps RENAME pemberlin.png)
