#pragma once

#include "host/json/PageJson.h"
#include "tools/train/Corpus.h"
#include "tools/train/ModelSet.h"
#include "tools/train/Recipes.h"

namespace Train {

/// A question that the library has put to a model, about something whose truth is known.
struct CQuestion {
    const CRecipe& recipe;
    const Tsl::CArray<Tsl::CUnicodeString>& featureNames;
    std::span<const float> features;
    bool label;
    /// The probability of class 1 that the library was given.
    double answer;
};

/// A sequence that the library has put to a recurrent network, about things whose truth is known.
struct CSequenceQuestion {
    const CRecipe& recipe;
    std::span<const Tsl::CUnicodeString> featureNames;
    /// One item's vector after the other.
    std::span<const float> features;
    /// The class of each item, where the truth knows it.
    const std::vector<std::optional<bool>>& labels;
    /// The probability of class 1 for each item that the library was given.
    const std::vector<float>& answers;
};

/// Who answers the questions of a rehearsal.
struct CAnswerers {
    /// They answer for themselves.
    const CModelSet& models;
    /// Models of earlier stages that the set lacks answer from the installed files, if these have them, and nothing is
    /// learnt of them.
    int stage = 0;
    /// Models that the set lacks and that answer as a first round would have them answer; the others are always right.
    std::vector<std::u16string_view> firstRound = {};
};

/// What the library has written into the pages of a document.
struct CRehearsal {
    /// Each page as the page operation left it, as the runner prints it.
    std::vector<Host::Json> pages;
    /// Each page as the document operation left it, as the runner prints it; empty when that did not run.
    std::vector<Host::Json> documentPages;
    /// Each page as the page operation writes it for a host that runs no document operation, with the fonts that the
    /// page's own analyses find; empty unless asked for.
    std::vector<Host::Json> pagesAlone;
};

/// Which operations a rehearsal runs.
enum class Operations { Page, PageAndDocument };

/// Whether the document operation looks for letter-spaced text, which it does only when asked.
enum class SpacingDetection { Off, On };

/// What a rehearsal may do beyond the library's defaults.
struct CRehearsalOptions {
    /// The document operation splits the lines of whole flows into paragraphs anew.
    bool splitsFlowsAnew = false;
    /// The document operation builds the logical structure, as the library does by default; without it each page
    /// keeps the trivial structure of one section and one frame.
    bool detectsLogicalStructure = true;
    /// The page operation runs a second time on each page, writing the fonts that it finds on its own, so that these
    /// can be set beside those of the document operation. The models answer as in the first run and are asked
    /// nothing new.
    bool runsPagesAlone = false;
    /// Is told of every sequence put to a recurrent network that has a label.
    std::function<void(const CSequenceQuestion&)> onSequence = {};
};

/// Runs the library's own pipeline over a document, the page operation on each page and then, if asked, the document
/// operation, with the set's models in the place of the installed ones. A model that the set lacks is taken to be
/// always right. The library analyses one document at a time in a process, so document operations of several threads
/// take turns.
CRehearsal Rehearse(const CRecognizedDocument& document, Operations operations, SpacingDetection spacing,
                    const CAnswerers& answerers, const std::function<void(const CQuestion&)>& onQuestion,
                    const CRehearsalOptions& options = {});

/// Whether any of the models is asked by the document operation.
bool NeedsDocumentOperation(std::span<const CRecipe> recipes);

} // namespace Train
