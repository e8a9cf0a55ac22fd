// Writes the program's hourly chime, a short bell, as a WAV file: 8 kHz,
// 8-bit mono, one second. The bell is the sum of a few decaying sine
// partials at the ratios of a tuned bell (hum, prime, minor third, fifth,
// octave, upper partial), each dying away faster the higher it is, after a
// 4 ms attack, faded out over its last tenth of a second. Everything is computed here; no recording is used.
//   make_chime OUTPUT.wav
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <numbers>
#include <vector>

namespace {

constexpr int kSampleRate = 8000;
constexpr int kSamples = kSampleRate;  // one second
constexpr double kPrimeHz = 660.0;
constexpr double kAttackSeconds = 0.004;
constexpr double kFadeSeconds = 0.1;  // the last tenth of a second fades out
constexpr double kPeak = 0.9;  // of full scale, to stay clear of clipping

struct Partial {
  double ratio;      // frequency as a multiple of the prime
  double amplitude;  // relative
  double decay;      // seconds to fall to 1/e
};
constexpr Partial kPartials[] = {
    {0.5, 0.30, 0.60}, {1.0, 1.00, 0.50}, {1.2, 0.45, 0.35},
    {1.5, 0.30, 0.30}, {2.0, 0.40, 0.25}, {2.76, 0.18, 0.15},
};

void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_chime OUTPUT.wav\n";
    return 2;
  }
  std::vector<double> wave(kSamples);
  for (int n = 0; n < kSamples; ++n) {
    const double t = static_cast<double>(n) / kSampleRate;
    double sum = 0;
    for (const Partial& p : kPartials) {
      sum += p.amplitude * std::exp(-t / p.decay) *
             std::sin(2 * std::numbers::pi * p.ratio * kPrimeHz * t);
    }
    const double left = static_cast<double>(kSamples - n) / kSampleRate;
    wave[static_cast<std::size_t>(n)] =
        sum * std::min({1.0, t / kAttackSeconds, left / kFadeSeconds});
  }
  double largest = 0;
  for (const double v : wave) largest = std::max(largest, std::abs(v));
  std::ofstream out(argv[1], std::ios::binary);
  out.write("RIFF", 4);
  PutLittleEndian(out, 36 + kSamples, 4);
  out.write("WAVEfmt ", 8);
  PutLittleEndian(out, 16, 4);           // format chunk size
  PutLittleEndian(out, 1, 2);            // PCM
  PutLittleEndian(out, 1, 2);            // mono
  PutLittleEndian(out, kSampleRate, 4);  // samples per second
  PutLittleEndian(out, kSampleRate, 4);  // bytes per second
  PutLittleEndian(out, 1, 2);            // bytes per sample
  PutLittleEndian(out, 8, 2);            // bits per sample
  out.write("data", 4);
  PutLittleEndian(out, kSamples, 4);
  for (const double v : wave) {
    // 8-bit samples are unsigned, silence at 128.
    const long level = std::lround(128 + 127 * kPeak * v / largest);
    out.put(static_cast<char>(std::clamp(level, 0L, 255L)));
  }
  out.close();
  if (!out) {
    std::cerr << "make_chime: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
