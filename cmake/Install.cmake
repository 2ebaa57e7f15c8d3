# What `cmake --install` lays out: the game and the development server in bin/, the built pack in
# share/velmarsk/content, and the fonts' licences beside the docs. The programs look for the pack from where they are
# themselves, so the installed tree may be moved as a whole.
include(GNUInstallDirs)

set(content_destination ${CMAKE_INSTALL_DATADIR}/velmarsk/content)
file(RELATIVE_PATH installed_content ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/velmarsk/content)
target_compile_definitions(Entry PRIVATE VELMARSK_INSTALLED_CONTENT="${installed_content}")

install(TARGETS velmarsk velmarsk-devserver RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The pack holds copies of the fonts, which come from Debian's packages (see content/CMakeLists.txt).
install(DIRECTORY ${CMAKE_BINARY_DIR}/content/ DESTINATION ${content_destination})
install(FILES /usr/share/doc/fonts-league-spartan/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmarsk/fonts
        RENAME LeagueSpartan-Bold.copyright)
install(FILES /usr/share/doc/fonts-droid-fallback/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmarsk/fonts
        RENAME DroidSansFallbackFull.copyright)
