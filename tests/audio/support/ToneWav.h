#pragma once

#include <QByteArray>

namespace varnoli::test {

// A mono 16-bit PCM sine tone of the given length, as a WAV file.
QByteArray toneWav(double seconds, int sampleRate = 8000);

}  // namespace varnoli::test
