#pragma once

namespace Tsl {
struct CRect;
}

namespace Lumora {

class IPreOutLine;

/// What a rule under a line is to the letters above it.
enum class RuleRole { Underline, Border };

/// Underlines the letters above a rule, or for a border takes their underlining away, and removes the underscores that
/// were read from the rule. The host text changes in step. The rule is in the upright frame of the text.
void ApplyUnderline(IPreOutLine& line, RuleRole role, const Tsl::CRect& rule);

} // namespace Lumora
