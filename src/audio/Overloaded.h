#pragma once

namespace varnoli {

// One visitor out of several lambdas, for std::visit.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

}  // namespace varnoli
