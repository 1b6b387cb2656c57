#pragma once

#include "tessil/Array.h"
#include "tessil/Geometry.h"
#include "textmodel/IPreOutWord.h"

#include <optional>

namespace Lumora {

enum class PitchState { Monospaced, Proportional, Undecided };

/// A narrow letter lies off the centre of its cell, so a page with many of them is allowed less even steps.
enum class NarrowLetters { Rare, Common };

/// The words of a paragraph, or of a few neighbouring ones, and whether their letters stand on a grid.
/// Positions and steps are in half pixels: a letter's position is the sum of its left and right edge.
class CMonospaceRecord {
public:
    /// Measures the steps between the letters, which decides the clear cases.
    CMonospaceRecord(Tsl::CArray<IPreOutWord*> words, NarrowLetters narrowLetters, bool isInverted = false);

    const Tsl::CArray<IPreOutWord*>& Words() const { return words; }
    Tsl::CRect TextRect() const;
    /// There were enough letters to find a pitch.
    bool IsMeasured() const { return pitch.has_value(); }
    PitchState State() const { return state; }
    void SetState(PitchState newState) { state = newState; }

    /// This record is measured, and the other may be in the same font.
    bool CanTakeIn(const CMonospaceRecord& other) const;
    /// Decides text whose steps are even but which has no common grid, as when it is justified, by whether the n-th
    /// letter lies equally far into every word.
    void Resolve();
    /// Sets or clears WordFlag::Monospace.
    void MarkWords() const;

private:
    Tsl::CArray<IPreOutWord*> words;
    NarrowLetters narrowLetters;
    bool isInverted;
    /// The mean x-height of the words, in pixels, or NoXHeight.
    int size = NoXHeight;
    std::optional<int> pitch;
    PitchState state = PitchState::Undecided;

    void Measure();
};

} // namespace Lumora
