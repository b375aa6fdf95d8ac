/*
 * Turns a TOML file into a Recipe and throws at the first key that is missing, ill-typed or left
 * over. Values are taken out of the parsed table one by one, and each table is checked for
 * leftovers once its known keys are gone. The tempo is read first, because it sets the length of a
 * barred clip and is the default for the played layers.
 */
#include "bake_sound/recipe.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <optional>
#include <stdexcept>

namespace vessimor {
namespace {

// At this tempo an eighth note lasts 50 ms, a handy step for the runs of an effect.
constexpr int kEffectTempo = 600;
// Seconds; at 44100 frames a second the wave rises over 88 frames.
constexpr double kShortestAttack = 0.002;

// Keys are taken out of the table as they are read, so that whatever is left is a misspelling.
template <class T>
T Take(toml::table& table, const char* key, std::optional<T> fallback = std::nullopt) {
    // The fallback stands in for an absent key only. A key that is present with the wrong type
    // yields no value and throws, even where there is a fallback.
    const std::optional<T> value = table.contains(key) ? table[key].value<T>() : fallback;
    if (!value) {
        throw std::runtime_error(fmt::format("\"{}\" is missing or of the wrong type", key));
    }
    table.erase(key);
    return *value;
}

void RefuseLeftovers(const toml::table& table) {
    if (!table.empty()) {
        throw std::runtime_error(fmt::format("\"{}\" means nothing here", table.cbegin()->first.str()));
    }
}

std::vector<double> TakeStarts(toml::table& table) {
    const toml::array* times = table["at"].as_array();
    // Null means that "at" is absent or not a list, and Take then handles both the lone number and
    // the default of 0.
    if (!times) {
        return {Take<double>(table, "at", 0.0)};
    }
    std::vector<double> starts;
    for (const toml::node& time : *times) {
        starts.push_back(time.value<double>().value());
    }
    table.erase("at");
    return starts;
}

Layer ReadLayer(toml::table& table, int tempo) {
    Layer layer;
    // Only the keys of the chosen kind are taken, so "notes" beside "synth" is refused as a
    // leftover.
    if (table.contains("synth")) {
        layer.synth = Take<std::string>(table, "synth");
        layer.length = Take<double>(table, "length");
        layer.attack = Take<double>(table, "attack", kShortestAttack);
    } else {
        layer.instrument = Take<std::string>(table, "instrument");
        layer.notes = Take<std::string>(table, "notes");
        layer.tempo = Take<int>(table, "tempo", tempo);
    }
    layer.effects = Take<std::string>(table, "effects", "");
    layer.starts = TakeStarts(table);
    layer.gain = Take<double>(table, "gain", 0.0);
    layer.pan = Take<double>(table, "pan", 0.0);
    RefuseLeftovers(table);
    return layer;
}

} // namespace

Recipe ReadRecipe(const std::string& path) {
    toml::table table = toml::parse_file(path);
    const int tempo = Take<int>(table, "tempo", kEffectTempo);

    Recipe recipe;
    if (table.contains("bars")) {
        recipe.beatsPerBar = Take<int>(table, "beats");
        // Four bars of 4 beats at tempo 120 last 4 * 4 * 60.0 / 120 = 8 seconds. The factor 60.0
        // also keeps the division from being done in integers.
        recipe.length = Take<int>(table, "bars") * recipe.beatsPerBar * 60.0 / tempo;
    } else {
        recipe.length = Take<double>(table, "length");
    }
    recipe.loops = Take<bool>(table, "loops", false);
    recipe.level = Take<double>(table, "level", 0.0);
    recipe.reverb = Take<int>(table, "reverb", 0);
    recipe.key = Take<std::string>(table, "key", "C");

    toml::array* layers = table["layers"].as_array();
    if (!layers || !layers->is_array_of_tables()) {
        throw std::runtime_error("\"layers\" must be a list of tables");
    }
    for (toml::node& layer : *layers) {
        recipe.layers.push_back(ReadLayer(*layer.as_table(), tempo));
    }
    // `layers` points into the table, so the list can be erased only after the loop, yet it must
    // be gone before the check for leftovers.
    table.erase("layers");
    RefuseLeftovers(table);
    return recipe;
}

} // namespace vessimor
