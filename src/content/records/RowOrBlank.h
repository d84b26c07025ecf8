#pragma once

namespace Sorvanta {

/// The row, or one of zeros and empty texts, so that a record without a row answers with neutral values.
template <class Row>
const Row& RowOrBlank(const Row* row)
{
    static const Row blank{};
    return row ? *row : blank;
}

} // namespace Sorvanta
