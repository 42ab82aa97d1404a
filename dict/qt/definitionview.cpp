/*
 * Writes dictionary entries into a rich-text box through a QTextCursor, one text block per
 * paragraph. ShowDefinition is the case of a single entry.
 */
#include "dict/qt/definitionview.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

#include "dict/definitions.h"
#include "platform/qt/qtext.h"

namespace wl {

QColor ColourOf(DefinitionColour colour) {
  switch (colour) {
    case DefinitionColour::Blue: return QColor(28, 66, 150);
    case DefinitionColour::Red: return QColor(170, 30, 24);
    case DefinitionColour::Black: break;
  }
  return QColor(32, 24, 18);
}

void ShowDefinition(DefinitionStore& definitions, std::string_view numot, QTextEdit* richEdit) {
  ShowDefinitions(definitions, {std::string(numot)}, richEdit);
}

void ShowDefinitions(DefinitionStore& definitions, const std::vector<std::string>& numots, QTextEdit* richEdit) {
  richEdit->clear();
  richEdit->setLineWrapMode(QTextEdit::WidgetWidth);
  QTextCursor cursor(richEdit->document());
  QTextBlockFormat block;
  block.setAlignment(Qt::AlignLeft);
  // A cleared document already holds one empty block. The first paragraph takes it over instead of
  // inserting another, which would leave a blank line on top. Entries of two paragraphs and one
  // paragraph thus give four blocks, the third empty.
  bool first = true;
  for (size_t n = 0; n < numots.size(); ++n) {
    if (n > 0 && !first) cursor.insertBlock(block);  // the empty line between two entries
    for (const DefinitionParagraph& paragraph : definitions.Paragraphs(numots[n])) {
      QTextCharFormat format;
      format.setForeground(ColourOf(paragraph.colour));
      format.setFontWeight(QFont::Normal);
      if (first) {
        cursor.setBlockFormat(block);
        first = false;
      } else {
        cursor.insertBlock(block);
      }
      cursor.insertText(FromText1252(paragraph.text), format);
    }
  }
  // Brings the box's own cursor to the top, so a long text shows from its beginning.
  richEdit->moveCursor(QTextCursor::Start);
}

}  // namespace wl
