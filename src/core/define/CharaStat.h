#pragma once

#include <array>

namespace CommonLibrary {

/// The four parameters in which a character grows.
enum class CharaStat { Hp, Mp, Power, Speed };

inline constexpr std::array charaStats{CharaStat::Hp, CharaStat::Mp, CharaStat::Power, CharaStat::Speed};

} // namespace CommonLibrary
