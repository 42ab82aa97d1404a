// ShowDefinition: a definition's paragraphs in a game panel's rich-text box.
#pragma once

#include <QColor>
#include <QTextEdit>
#include <string>
#include <string_view>
#include <vector>

#include "dict/definitions.h"

namespace wl {

// The shade of a paragraph's colour: blue, red and black deep enough to read
// well on the panels' cream.
QColor ColourOf(DefinitionColour colour);

// Clears richEdit and writes the paragraphs of numot's entry in definitions into it, each in
// its colour (blue, red or black), left-aligned, word-wrapped, never bold.
void ShowDefinition(DefinitionStore& definitions, std::string_view numot, QTextEdit* richEdit);
// The same with the entries of several Numots (the words of a combination),
// one after the other, an empty line between two.
void ShowDefinitions(DefinitionStore& definitions, const std::vector<std::string>& numots, QTextEdit* richEdit);

}  // namespace wl
