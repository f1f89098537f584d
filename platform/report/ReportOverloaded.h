#pragma once

namespace qor {

// A visitor made of lambdas, for std::visit.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

} // namespace qor
