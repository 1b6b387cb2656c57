#pragma once

namespace Kelpa {
class IMathEngine;
}

namespace Lumora {

/// The engine that the library's recurrent classifiers share, created on the first request.
const Kelpa::IMathEngine& GetMathEngine();
/// Deletes the engine, if there is one. No classifier may run on it afterwards.
void ReleaseMathEngine();

} // namespace Lumora
