/*
 * Defines the task options as compile-time constants, each pairing a lookup key with the value
 * used when no text is set. Being `inline`, each is one object for the whole library, so its
 * cached value is shared by all callers. The quoted key is what hosts and settings files use:
 * renaming the constant is harmless to them, but changing the key is not.
 */
#pragma once

#include "entry/settings/TaskOption.h"

/// The library's task options, with their built-in values.
namespace Lumora::TaskOptions {

// Finding checkmarks
inline constinit const CTaskOption<double> MaxCheckmarkHeightRatio{u"MaxCheckmarkHeightRatio", 0.7};
inline constinit const CTaskOption<double> MinCheckmarkIOU{u"MinCheckmarkIOU", 0.5};

// Correcting list markers
inline constinit const CTaskOption<double> MaxBaseLineDiffFactor{u"MaxBaseLineDiffFactor", 0.4};
// No range is checked on reading: whatever number parses replaces the default, so a text of "0"
// gives 0 and not 1.2.
inline constinit const CTaskOption<double> MaxVerticalDistanceFactor{u"MaxVerticalDistanceFactor", 1.2};
inline constinit const CTaskOption<double> MaxHorizontalDistanceFactor{u"MaxHorizontalDistanceFactor", 6.0};
inline constinit const CTaskOption<double> MaxHorizontalOffsetFactor{u"MaxHorizontalOffsetFactor", 2.66};
inline constinit const CTaskOption<double> MaxWidthRatio{u"MaxWidthRatio", 7.0};

// Correcting the layout
inline constinit const CTaskOption<double> ToleranceBetweenWords{u"ToleranceBetweenWords", 2.0626654574445356};
inline constinit const CTaskOption<double> ToleranceBetweenLines{u"ToleranceBetweenLines", 1.9140100971955203};
inline constinit const CTaskOption<double> MaxInterlineDistanceRatio{u"MaxInterlineDistanceRatio", 2.2306843930238944};

// Choosing between algorithms
inline constinit const CTaskOption<bool> UseOldParagraphAlignmentFinder{u"Lumora.UseOldParagraphAlignmentFinder",
                                                                        false};
// Neither this nor the next is on by default, so code can tell "not set" from an explicit choice.
inline constinit const CTaskOption<bool> IsSpacingDisabled{u"Lumora.IsSpacingDisabled", false};
inline constinit const CTaskOption<bool> IsSpacingEnabled{u"Lumora.IsSpacingEnabled", false};
inline constinit const CTaskOption<bool> IsMultiParagraphHeadingsDisabled{u"Lumora.IsMultiParagraphHeadingsDisabled",
                                                                          false};
inline constinit const CTaskOption<bool> IsMultiParagraphHeadingsEnabled{u"Lumora.IsMultiParagraphHeadingsEnabled",
                                                                         false};
// `DebugOptions` has a switch of this name in another settings section; setting one does not set
// the other.
inline constinit const CTaskOption<bool> UseOldMonospaceDetection{u"Lumora.UseOldMonospaceDetection", false};
inline constinit const CTaskOption<bool> UseOldRunningTitleFinder{u"Lumora.UseOldRunningTitleFinder", false};
inline constinit const CTaskOption<bool> UseNewRunningTitleFinder{u"Lumora.UseNewRunningTitleFinder", false};
// This key has no "Lumora." prefix, unlike the other switches here.
inline constinit const CTaskOption<bool> UseNlpParagraphExtraction{u"UseNlpParagraphExtraction", false};

} // namespace Lumora::TaskOptions
