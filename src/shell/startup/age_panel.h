// Asks for the player's age group. No flow of the game opens it, and every launch counts the question as answered.
#pragma once

#include "scene/node.h"

#include <string>
#include <vector>

namespace vessimor {

class UIToggle;

class AgePanel : public Component {
public:
    // Builds the panel and shows it.
    static AgePanel& Open(Node& canvas);
    static void StoreAge(const std::string& age);

    // The toggle's node is named for its age group.
    void CheckToggle(const UIToggle& toggle);
    void SetAge();

private:
    void OnfinishSetAgeAnimation() const;

    Ref<Node> m_Sheet;
    std::vector<Ref<UIToggle>> m_Toggles;
    std::string _CurAge;
};

} // namespace vessimor
