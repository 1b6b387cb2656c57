/*
 * Measures, moves and reads back printed lines. Boxes are built up from letters to words to lines,
 * and moves go down the same way, so that baselines and pen positions change together.
 */
#include "tools/typeset/text/PrintedLine.h"

#include "tools/typeset/text/TypeCase.h"

#include <unicode/unistr.h>

namespace Typeset {

Tsl::CRect CPrintedLetter::Box() const
{
    // The measured box is relative to the pen; a glyph without measures must not get here.
    Tsl::CRect box = glyph->measures->box;
    box.Offset(origin.x, origin.y);
    return box;
}

Tsl::CRect CPrintedWord::Box() const
{
    Tsl::CRect box;
    for (const CPrintedLetter& letter : letters) {
        box |= letter.Box();
    }
    return box;
}

void CPrintedWord::Move(int dx, int dy)
{
    baseline += dy;
    for (CPrintedLetter& letter : letters) {
        letter.origin = {letter.origin.x + dx, letter.origin.y + dy};
    }
}

Tsl::CRect CPrintedLine::Box() const
{
    Tsl::CRect box;
    for (const CPrintedWord& word : words) {
        box |= word.Box();
    }
    return box;
}

std::string CPrintedLine::Text() const
{
    icu::UnicodeString text;
    for (const CPrintedWord& word : words) {
        if (!text.isEmpty()) {
            text.append(u' ');
        }
        for (const CPrintedLetter& letter : word.letters) {
            // The true code, not what the recogniser reads.
            text.append(static_cast<UChar32>(letter.code));
        }
    }
    std::string result;
    return text.toUTF8String(result);
}

void CPrintedLine::Move(int dx, int dy)
{
    for (CPrintedWord& word : words) {
        word.Move(dx, dy);
    }
    // Box() leaves the speck out, but it must move with its line.
    if (speckBefore) {
        speckBefore->box.Offset(dx, dy);
    }
}

} // namespace Typeset
