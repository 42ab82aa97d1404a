# Install rules of the programs and the Debian package built by `cpack`.
install(TARGETS wordlark wordlark-setup wordlark-dico RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS Wordlark wordlark-autorun RUNTIME DESTINATION ${WORDLARK_INSTALL_PKGLIBDIR})
install(TARGETS INDEX wordlark-box LIBRARY DESTINATION ${WORDLARK_INSTALL_PKGLIBDIR})
install(FILES ${CMAKE_BINARY_DIR}/autorun/autorun.ini DESTINATION ${WORDLARK_INSTALL_PKGLIBDIR})

# Debian wants the copyright and a compressed changelog under the package's name.
set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/wordlark)
set(changelog_gz ${CMAKE_BINARY_DIR}/desktop/changelog.gz)
add_custom_command(OUTPUT ${changelog_gz}
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/desktop/changelog > ${changelog_gz}
  DEPENDS ${PROJECT_SOURCE_DIR}/desktop/changelog)
add_custom_target(wordlark-changelog ALL DEPENDS ${changelog_gz})
install(FILES ${PROJECT_SOURCE_DIR}/desktop/copyright ${changelog_gz} DESTINATION ${doc_dir})

# The manual pages of the three commands, compressed as Debian wants them.
foreach(page wordlark wordlark-setup wordlark-dico)
  set(page_gz ${CMAKE_BINARY_DIR}/desktop/${page}.6.gz)
  add_custom_command(OUTPUT ${page_gz}
    COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/desktop/man/${page}.6 > ${page_gz}
    DEPENDS ${PROJECT_SOURCE_DIR}/desktop/man/${page}.6)
  list(APPEND pages_gz ${page_gz})
endforeach()
add_custom_target(wordlark-manpages ALL DEPENDS ${pages_gz})
install(FILES ${pages_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The bash completion of the command-line dictionary, where bash-completion
# looks for it.
install(FILES ${PROJECT_SOURCE_DIR}/desktop/completion/wordlark-dico
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wordlark)
set(CPACK_PACKAGE_VENDOR "Wordlark")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "French word games and dictionary tools")
# Each line after the first gets its leading space from cpack: Debian's
# continuation lines are one space, then the text that package tools wrap.
set(CPACK_PACKAGE_DESCRIPTION
  "Wordlark offers five French word games (longest words from ten letters, hidden\nwords in a letter grid, hidden quotations, words guessed from an explanation,\na quiz) and three dictionary tools: anagrams, crosswords and rhymes, each word\nwith its definition. On first start it offers to build its data folder from\nthe French word list, spelling dictionary, thesaurus and translations that\nDebian ships.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Wordlark developers <wordlark@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The lexical sources the setup program reads, and the font of the pictures.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "wfrench, hunspell-fr-comprehensive | hunspell-fr, mythes-fr, dict-freedict-fra-eng, dict-freedict-eng-fra, kdeedu-kvtml-data, fonts-dejavu-core")
# French running text that measures how common words are: the data folder is
# built without it, less well.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, manpages-fr, debian-reference-fr")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
