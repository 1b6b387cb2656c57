#pragma once

#include "tessil/CacheSetup.h"

/// Switches and limits that the analyses read straight from the settings. Every switch is off by default.
namespace Lumora::DebugOptions {

extern const Tsl::CCacheSetup<bool> DisableLayoutCorrection;
extern const Tsl::CCacheSetup<bool> ProhibitLineSpacingRatioNew;
extern const Tsl::CCacheSetup<bool> UseOldParagraphAlignmentFinder;
extern const Tsl::CCacheSetup<bool> ForceColumnAndPageBreaks;
extern const Tsl::CCacheSetup<bool> DisableFontSizeCorrectionByWidth;
extern const Tsl::CCacheSetup<bool> UseOldMonospaceDetection;
extern const Tsl::CCacheSetup<bool> UseOldRunningTitleFinder;
extern const Tsl::CCacheSetup<bool> IsMultiParagraphHeadingsEnabled;
extern const Tsl::CCacheSetup<bool> IsMultiParagraphHeadingsDisabled;

/// The default of the limits on a batch of pages: the loader chooses its own.
inline constexpr int BuiltInLimit = -1;

extern const Tsl::CCacheSetup<int> BriefPagesCountLimit;
extern const Tsl::CCacheSetup<int> BriefPagesWeightLimit;
extern const Tsl::CCacheSetup<int> LoadedPagesCountLimit;
extern const Tsl::CCacheSetup<int> LoadedPagesWeightLimit;

/// Limits the host's fonts to those that `FontList` names.
extern const Tsl::CCacheSetup<bool> ReplaceFontList;
extern const Tsl::CCacheSetupArray FontList;

} // namespace Lumora::DebugOptions
