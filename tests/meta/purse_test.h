// The fixture for tests of what the player is paid: what a screen shows, what arrives, and what a restart keeps.
#pragma once

#include "platform/graphics/sprite.h"
#include "support/game_test.h"
#include "ui/ui_label.h"
#include "ui/ui_sprite.h"

#include <map>

namespace vessimor {

// Amounts by name: gold, hammer, bomb, thunder, booster0 to booster2. Those of 0 are left out.
using Goods = std::map<std::string, int>;

class PurseTest : public GameTest {
protected:
    // What the player has gained, or spent, since the last call.
    Goods Gained() {
        Goods gained = Owned();
        for (const auto& [name, count] : std::exchange(m_Seen, gained)) {
            gained[name] -= count;
        }
        std::erase_if(gained, [](const auto& entry) { return entry.second == 0; });
        return gained;
    }

    void Start(int cleared, Preferences more = {}) {
        LaunchOnMap(cleared, std::move(more));
        m_Seen = Owned();
    }

    void Restart() {
        const Goods before = Owned();
        Launch();
        EXPECT_EQ(Owned(), before) << "after a restart";
    }

    void WatchVideo(const std::string& button) { Play({"tap " + button, "wait 6", "tap sandbox_accept", "wait 1"}); }
    void SkipVideo(const std::string& button) { Play({"tap " + button, "wait 1", "tap sandbox_cancel", "wait 1"}); }

    // Declines the sign-in that the backup after a purchase asks for.
    void Buy(const std::string& button) {
        Play({"tap " + button, "wait 1", "tap sandbox_accept", "wait 2"});
        if (CanTap("sandbox_cancel")) {
            Play({"tap sandbox_cancel"});
        }
    }

    static Node& Dialog(Popup index) { return Popup_Manager::Instance().NodeOf(index); }

    static bool CanTap(const std::string& button) {
        return std::ranges::count(ReachableButtons(), button, &ReachableButton::name) > 0;
    }

    // The digits of a caption; one that has none, such as an item's name, stands for 1.
    static int NumberIn(std::string text) {
        std::erase_if(text, [](char letter) { return letter < '0' || letter > '9'; });
        return text.empty() ? 1 : std::stoi(text);
    }

    static std::string NameOfPicture(const Node& picture) {
        static const std::map<std::string, std::string> kNames{{"meta/item_01", "hammer"},
                                                               {"meta/item_02", "bomb"},
                                                               {"meta/item_03", "thunder"},
                                                               {"icons/piece_line_c_red", "booster0"},
                                                               {"icons/piece_bomb_blue", "booster1"},
                                                               {"icons/piece_rainbow", "booster2"}};
        const std::string& sprite = picture.Get<UISprite>().GetSprite()->name;
        if (sprite.starts_with("meta/gold")) {
            return "gold";
        }
        return kNames.contains(sprite) ? kNames.at(sprite) : sprite.substr(sprite.find('/') + 1);
    }

    // Reads the pictures with an amount under them, the gold of a shop's row, and a package's line of items.
    static Goods Shown(const Node& view) {
        Goods shown;
        for (const UILabel* label : view.FindAllInChildren<UILabel>()) {
            const Node& node = label->GetNode();
            if (!node.IsActiveInHierarchy() || label->Text().empty()) {
                continue;
            }
            if (node.Name() == "Amount") {
                shown[NameOfPicture(*node.Parent())] += NumberIn(label->Text());
            } else if (node.Name() == "Gold") {
                shown["gold"] += NumberIn(label->Text());
            } else if (node.Parent()->Name() == "Items") {
                for (int i = 0; i + 1 < node.Parent()->ChildCount(); ++i) {
                    shown[NameOfPicture(node.Parent()->Child(i))] += NumberIn(label->Text());
                }
            }
        }
        EXPECT_FALSE(shown.empty()) << view.Path() << " shows no prize";
        return shown;
    }

private:
    static Goods Owned() {
        const GameData& data = PlayerData();
        return {{"gold", data.MyGold},
                {"hammer", data.MyItemCnt[0]},
                {"bomb", data.MyItemCnt[1]},
                {"thunder", data.MyItemCnt[2]},
                {"booster0", data.MyBoosterItemCnt[0]},
                {"booster1", data.MyBoosterItemCnt[1]},
                {"booster2", data.MyBoosterItemCnt[2]}};
    }

    Goods m_Seen;
};

} // namespace vessimor
