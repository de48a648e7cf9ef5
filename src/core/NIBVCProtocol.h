#pragma once

#include <QString>

#include <concepts>

namespace varnoli {

// A screen built by the screen factory under its class name, which it states
// itself so registration and lookup agree.
template <class Screen>
concept NIBVCProtocol = requires {
    { Screen::className() } -> std::convertible_to<QString>;
};

}  // namespace varnoli
