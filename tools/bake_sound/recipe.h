// What a clip is made of, as read from its TOML file. docs/sound.md describes the keys.
#pragma once

#include <string>
#include <vector>

namespace vessimor {

// One voice of a clip: either `notes` played on an `instrument`, or a `synth` wave.
struct Layer {
    std::string instrument;
    std::string notes; // ABC, counted in eighth notes.
    int tempo = 0;     // Quarter notes a minute.

    std::string synth; // Arguments of sox's synth effect.
    double length = 0; // Seconds.
    double attack = 0; // Seconds; the wave dies away over the rest of its length.

    std::string effects;        // A chain of sox effects.
    std::vector<double> starts; // Seconds; the layer sounds once at each.
    double gain = 0;            // Decibels against the other layers.
    double pan = 0;             // From -1, left, to 1, right.
};

struct Recipe {
    double length = 0; // Seconds: one turn of a loop, or the most that a single sound may last.
    bool loops = false;
    double level = 0; // Decibels against other clips of its kind.
    int reverb = 0;   // Reverberance in percent; 0 is dry.
    std::string key;
    int beatsPerBar = 0; // 0 is free time.
    std::vector<Layer> layers;
};

// Throws if the file is not TOML, or has a key that is unknown, missing or of the wrong type.
Recipe ReadRecipe(const std::string& path);

} // namespace vessimor
