// Bakes one recipe into one clip: renders its layers, balances and mixes them, and brings the mix to the common level.

#include "bake_sound/recipe.h"
#include "bake_sound/score.h"
#include "bake_sound/studio.h"
#include "bake_sound/wave.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>

namespace vessimor {
namespace {

struct ClipKind {
    int channels;
    double loudness; // Decibels below full scale.
    double window;   // Seconds over which loudness is measured.
};

constexpr ClipKind kEffect{.channels = 1, .loudness = -17, .window = 0.1};
constexpr ClipKind kMusic{.channels = 2, .loudness = -28, .window = 3};

// Several effects often sound at once, so none may come near full scale alone.
constexpr double kHighestPeak = -4;
constexpr double kReverbTailSeconds = 3;

// Every layer is brought to one loudness first, so that its gain means the same on any instrument.
Wave RenderLayer(const Studio& studio, const Recipe& recipe, const Layer& layer, const ClipKind& kind) {
    const bool played = layer.synth.empty();
    Wave wave = played ? studio.Perform(WriteScore(recipe, layer)) : studio.Synthesize(layer.synth, layer.length);
    wave = studio.Treat(wave, layer.effects);
    if (!played && !recipe.loops) {
        wave.Strike(layer.attack);
    }
    wave.Amplify(layer.gain - wave.Loudness(kind.window));
    return wave;
}

// Takes out rumble and the sharpest treble, and puts the mix in the room that all clips share.
std::string Finish(const Recipe& recipe) {
    std::string effects = fmt::format("pad 0 {} highpass 35 lowpass 11000", kReverbTailSeconds);
    if (recipe.reverb > 0) {
        effects += fmt::format(" reverb {} 50 80 100 12 -4", recipe.reverb);
    }
    return effects;
}

Wave RenderClip(const Studio& studio, const Recipe& recipe, const ClipKind& kind) {
    Wave mix(kind.channels);
    for (const Layer& layer : recipe.layers) {
        const Wave wave = RenderLayer(studio, recipe, layer, kind);
        for (const double start : layer.starts) {
            mix.Add(wave, start, layer.pan);
        }
    }
    mix = studio.Treat(mix, Finish(recipe));
    if (recipe.loops) {
        mix.FoldIntoLoop(recipe.length);
    } else {
        mix.Trim(recipe.length);
    }
    mix.Amplify(std::min(kind.loudness + recipe.level - mix.Loudness(kind.window), kHighestPeak - mix.Peak()));
    return mix;
}

// After a failure the clip's scratch folder stays, to be looked into.
void Bake(const char* recipePath, const std::filesystem::path& clip, const char* soundFont,
          const std::filesystem::path& scratch) {
    const std::filesystem::path folder = scratch / clip.filename();
    std::filesystem::create_directories(folder);
    const Studio studio(soundFont, folder);
    studio.Export(RenderClip(studio, ReadRecipe(recipePath), clip.extension() == ".ogg" ? kMusic : kEffect), clip);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace vessimor

int main(int argc, char** argv) {
    if (argc != 5) {
        fmt::print(stderr, "usage: bake_sound RECIPE CLIP SOUND_FONT SCRATCH_FOLDER\n");
        return 2;
    }
    try {
        vessimor::Bake(argv[1], argv[2], argv[3], argv[4]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[1], error.what());
        return 1;
    }
}
