/*
 * Measures sound held as floats; clips are converted by toFloats() first, and the rest works on
 * plain spans. The functions keep no state and report no errors: input too short to measure gives
 * 0, -200 dB or an empty vector. Level checks look at all interleaved samples together, while the
 * loop check takes the channels apart. The tone and pitch functions treat the span as a single
 * channel, so stereo sound should go through mono() or channel() first.
 */
#include "engine/audio/SignalAnalysis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::signal {

// Dividing by 32767 makes the largest positive sample exactly 1, so -32768 lands just below -1.
std::vector<float> toFloats(std::span<const std::int16_t> samples) {
    std::vector<float> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        out[i] = float(samples[i]) / 32767.0f;
    return out;
}

std::vector<float> channel(std::span<const float> interleaved, int channels, int index) {
    if (channels <= 0) return {};
    // An incomplete last frame is left out: 7 stereo samples give 3 frames.
    const std::size_t frames = interleaved.size() / std::size_t(channels);
    std::vector<float> out(frames);
    for (std::size_t f = 0; f < frames; ++f) {
        if (index >= channels) {
            float sum = 0.0f;
            for (int c = 0; c < channels; ++c)
                sum += interleaved[f * std::size_t(channels) + std::size_t(c)];
            out[f] = sum / float(channels);
        } else {
            out[f] = interleaved[f * std::size_t(channels) + std::size_t(index)];
        }
    }
    return out;
}

std::vector<float> mono(const AudioClip& clip) {
    const std::vector<float> all = toFloats(clip.samples());
    // Passing the channel count as the index asks channel() for the average.
    return clip.channels() == 1 ? all : channel(all, clip.channels(), clip.channels());
}

float peak(std::span<const float> samples) {
    float p = 0.0f;
    for (float v : samples)
        p = std::max(p, std::fabs(v));
    return p;
}

float rms(std::span<const float> samples) {
    if (samples.empty()) return 0.0f;
    // Summed in double, as a float total would lose small squares in a long clip.
    double sum = 0.0;
    for (float v : samples)
        sum += double(v) * v;
    return float(std::sqrt(sum / double(samples.size())));
}

float decibels(float amplitude) {
    // The cut-off 1e-10 is itself -200 dB, so the scale meets its floor without a jump and log10
    // never sees zero.
    return amplitude > 1e-10f ? 20.0f * std::log10(amplitude) : -200.0f;
}

Levels levels(std::span<const float> samples) {
    Levels l;
    l.peakDb = decibels(peak(samples));
    l.rmsDb = decibels(rms(samples));
    for (float v : samples)
        if (std::fabs(v) >= 1.0f) ++l.clipped;
    return l;
}

Levels levels(const AudioClip& clip) {
    return levels(toFloats(clip.samples()));
}

double toneAmplitude(std::span<const float> samples, int rate, double hz) {
    const std::size_t n = samples.size();
    if (n < 2 || rate <= 0) return 0.0;
    const double w = 2.0 * std::numbers::pi * hz / rate;
    const double coefficient = 2.0 * std::cos(w);
    double s1 = 0.0, s2 = 0.0, windowSum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double window = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * double(i) / double(n - 1));
        windowSum += window;
        // Goertzel recurrence: two running values collect the part of the signal at this
        // frequency, so no full transform is needed.
        const double s = samples[i] * window + coefficient * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    // A sine of amplitude A leaves a magnitude of about A × windowSum / 2, hence the factor. With
    // 1001 samples windowSum is 500, a full-scale sine leaves about 250, and the result is 1. The
    // max() guards the root against a tiny negative power from rounding.
    return 2.0 * std::sqrt(std::max(0.0, power)) / windowSum;
}

double fundamental(std::span<const float> samples, int rate, double minHz, double maxHz) {
    if (rate <= 0 || minHz <= 0.0 || maxHz <= minHz) return 0.0;
    const auto shortest = std::size_t(std::floor(rate / maxHz));
    const auto longest = std::size_t(std::ceil(rate / minHz));
    // At 48000 Hz and a range of 50 to 500 Hz the lags run from 96 to 960, so at least 1922
    // samples are needed. That keeps i + lag inside the span even at lag 961.
    if (samples.size() < 2 * longest + 2 || shortest < 2) return 0.0;
    const std::size_t n = samples.size() - (longest + 1);
    // One extra lag is scored on each side of the range, because the peak test and the refinement
    // read both neighbours.
    std::vector<double> score(longest + 2, 0.0);
    for (std::size_t lag = std::max<std::size_t>(1, shortest - 1); lag <= longest + 1; ++lag) {
        double cross = 0.0, a = 0.0, b = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            cross += double(samples[i]) * samples[i + lag];
            a += double(samples[i]) * samples[i];
            b += double(samples[i + lag]) * samples[i + lag];
        }
        // Dividing by the energy of both stretches keeps a fading sound comparable across lags; a
        // silent stretch scores 0 instead of dividing by zero.
        score[lag] = (a > 0.0 && b > 0.0) ? cross / std::sqrt(a * b) : 0.0;
    }
    // The first lag that comes close to the best one: a period, not a multiple of it.
    double best = 0.0;
    for (std::size_t lag = shortest; lag <= longest; ++lag)
        best = std::max(best, score[lag]);
    if (best < 0.3) return 0.0;
    for (std::size_t lag = shortest; lag <= longest; ++lag) {
        const bool localMax = score[lag] >= score[lag - 1] && score[lag] >= score[lag + 1];
        // A 100 Hz tone at 48000 Hz scores near 1 at lag 480 and again at 960. Taking the first
        // peak within 90% of the best gives 100 Hz, not 50.
        if (!localMax || score[lag] < 0.9 * best) continue;
        // Parabolic refinement between the neighbouring lags.
        const double l = score[lag - 1], c = score[lag], r = score[lag + 1];
        const double denominator = l - 2.0 * c + r;
        // Neighbours 0.90 and 0.94 around 0.98 give a shift of about 0.17, so lag 480 becomes
        // 480.17.
        const double shift = denominator != 0.0 ? 0.5 * (l - r) / denominator : 0.0;
        return rate / (double(lag) + std::clamp(shift, -0.5, 0.5));
    }
    // Reached when the score has no qualifying peak in the range, for example when it is still
    // rising at the longest lag.
    return 0.0;
}

double loopJoinRatio(std::span<const float> interleaved, int channels) {
    if (channels <= 0) return 0.0;
    const std::size_t frames = interleaved.size() / std::size_t(channels);
    if (frames < 16) return 0.0;
    double worst = 0.0;
    for (int c = 0; c < channels; ++c) {
        const std::vector<float> x = channel(interleaved, channels, c);
        std::vector<float> steps(frames - 1);
        for (std::size_t i = 0; i + 1 < frames; ++i)
            steps[i] = std::fabs(x[i + 1] - x[i]);
        // For 48000 frames there are 47999 steps and the index is 47951. nth_element puts just
        // that rank in place, which is cheaper than a full sort, and a few lone clicks do not
        // raise the typical step.
        const std::size_t at = std::min(steps.size() - 1, std::size_t(double(steps.size()) * 0.999));
        std::nth_element(steps.begin(), steps.begin() + std::ptrdiff_t(at), steps.end());
        // The floor keeps a constant channel from dividing by zero; its ratio is 0.
        const double typical = std::max(1e-6f, steps[at]);
        worst = std::max(worst, std::fabs(x.front() - x.back()) / typical);
    }
    return worst;
}

} // namespace engine::signal
