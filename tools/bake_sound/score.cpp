/*
 * Wraps the bare notes of a layer in the header and MIDI directives of an ABC tune. WriteScore
 * fills in one template, whose middle part comes from the drum table or from the entry that the
 * instrument's name finds in the band. Whether the recipe has bars decides the accents, and also
 * whether a ringing instrument is played with the pedal down.
 */
#include "bake_sound/score.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace vessimor {
namespace {

struct Instrument {
    std::string_view name;
    int program; // General MIDI, counted from 0.
    bool rings;  // In free time its notes are left to ring on through those that follow.
};

constexpr Instrument kBand[] = {
    {"celesta", 8, true},      {"glockenspiel", 9, true},   {"music box", 10, true}, {"vibraphone", 11, true},
    {"marimba", 12, true},     {"xylophone", 13, true},     {"bells", 14, true},     {"guitar", 24, true},
    {"bass", 32, false},       {"pizzicato", 45, true},     {"harp", 46, true},      {"timpani", 47, true},
    {"strings", 48, false},    {"slow strings", 49, false}, {"voice", 53, false},    {"trumpet", 56, false},
    {"horn", 60, false},       {"brass", 61, false},        {"bassoon", 70, false},  {"clarinet", 71, false},
    {"flute", 73, false},      {"ocarina", 79, false},      {"kalimba", 108, true},  {"tinkle", 112, true},
    {"steel drum", 114, true}, {"woodblock", 115, true},
};

// Ties a note letter to a percussion key. Case counts: 'C' is a cymbal, 'c' a side stick.
struct Drum {
    char letter;
    int midiNote;
};

constexpr Drum kDrumKit[] = {
    {'C', 57}, // Cymbal
    {'F', 36}, // Bass drum
    {'A', 64}, // Low conga
    {'B', 63}, // High conga
    {'c', 37}, // Side stick
    {'d', 38}, // Snare
    {'e', 77}, // Low block
    {'f', 76}, // High block
    {'g', 69}, // Cabasa
    {'a', 54}, // Tambourine
    {'b', 81}, // Triangle
};

std::string DrumDirectives() {
    // Channel 10 is General MIDI's percussion channel. The key is always C here, whatever the
    // recipe says, so that no key signature alters the letters mapped below.
    std::string directives = "K:C\n%%MIDI channel 10\n";
    for (const Drum& drum : kDrumKit) {
        // To fmt a percent sign is an ordinary character, so both signs reach the tune, where they
        // mark a directive.
        directives += fmt::format("%%MIDI drummap {} {}\n", drum.letter, drum.midiNote);
    }
    return directives;
}

std::string InstrumentDirectives(const Recipe& recipe, const std::string& name) {
    const auto* instrument =
        std::find_if(std::begin(kBand), std::end(kBand), [&](const Instrument& member) { return member.name == name; });
    if (instrument == std::end(kBand)) {
        throw std::runtime_error(fmt::format("no instrument is called \"{}\"; score.cpp lists them", name));
    }
    // Controller 64 is the sustain pedal. A harp gets 127, held down, in free time but 0 in a
    // recipe with bars, while a bass gets 0 in both.
    const bool pedal = instrument->rings && recipe.beatsPerBar == 0;
    return fmt::format("K:{}\n%%MIDI program {}\n%%MIDI control 64 {}\n", recipe.key, instrument->program,
                       pedal ? 127 : 0);
}

} // namespace

std::string WriteScore(const Recipe& recipe, const Layer& layer) {
    const bool barred = recipe.beatsPerBar > 0;
    // K: closes an ABC header, so the directives that begin with it follow the meter, note length
    // and tempo. They end in a newline, which puts the beat directive on a line of its own. Its
    // three equal velocities leave free time without accents.
    return fmt::format("X:1\nT:Layer\nM:{}\nL:1/8\nQ:1/4={}\n{}%%MIDI {}\n{}\n",
                       barred ? fmt::format("{}/4", recipe.beatsPerBar) : "none", layer.tempo,
                       layer.instrument == "drums" ? DrumDirectives() : InstrumentDirectives(recipe, layer.instrument),
                       barred ? "beat 92 84 74 2" : "beat 90 90 90 1", layer.notes);
}

} // namespace vessimor
