/*
 * Plain-loop matrix arithmetic on spans of floats, with no state of its own. Each operation adds
 * to its destination and never clears it, so the caller chooses the starting value, such as biases
 * or zeros. The matrix's shape is taken from the two vector lengths, and the assertions check only
 * that the product of those lengths fits.
 */
#include "kelpa/MathEngine.h"

#include <numeric>

namespace Kelpa {

namespace {

void AddScaled(float factor, std::span<const float> source, float* target)
{
    for (const float value : source) {
        *target++ += factor * value;
    }
}

class CCpuMathEngine final : public IMathEngine {
public:
    void AddProduct(std::span<const float> matrix, std::span<const float> vector,
                    std::span<float> result) const override
    {
        TSL_ASSERT(matrix.size() == result.size() * vector.size());
        for (size_t row = 0; row < result.size(); ++row) {
            // With 6 matrix elements and a vector of 3, result has 2 elements and row 1 starts at
            // element 3.
            result[row] += std::inner_product(vector.begin(), vector.end(), matrix.data() + row * vector.size(), 0.F);
        }
    }

    void AddTransposedProduct(std::span<const float> matrix, std::span<const float> vector,
                              std::span<float> result) const override
    {
        TSL_ASSERT(matrix.size() == vector.size() * result.size());
        for (size_t row = 0; row < vector.size(); ++row) {
            // Adding whole scaled rows gives the transposed product while reading the matrix in
            // storage order.
            AddScaled(vector[row], matrix.subspan(row * result.size(), result.size()), result.data());
        }
    }

    void AddOuterProduct(std::span<const float> column, std::span<const float> row,
                         std::span<float> matrix) const override
    {
        TSL_ASSERT(matrix.size() == column.size() * row.size());
        for (size_t i = 0; i < column.size(); ++i) {
            AddScaled(column[i], row, matrix.data() + i * row.size());
        }
    }
};

} // namespace

Tsl::CPtrOwner<IMathEngine> CreateCpuMathEngine()
{
    return Tsl::MakeOwner<CCpuMathEngine>();
}

} // namespace Kelpa
