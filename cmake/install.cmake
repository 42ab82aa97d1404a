# Where the installed tree puts each file (GNU layout, under any prefix; the
# programs go to games/, where Debian puts games, in the PATH of its users):
#   games/                wordlark (the launcher), wordlark-setup, wordlark-dico
#   lib/games/wordlark/   Wordlark (the program), INDEX.so, wordlark-box.so,
#                         wordlark-autorun and its autorun.ini
#   share/applications/, share/metainfo/, share/icons/hicolor/   desktop integration
# Programs find one another through the relative path between the two
# folders, so the tree works wherever it is extracted.

set(CMAKE_INSTALL_BINDIR games CACHE PATH "User executables (games)")
include(GNUInstallDirs)
set(WORDLARK_INSTALL_PKGLIBDIR ${CMAKE_INSTALL_LIBDIR}/games/wordlark)
file(RELATIVE_PATH WORDLARK_COMPANIONS_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${WORDLARK_INSTALL_PKGLIBDIR})
file(RELATIVE_PATH WORDLARK_BIN_FROM_COMPANIONS ${CMAKE_INSTALL_PREFIX}/${WORDLARK_INSTALL_PKGLIBDIR}
     ${CMAKE_INSTALL_FULL_BINDIR})
set(WORDLARK_APP_ID org.wordlark.Wordlark)
