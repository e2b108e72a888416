// A chapter as a writer's looks: a short opening line, then a few hundred lines of Chinese prose
// with ASCII words and digits, full-width punctuation and blank lines between paragraphs. Use it
// wherever a test edits, saves, finds, replaces, aligns or counts, since a text of one line hides
// what only a second line brings out (an undo that ended the program did).
#pragma once

#include <string>

namespace test {

// GBK, with "\r\n" between lines as the editor keeps them, and no line break at the end.
const std::string& WriterChapter();

// Lines `count` lines from `first` (from 0), joined as in the chapter: for a plot or a note.
std::string WriterLines(int first, int count);
int WriterLineCount();

// What the character count makes of the chapter: its Chinese characters, letters and digits.
// Worked out apart from the program's own count, from the characters the fixture is made of.
int WriterChapterCount();

// A word that stands on line `line` (from 0) and nowhere else, or "" for the blank lines and the
// opening one: for finding and replacing.
std::string MarkerOfLine(int line);

}  // namespace test
