// The outside programs that make and treat sound (abc2midi, FluidSynth, sox), and a folder for their files.
// Each operation throws, with the program's own words, when the program fails or warns.
#pragma once

#include "bake_sound/wave.h"

#include <string>

namespace vessimor {

class Studio {
public:
    Studio(std::string soundFont, std::string folder);

    // Plays an ABC tune, dry and in mono.
    Wave Perform(const std::string& score) const;

    // Runs sox's synth effect, in mono.
    Wave Synthesize(const std::string& synth, double length) const;

    // Runs a chain of sox effects. The level of the result is arbitrary.
    Wave Treat(Wave wave, const std::string& effects) const;

    // Writes the wave in the format that the extension names: ".ogg" or ".wav".
    void Export(const Wave& wave, const std::string& path) const;

private:
    std::string PathOf(const char* name) const { return m_Folder + "/" + name; }

    std::string m_SoundFont;
    std::string m_Folder;
};

} // namespace vessimor
