// The states of the scenery's sky. Decorations react to the first three; the sky's cycle runs through the last three.
#pragma once

namespace vessimor {

enum class WeatherType { Sun, Rain, Wind, MORNING, DINNER, NIGHT };

} // namespace vessimor
