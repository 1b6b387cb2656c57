#pragma once

#include "lumora/PatternsCollection.h"
#include "tessil/UnicodeString.h"

namespace Lumora {

/// The folder of the model files: the one installed with the library, unless the host has named another.
Tsl::CUnicodeString GetPatternsFolder();

/// Reads a file of that folder, such as "Lumora.Paragraphs.pat". Each call reads it anew: keep what you take from it.
Tsl::CPtr<IPatternsCollection> LoadPatternsCollection(std::u16string_view fileName);

/// The same, but while the trainer listens at the classifiers a file that it has not made yet gives an empty
/// collection: the trainer answers in the place of the models.
Tsl::CPtr<IPatternsCollection> LoadPatternsCollectionUnlessTraining(std::u16string_view fileName);

} // namespace Lumora
