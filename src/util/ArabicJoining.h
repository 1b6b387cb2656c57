#pragma once

#include "glotta/Unicode.h"

namespace Lumora {

/// On which sides a letter joins its neighbours, which are given in logical order; a space stands for a missing one.
/// A letter of another script counts as joined to any letter, and a character that is no letter is isolated.
Glotta::WordPosition GetArabicJoiningForm(char16_t previous, char16_t letter, char16_t next);

/// The presentation form that a character takes between these neighbours; the character itself when it has none.
char16_t ShapeCharacter(char16_t previous, char16_t character, char16_t next);

} // namespace Lumora
