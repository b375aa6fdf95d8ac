// The names of the analytics events and their parameters. The member's name is what is sent.
#pragma once

#include "core/named_enum.h"

namespace vessimor {

NAMED_ENUM(FB_EVENT_NAME, NONE, AD, STAGE, STAGE_LEVEL, PURCHASE, PLAY_TIME, STAGE_10_CLEAR, STAGE_15_CLEAR,
           retention_d3);

NAMED_ENUM(FB_EVENT_PARAM_NAME, NONE, location, behavior, move, score, star, useitem, user, newuser, sale, not_sale,
           playnewbie, playuser, DailyFree);

NAMED_ENUM(VREL_EVENT_NAME, in_app_purchase, daily_first_open, stage_begin, stage_clear, stage_fail,
           spend_virtual_currency, earn_virtual_currency, rewarded_available, rewarded_opt_in, rewarded_completed,
           rewarded_failed, retention_d3, retention_d7, retention_d14, inter_ad_retention_d3, inter_ad_retention_d7,
           inter_ad_retention_d14, reward_ad_retention_d3, reward_ad_retention_d7, reward_ad_retention_d14,
           play_retention_d3, play_retention_d7, play_retention_d14);

} // namespace vessimor
