#include "pack/sounds/reverb.h"

#include <array>

namespace pack {
namespace {

// In frames. All are primes, so that their echoes never line up into a pitch.
constexpr std::array kDiffuserLengths{149, 107, 379, 277};
constexpr std::array kEchoLengths{809, 1031, 1259, 1481, 1733, 1987, 2273, 2591};

constexpr double kDiffusion = 0.65;
/// The share of each echo's treble that the walls give back.
constexpr double kBrightness = 0.55;
constexpr double kOutputLevel = 0.3;

class Delay {
public:
    explicit Delay(int length) : samples_(length) {}

    double oldest() const { return samples_[next_]; }
    void push(double sample) {
        samples_[next_] = sample;
        if (++next_ == samples_.size()) next_ = 0;
    }

private:
    std::vector<double> samples_;
    size_t next_ = 0;
};

struct Echo {
    Delay delay;
    double fall;
    double dulled = 0;
};

}  // namespace

// All-pass filters smear the input, which then circles in a feedback delay network with a Householder matrix.
void addReverb(const Signal& input, double decay, Signal& mix) {
    std::vector<Delay> diffusers(kDiffuserLengths.begin(), kDiffuserLengths.end());
    std::vector<Echo> echoes;
    for (int length : kEchoLengths) echoes.push_back({Delay(length), decayFactor(decay, double(length) / kSampleRate)});

    for (size_t frame = 0; frame < input.size(); ++frame) {
        double smeared = (input[frame].x + input[frame].y) / 2;
        for (Delay& diffuser : diffusers) {
            const double fed = smeared + kDiffusion * diffuser.oldest();
            smeared = diffuser.oldest() - kDiffusion * fed;
            diffuser.push(fed);
        }

        double sum = 0;
        for (Echo& echo : echoes) {
            echo.dulled += kBrightness * (echo.delay.oldest() * echo.fall - echo.dulled);
            sum += echo.dulled;
        }
        for (int i = 0; i < std::ssize(echoes); ++i) {
            Echo& echo = echoes[i];
            const double sign = i / 2 % 2 ? -1 : 1;
            echo.delay.push(sign * smeared + echo.dulled - 2 * sum / double(echoes.size()));
            mix[frame][i % 2] += float(echo.dulled * kOutputLevel);
        }
    }
}

}  // namespace pack
