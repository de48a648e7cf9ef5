#pragma once

#include <string>

namespace varnoli::stub {

// Mono 16-bit little-endian PCM of a tone whose pitch follows `name`, faded
// at both ends so it starts and stops without a click.
std::string tonePcm(const std::string& name, int sampleRate, int seconds);

// Appends `value`'s lowest `bytes` bytes, least significant first.
void appendLittleEndian(std::string& out, unsigned value, int bytes);

}  // namespace varnoli::stub
