#pragma once

#include <QString>

#include <bitset>
#include <cstdint>
#include <initializer_list>

namespace qor {

// The code of a register element name: 2 to 51 for the registers, 1 for any other name.
using TRegisterCode = std::uint8_t;
inline constexpr TRegisterCode kUnknownRegister = 1;
inline constexpr TRegisterCode kHighestRegisterCode = 55;

// A set of register codes 0 to 55; 0 in the set stands for every register.
using TRegisterCodeSet = std::bitset<kHighestRegisterCode + 1>;
TRegisterCodeSet RegisterCodeSet(std::initializer_list<TRegisterCode> codes);

// Exact, case-sensitive comparison with the register element names.
TRegisterCode GetRegisterCode(const QString& elementName);

} // namespace qor
