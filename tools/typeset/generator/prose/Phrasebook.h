#pragma once

#include "tools/typeset/Random.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Typeset {

/// A grammar that makes up text. A rule is a name and its alternatives, separated by "|". In an alternative,
///  - "{name}" stands for another rule and "{^name}" for the same with a capital first letter,
///  - "{3-12}" stands for a number of that range,
///  - a leading "5*" makes it five times as likely.
class CPhrasebook {
public:
    struct CRule {
        std::string_view name;
        std::string_view alternatives;
    };

    /// Rules replace earlier ones of the same name. Their texts must outlive the phrasebook.
    void Add(const std::vector<CRule>& newRules);

    /// Expands a text that is written like an alternative.
    std::string Expand(std::string_view pattern, CRandom& random) const;

private:
    std::map<std::string_view, std::vector<std::string_view>> rules;

    std::string ExpandReference(std::string_view reference, CRandom& random) const;
};

} // namespace Typeset
