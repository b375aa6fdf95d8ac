// The game-wide constants. Times are in seconds.
#pragma once

#include <array>
#include <string_view>

namespace vessimor {

// All members are compile-time constants, so a changed value takes effect only in code that is
// built again. Nothing checks them against each other; where values belong together, as noted
// below, they have to be changed together.
struct Config {
    static constexpr bool use_log = false;
    static constexpr std::string_view sdk_igaworks_popupspace = "popupspace";

    // The stage at which each paid item becomes usable.
    static constexpr std::array tutorial_item_unlock_stage = {9, 17, 26};

    static constexpr int popup_general_index_one = 46;
    static constexpr int popup_general_index_two = 47;
    static constexpr int popup_remain_goldbox_stage_range = 5;

    // The in-stage gift box, and the odds in a hundred of its holding one piece or two.
    static constexpr int adpresent_minimum_stage = 18;
    // The two odds are percentages that add up to 100 (65 + 35), so raising one means lowering the
    // other.
    static constexpr int adpresent_item_count_prob_one = 65;
    static constexpr int adpresent_item_count_prob_two = 35;

    static constexpr int rewardbox_minimum_stage = 30;
    // The length of the array follows from its list, so a stage can be added without stating a
    // size. Its one entry equals rewardbox_minimum_stage.
    static constexpr std::array rewardbox_display_stage = {30};

    // The grades fall from s to d, as fractions: 0.1 is a tenth, 0.01 a hundredth.
    static constexpr float character_grade_s = 0.1F;
    static constexpr float character_grade_a = 0.07F;
    static constexpr float character_grade_b = 0.04F;
    static constexpr float character_grade_c = 0.02F;
    static constexpr float character_grade_d = 0.01F;
    // The two bounds repeat the values of grade s and grade d, so a change at either end of the
    // scale concerns both places.
    static constexpr float character_grade_maximum_amount = 0.1F;
    static constexpr float character_grade_minimum_amount = 0.01F;
    // {0} and {1} are numbered places for arguments. With 3 for {0}, this one gives
    // "popup_character_3" and the icon's gives "popup_character_3_1". Some of the formats have no
    // underscore before the number, so one name cannot be derived from another by swapping the
    // prefix.
    static constexpr std::string_view character_format_popup = "popup_character_{0}";
    static constexpr std::string_view character_format_move_warning = "popup_5move_character{0}";
    static constexpr std::string_view character_format_icon = "popup_character_{0}_1";
    static constexpr std::string_view character_format_fail = "popup_fail_character{0}";
    static constexpr std::string_view character_format_result = "popup_result_character{0}";
    static constexpr std::string_view character_format_ingame = "character{0}_{1}";

    // The versus mode and its stamina.
    static constexpr int ghostplay_save_count = 10;
    static constexpr int stemina_refill_price = 500;
    // Equal to the capacity below; a larger value would exceed it.
    static constexpr int stemina_initial_count = 5;
    static constexpr int stemina_maximum_capacity = 5;
    // Five minutes, against fifteen for the tick after it.
    static constexpr int stemina_refill_tick = 300;
    static constexpr int stemina_ad_refill_tick = 900;
    static constexpr bool pvp_available = true;
    static constexpr bool pvp_tutorial_available = false;
    static constexpr bool character_tutorial_available = false;
    static constexpr int pvp_minimum_stage = 20;
    static constexpr int pvp_map_count = 5;
    static constexpr int pvp_ghost_min_load_time = 0;
    static constexpr int pvp_character_start_hp = 100;
    static constexpr float pvp_ingame_playtime = 60;
    static constexpr float pvp_occupation_turntime = 20;
    static constexpr float account_exchange_delay = 0.416F;
    static constexpr float match_start_delay = 3;
    static constexpr int pvp_play_reward = 100;
    static constexpr int pvp_maximum_consecutive_victories = 10;
    static constexpr float pvp_occupation_reward_rate = 1.5F;
    static constexpr int pvp_occupation_turn_limit = 16;
    static constexpr int pvp_occupation_move_limit = 2;
    static constexpr float pvp_animation_scale_factor = 0.5F;
};

} // namespace vessimor
