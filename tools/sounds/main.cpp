// Synthesises the program's two sounds as 16-bit mono PCM wave files:
// sound-generator <directory> writes "corny.wav", a cheerful jingle of about
// two seconds, and "Sound2.wav", a short rising chirp.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int sampleRate = 22050;
constexpr double twoPi = 2 * std::numbers::pi;

using Samples = std::vector<double>;

// Equal temperament: 12 semitones double the frequency, so 3 gives about 523.25 Hz and -12 gives
// 220 Hz.
double frequency(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// A bright organ-like tone with a quick attack and a gentle decay.
void addNote(Samples& out, double start, double length, double hz, double loudness) {
    const auto first = std::size_t(start * sampleRate);
    const auto count = std::size_t(length * sampleRate);
    // Only ever grows, filling with silence, so a note can be mixed over samples that earlier
    // notes left.
    if (out.size() < first + count)
        out.resize(first + count, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / sampleRate;
        const double attack = std::min(1.0, t / 0.01);
        // Fades the last 30 ms towards zero, since a tone cut off in mid-swing would click.
        const double release = std::min(1.0, (length - t) / 0.03);
        const double envelope = attack * release * std::exp(-3.0 * t);
        const double phase = twoPi * hz * t;
        const double tone =
            std::sin(phase) + 0.35 * std::sin(2 * phase) + 0.15 * std::sin(3 * phase);
        out[first + i] += loudness * envelope * tone;
    }
}

Samples jingle() {
    // Semitones from A4, and lengths in tenths of a second.
    struct Note {
        int pitch;
        int tenths;
    };
    constexpr Note tune[] = {{3, 1},  {7, 1},  {10, 1}, {15, 2}, {10, 1}, {15, 4},
                             {12, 1}, {14, 1}, {15, 1}, {17, 1}, {19, 6}};
    constexpr double tenth = 0.1;
    Samples out;
    double at = 0;
    for (const Note& n : tune) {
        // Each melody note rings 0.05 s into the next: the first lasts 0.15 s while the second
        // starts at 0.1 s.
        addNote(out, at, n.tenths * tenth + 0.05, frequency(n.pitch), 0.4);
        // A soft bass note under every long note.
        if (n.tenths >= 2)
            addNote(out, at, n.tenths * tenth, frequency(n.pitch - 24), 0.2);
        // Advances by the written length without the overlap; the 20 tenths of the tune plus the
        // last overlap make about 2.05 s.
        at += n.tenths * tenth;
    }
    return out;
}

Samples chirp() {
    constexpr double length = 0.45;
    Samples out(std::size_t(length * sampleRate));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / sampleRate;
        const double hz = 300 + 1500 * t / length + 80 * std::sin(twoPi * 18 * t);
        // The pitch changes with every sample, so the phase is summed step by step; multiplying
        // the current pitch by t would bend the glide away from hz.
        phase += twoPi * hz / sampleRate;
        const double envelope = std::min(1.0, t / 0.005) * std::pow(1.0 - t / length, 1.5);
        out[i] = 0.6 * envelope * std::sin(phase);
    }
    return out;
}

// Writes the low byte first whatever the machine's byte order, as RIFF requires: 22050 (0x5622)
// becomes 22 56.
void put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[] = {char(v & 0xff), char(v >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, std::uint16_t(v & 0xffff));
    put16(out, std::uint16_t(v >> 16));
}

bool writeWave(const std::filesystem::path& path, const Samples& samples) {
    std::filesystem::path partial = path;
    partial += ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        const auto dataBytes = std::uint32_t(samples.size() * 2);
        out.write("RIFF", 4);
        // The size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of
        // the data chunk's header, then the samples.
        put32(out, 36 + dataBytes);
        out.write("WAVEfmt ", 8);
        put32(out, 16);
        put16(out, 1); // PCM
        put16(out, 1); // mono
        put32(out, sampleRate);
        // Bytes per second, then bytes per sample frame and bits per sample; all three must agree
        // with 16-bit mono.
        put32(out, sampleRate * 2);
        put16(out, 2);
        put16(out, 16);
        out.write("data", 4);
        put32(out, dataBytes);
        for (const double s : samples) {
            // Overlapping notes can add up beyond 1.0, which would wrap round in 16 bits; clipping
            // holds the result within -32767 to 32767.
            const double clipped = std::fmax(-1.0, std::fmin(1.0, s));
            put16(out, std::uint16_t(std::int16_t(std::lround(clipped * 32767))));
        }
        // Flushing brings write errors out before the rename; the enclosing block then closes the
        // stream, so a finished file is what gets renamed.
        if (!out.flush())
            return false;
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    return !error;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s directory\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    // Both sounds are computed before the first is written. The directory must already exist, and
    // a failure stops the run, leaving any file already written.
    for (const auto& [name, samples] : {std::pair{"corny.wav", jingle()}, {"Sound2.wav", chirp()}})
        if (!writeWave(dir / name, samples)) {
            std::fprintf(stderr, "cannot write %s\n", (dir / name).string().c_str());
            return 1;
        }
    return 0;
}
