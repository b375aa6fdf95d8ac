// What a particle effect is made of, and the few kinds of layer from which the recipes are mixed.
// Lengths are world units (a cell is 0.72), times are seconds, and sprites are named within the "fx" atlas.
#pragma once

#include "scene/drawing/particle_system.h"

namespace vessimor {

using SpriteNames = std::vector<std::string>;

struct EffectLayer {
    Emitter emitter;
    bool tinted = false;

    // Takes the colour that the effect is played in.
    EffectLayer& Tinted();
    EffectLayer& After(float delay);
    // Spreads the particles over a time.
    EffectLayer& Over(float duration);
    // Emits that many a second for as long as it is switched on, and leaves them behind as it moves.
    EffectLayer& Trailing(float rate);
};

// Groups of frames, of which each play picks one. They go to the layers that name no sprites of their own.
struct EffectSheet {
    SpriteNames frames{};
    int groupSize = 1;
    bool random = true;         // each particle takes any frame of the group; otherwise each layer takes the next
    std::vector<Color> tints{}; // by group
};

struct EffectThrottle {
    int slot = -1;
    int cap = 10;
};

struct EffectRecipe {
    std::string name;
    std::vector<EffectLayer> layers; // back to front
    EffectSheet sheet{};
    EffectThrottle throttle{};
};

ParticleSystem& AddLayer(Node& parent, const EffectLayer& layer, float z = 0);

namespace fx {

// Light.
EffectLayer Flash(Color color, float size, float seconds = 0.28F);
EffectLayer Halo(Color color, float size);
EffectLayer Ring(Color color, float size, float seconds = 0.35F);
EffectLayer ClosingRing(Color color, float size, float seconds);
EffectLayer Whirl(const std::string& sprite, Color color, float size, float seconds, float spin);
EffectLayer Sparkles(Color color, int count, float reach, float size = 0.3F);
EffectLayer Streaks(Color color, int count, float reach, const std::string& sprite = "streak");

// Matter.
EffectLayer Stamp(const std::string& sprite, Color color, float size, float seconds);
EffectLayer Debris(SpriteNames sprites, int count, float size = 0.26F, float force = 1);
EffectLayer Drops(SpriteNames sprites, int count, float size = 0.24F, float force = 1);
EffectLayer Flutter(SpriteNames sprites, int count, float reach, float size = 0.22F);
EffectLayer Puffs(Color color, int count, float reach, float size = 0.42F);
EffectLayer Bubbles(int count, float reach);

} // namespace fx
} // namespace vessimor
