#pragma once

#include "tessil/Object.h"

#include <span>

namespace Kelpa {

/// The arithmetic that a network's layers are made of. Matrices are stored row by row; their shape follows from the
/// lengths of the two vectors. An engine has no state, so threads may share it.
class IMathEngine {
public:
    virtual ~IMathEngine() = default;

    /// result += matrix * vector
    virtual void AddProduct(std::span<const float> matrix, std::span<const float> vector,
                            std::span<float> result) const = 0;
    /// result += transposed matrix * vector
    virtual void AddTransposedProduct(std::span<const float> matrix, std::span<const float> vector,
                                      std::span<float> result) const = 0;
    /// matrix += column * row
    virtual void AddOuterProduct(std::span<const float> column, std::span<const float> row,
                                 std::span<float> matrix) const = 0;
};

/// An engine that computes on the calling thread, in ordinary memory.
Tsl::CPtrOwner<IMathEngine> CreateCpuMathEngine();

} // namespace Kelpa
