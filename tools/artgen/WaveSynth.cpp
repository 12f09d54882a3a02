// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaveSynth.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace artgen {

namespace {

constexpr int kRate = 44100;
constexpr double kPeak = 0.7;  // about -3 dBFS

// Our own small generator, so the noise is the same on every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    double next() {  // -1..1
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state_;
};

using Samples = std::vector<double>;

Samples silence(double seconds) { return Samples(static_cast<std::size_t>(seconds * kRate), 0.0); }

// Fades of a few milliseconds keep the start and the end free of clicks.
void fade(Samples& s, double inSeconds, double outSeconds) {
    const auto in = static_cast<std::size_t>(inSeconds * kRate);
    const auto out = static_cast<std::size_t>(outSeconds * kRate);
    for (std::size_t i = 0; i < in && i < s.size(); ++i) s[i] *= static_cast<double>(i) / in;
    for (std::size_t i = 0; i < out && i < s.size(); ++i) s[s.size() - 1 - i] *= static_cast<double>(i) / out;
}

void normalise(Samples& s) {
    double peak = 0;
    for (double v : s) peak = std::max(peak, std::abs(v));
    if (peak > 0)
        for (double& v : s) v *= kPeak / peak;
}

// A soft swish: noise through a resonant band-pass whose centre sweeps down.
Samples whoosh() {
    Samples s = silence(0.24);
    Noise noise(7);
    double low = 0, band = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / s.size();
        const double centre = 2600 - 1900 * t;
        const double f = 2 * std::sin(M_PI * centre / kRate);
        const double q = 0.35;
        const double high = noise.next() - low - q * band;
        band += f * high;
        low += f * band;
        const double envelope = std::sin(M_PI * t) * std::sin(M_PI * t);
        s[i] = band * envelope;
    }
    fade(s, 0.005, 0.02);
    return s;
}

void addTone(Samples& s, double start, double frequency, double amplitude, double decay) {
    const auto first = static_cast<std::size_t>(start * kRate);
    for (std::size_t i = first; i < s.size(); ++i) {
        const double t = static_cast<double>(i - first) / kRate;
        s[i] += amplitude * std::exp(-t / decay) * std::sin(2 * M_PI * frequency * t);
    }
}

// A short bright chime: a bell-like chord of three partials.
Samples chimes() {
    Samples s = silence(0.36);
    addTone(s, 0, 1318.5, 1.0, 0.09);
    addTone(s, 0, 1975.5, 0.6, 0.07);
    addTone(s, 0, 2637.0, 0.35, 0.05);
    addTone(s, 0.004, 3951.1, 0.15, 0.03);
    fade(s, 0.003, 0.05);
    return s;
}

// Applause: many short hand claps, each a burst of filtered noise, densest in the middle.
Samples applause() {
    Samples s = silence(2.0);
    Noise noise(2026);
    for (int clap = 0; clap < 900; ++clap) {
        const double u = (noise.next() + 1) / 2;
        // More claps in the middle than at the ends.
        const double start = 0.05 + 1.7 * (u + (noise.next() + 1) / 2) / 2;
        const double pitch = 0.3 + 0.5 * (noise.next() + 1) / 2;
        const double amplitude = 0.4 + 0.6 * (noise.next() + 1) / 2;
        const auto first = static_cast<std::size_t>(start * kRate);
        double low = 0;
        for (std::size_t i = 0; i < 900 && first + i < s.size(); ++i) {
            low += pitch * (noise.next() - low);
            s[first + i] += amplitude * low * std::exp(-static_cast<double>(i) / 160.0);
        }
    }
    fade(s, 0.08, 0.5);
    return s;
}

// A small glass clink and break: inharmonic ringing partials, a crack of noise,
// then a few tinkling shards.
Samples glass() {
    Samples s = silence(1.0);
    for (const auto& [f, a] : {std::pair{2890.0, 1.0}, {4170.0, 0.7}, {5320.0, 0.5}, {6770.0, 0.35}})
        addTone(s, 0, f, a, 0.18);
    Noise noise(99);
    for (std::size_t i = 0; i < 3000; ++i) s[i] += 0.8 * noise.next() * std::exp(-static_cast<double>(i) / 500.0);
    for (int shard = 0; shard < 9; ++shard) {
        const double start = 0.12 + 0.07 * shard + 0.03 * noise.next();
        const double f = 3500 + 2500 * (noise.next() + 1) / 2;
        addTone(s, start, f, 0.25 * std::exp(-shard / 4.0), 0.03);
    }
    fade(s, 0.002, 0.15);
    return s;
}

QByteArray riff(const Samples& s) {
    QByteArray data;
    data.reserve(static_cast<int>(s.size() * 2));
    for (double v : s) {
        const auto sample = static_cast<qint16>(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
        char bytes[2];
        qToLittleEndian(sample, bytes);
        data.append(bytes, 2);
    }
    QByteArray out;
    const auto put32 = [&out](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    const auto put16 = [&out](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    out.append("RIFF");
    put32(static_cast<quint32>(36 + data.size()));
    out.append("WAVEfmt ");
    put32(16);
    put16(1);      // PCM
    put16(1);      // mono
    put32(kRate);
    put32(kRate * 2);
    put16(2);      // block align
    put16(16);     // bits per sample
    out.append("data");
    put32(static_cast<quint32>(data.size()));
    out.append(data);
    return out;
}

}  // namespace

QByteArray synthesiseWave(const QString& name) {
    Samples s;
    if (name == QLatin1String("Whoosh.wav")) s = whoosh();
    else if (name == QLatin1String("Chimes.wav")) s = chimes();
    else if (name == QLatin1String("Applause.wav")) s = applause();
    else if (name == QLatin1String("Glass.wav")) s = glass();
    normalise(s);
    return riff(s);
}

}  // namespace artgen
