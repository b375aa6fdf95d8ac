// Grandfather and the woman, as cut-out figures about 370 tall that stand on their node.
#pragma once

#include "scene/node.h"

#include <string_view>

namespace vessimor {

inline constexpr std::string_view kGrandfather = "grandfather_ani";
inline constexpr std::string_view kWoman = "woman_ani";

enum class Mood { Idle, Talk, Wave, Cheer, Sad };

class Character : public Component {
public:
    explicit Character(std::string spritePrefix) : m_SpritePrefix(std::move(spritePrefix)) {}

    // It keeps the mood while it is hidden.
    void SetMood(Mood mood);
    void ShowFace(std::string_view face) const;

private:
    void OnEnable() override { SetMood(m_Mood); }

    std::string m_SpritePrefix;
    Mood m_Mood = Mood::Idle;
};

// Makes the two known to DataManager::GetCharacterData().
void ProvideCharacters();

// A figure that is part of a layout. It is drawn over everything else at its z.
Character& AddCharacter(Node& parent, std::string_view name, Mood mood, Vec2 feet, float scale = 1);
// One from the object pool, to be returned there.
Character& TakeCharacter(Node& parent, std::string_view name, Mood mood, Vec2 feet, float scale = 1);

} // namespace vessimor
