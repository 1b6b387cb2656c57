/*
 * Registers the task options with the settings store during static initialization. The options are
 * already constructed by then, being `constinit`, so the order among source files does not matter
 * for them.
 */
#include "entry/settings/TaskOptions.h"

namespace Lumora::TaskOptions {

namespace {

// The options are made at compile time, and so cannot make themselves known.
[[maybe_unused]] const bool areRegistered = [] {
    // The two types need separate loops. An option added to the header must be listed here by
    // hand.
    for (const CTaskOption<double>* option :
         {&MaxCheckmarkHeightRatio, &MinCheckmarkIOU, &MaxBaseLineDiffFactor, &MaxVerticalDistanceFactor,
          &MaxHorizontalDistanceFactor, &MaxHorizontalOffsetFactor, &MaxWidthRatio, &ToleranceBetweenWords,
          &ToleranceBetweenLines, &MaxInterlineDistanceRatio}) {
        option->RegisterReader();
    }
    for (const CTaskOption<bool>* option :
         {&UseOldParagraphAlignmentFinder, &IsSpacingDisabled, &IsSpacingEnabled, &IsMultiParagraphHeadingsDisabled,
          &IsMultiParagraphHeadingsEnabled, &UseOldMonospaceDetection, &UseOldRunningTitleFinder,
          &UseNewRunningTitleFinder, &UseNlpParagraphExtraction}) {
        option->RegisterReader();
    }
    return true;
}();

} // namespace

} // namespace Lumora::TaskOptions
