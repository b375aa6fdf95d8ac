// The pictures that the gallery can render. Each builds its subject under the root of a fresh scene.
#pragma once

namespace vessimor {

class Node;

// The jewels and the themed widgets, with text in several scripts.
void BuildThemeSheet(Node& scene);

// Every particle effect as a strip of four moments.
void BuildEffectSheet(Node& scene);

// Every board of the campaign, with its goals.
void BuildStageSheet(Node& scene);

} // namespace vessimor
