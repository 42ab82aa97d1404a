# Writes OUT, a C++ file that holds the files of DIR (the hand-written content
# of the setup program) as string constants.
file(READ ${DIR}/quiz.txt QUIZ)
file(READ ${DIR}/quotes.txt QUOTES)
file(READ ${DIR}/help.html HELP)
file(READ ${DIR}/homographes.txt HOMOGRAPHS)
file(READ ${DIR}/exclus.txt BLOCKED)
file(READ ${DIR}/indices.txt HINTS)
file(WRITE ${OUT} "// Generated from setup/content by embed.cmake.\n#include \"setup/content.h\"\n"
  "namespace wl {\n"
  "std::string_view QuizContent() { return R\"WLCONTENT(${QUIZ})WLCONTENT\"; }\n"
  "std::string_view QuotesContent() { return R\"WLCONTENT(${QUOTES})WLCONTENT\"; }\n"
  "std::string_view HelpContent() { return R\"WLCONTENT(${HELP})WLCONTENT\"; }\n"
  "std::string_view HomographContent() { return R\"WLCONTENT(${HOMOGRAPHS})WLCONTENT\"; }\n"
  "std::string_view BlockedContent() { return R\"WLCONTENT(${BLOCKED})WLCONTENT\"; }\n"
  "std::string_view HintContent() { return R\"WLCONTENT(${HINTS})WLCONTENT\"; }\n"
  "}  // namespace wl\n")
