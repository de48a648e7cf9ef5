/*
 * Builds an in-memory WAV file: a 44-byte RIFF header for one-channel 16-bit PCM, then one sample
 * per tick of a 440 Hz sine with amplitude 8000.
 */
#include "ToneWav.h"

#include <QtEndian>

#include <cmath>
#include <numbers>

namespace varnoli::test {

namespace {

template <class T>
void append(QByteArray& out, T value) {
    // Bytes are written little-endian, as WAV needs, whatever the host byte order.
    const T little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), sizeof little);
}

}  // namespace

QByteArray toneWav(double seconds, int sampleRate) {
    // The length is truncated: 1.5 s at 8000 Hz gives 12000 samples, which is 24000 data bytes.
    const auto samples = static_cast<quint32>(seconds * sampleRate);
    const quint32 dataBytes = samples * 2;
    QByteArray wav("RIFF");
    // The RIFF size counts everything after this field: 36 header bytes plus the data, so 24036 in
    // that example.
    append<quint32>(wav, 36 + dataBytes);
    wav.append("WAVEfmt ");
    append<quint32>(wav, 16);
    append<quint16>(wav, 1);  // PCM
    append<quint16>(wav, 1);  // mono
    append<quint32>(wav, static_cast<quint32>(sampleRate));
    // Byte rate is the sample rate times 2 bytes; the next two fields are the 2-byte block size
    // and 16 bits per sample.
    append<quint32>(wav, static_cast<quint32>(sampleRate) * 2);
    append<quint16>(wav, 2);
    append<quint16>(wav, 16);
    wav.append("data");
    append<quint32>(wav, dataBytes);
    for (quint32 i = 0; i < samples; ++i) {
        append<qint16>(wav,
                       static_cast<qint16>(8000 * std::sin(2 * std::numbers::pi * 440 * i / sampleRate)));
    }
    return wav;
}

}  // namespace varnoli::test
