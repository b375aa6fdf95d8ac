// The lights, sparks and idle movements that dress dialogs and screens.
#pragma once

#include "scene/node.h"

namespace vessimor {

// Slowly turning rays over a soft glow, to stand behind a prize.
Node& AddRays(Node& parent, Vec2 position, float diameter, Color color = Rgb(0xFFD45A));
// Twinkles that come and go in an area for as long as it is shown.
Node& AddTwinkles(Node& parent, Vec2 position, Vec2 area);

enum class Burst { Sparkle, Stars, Confetti, Coins };
// It waits for PlayParticles().
Node& AddBurst(Node& parent, Burst kind, Vec2 position, float scale = 1);
void PlayParticles(const Node& burst);
void StopParticles(const Node& burst);

// Endless small movements about the node's present pose.
void Breathe(Node& node, float swell = 0.05F, float seconds = 0.7F);
void Bob(Node& node, float height = 8, float seconds = 0.9F);
void Sway(Node& node, float degrees = 5, float seconds = 1.1F);

// Swells and comes back to scale 1.
void Pulse(Node& node, float scale = 1.25F, float seconds = 0.1F);
// Switches the node on and lets it spring from nothing to scale 1.
void PopIn(Node& node, float delay = 0);

} // namespace vessimor
