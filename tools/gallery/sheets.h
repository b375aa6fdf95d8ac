// The pictures that the gallery can render. Each builds its subject under the root of a fresh scene.
#pragma once

namespace vessimor {

class Node;

// The jewels and the themed widgets, with text in several scripts.
void BuildThemeSheet(Node& scene);

// The level editor with a stage of the campaign open.
void BuildEditorSheet(Node& scene);

// Every particle effect as a strip of four moments.
void BuildEffectSheet(Node& scene);

// Every board of the campaign, with its goals.
void BuildStageSheet(Node& scene);

// Every kind on a real board, with its name: the pieces, the layers of one cell, and what spans several.
void BuildPieceSheet(Node& scene);
void BuildObstacleSheet(Node& scene);
void BuildRouteSheet(Node& scene);

} // namespace vessimor
