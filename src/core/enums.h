// The vocabulary of the board. Stage files store a member by its rank among the values of its enumeration, so adding,
// removing or renumbering one changes the meaning of every stored stage.
#pragma once

#include "core/named_enum.h"

namespace vessimor {

// The kinds of piece. Those between Normal and CondItem_Last are the special pieces that matches make.
NAMED_ENUM(ItemType, None = -1, Normal, Butterfly, Line_X, Line_Y, Line_C, Bomb, Rainbow, CondItem_Last, Donut = 20,
           Spiral, JellyBear, TimeBomb, Mystery = 30, Chameleon, JellyMon = 35, Ghost, Key = 40, BonusCross = 90,
           BonusBomb, Misson_Food1 = 100, Misson_Food2, Misson_Food3, Misson_Food4, Misson_Food5, Misson_Food6,
           Pearl = 200, Move, Lizard, Foot, Fish);

// Rnd stands for one of the stage's colours, drawn when the piece is made.
NAMED_ENUM(ColorType, None, RED, YELLOW, GREEN, BLUE, PURPLE, ORANGE, Rnd);

// The kinds of cell layer. The value is also the layer's drawing depth.
NAMED_ENUM(PanelType, JellyBearStart = -33, FoodArrive, Warp_Out, Warp_In, Creator_Key_TimeBomb = -28, Creator_Key_Food,
           Creator_Key, Creator_Sprial_TimeBomb, Creator_Food_TimeBomb, Creator_Food_Sprial, Creator_TimeBomb,
           Creator_Sprial, Creator_Food, Bottle_Cage = -12, Ice_Cage, Lolly_Cage, Fixed_Block = 19, Bread_Block,
           IceCream_Creator, IceCream_Block, ConveyerBelt, Cake_A, Cake_B, Cake_C, Cake_D, Cracker, S_Tree, MagicColor,
           Ring, JewelTree_A, JewelTree_B, JewelTree_C, JewelTree_D, Jam = 79, Wafer_floor, Stele_Hide, Stele,
           Creator_Empty = 90, Default_Full = 100, Default_Empty, Flower, Crow, Tonedo, Wax, LizardLoad, LizardArrive,
           FishCage);

// The slot that a layer takes within its cell.
NAMED_ENUM(PanelSort, Default, Bottom, Floor, Under, Upper, Top);

// The eight neighbours of a cell; TOP is at y - 1.
NAMED_ENUM(SQR_DIR, NONE, TOP, BOTTOM, LEFT, RIGHT, TOPRIGHT, TOPLEFT, BOTTOMLEFT, BOTTOMRIGHT);

// The side from which a cell is fed. List is no side: it marks the cell as the start of a refill line.
NAMED_ENUM(DROP_DIR, U, D, L, R, List);

NAMED_ENUM(StepType, Wait, Shuffling, Matching, Fish, TimeBomb, IceCream, ConveyerBelt, Lizard, Chameleon, MagicColor,
           BearJump, BearSpawn, Mission, Clear, Fail, Booster);

NAMED_ENUM(MatchState, PrepareGame, Playing, Shuffling, BonusTime, BonusTimeSkip, GameClear, GameFail, Booster);

// What a touch on the board does.
NAMED_ENUM(TouchState, Switching, CashItemUse, JellyMonDrop);

// The families of goal.
NAMED_ENUM(MissionType, OrderN, OrderS, Wafer, Food, Bear, IceCream, Jam, Stele, Score, Flower, Crow, Wax, Lizard,
           Fish);

// What a goal counts.
NAMED_ENUM(MissionKind, None, Red, Yellow, Green, Blue, Purple, Orange, Donut, Spiral, Bread, LollyCage, IceCage,
           Cracker, Bottle, S_Tree, Line, Line_Line, Cross, Cross_Line, Cross_Cross, Bomb, Bomb_Line, Bomb_Cross,
           Bomb_Bomb, Rainbow, Rainbow_Line, Rainbow_Cross, Rainbow_Bomb, Rainbow_Rainbow, TimeBomb, Wafer,
           StrawberryCake, ChocolatePiece, MintCake, Parfait, WhiteCake, Hamburger, Bear, IceCream, Jam, Stele, Score,
           Pearl, Flower, Crow, Wax, Lizard, Fish);

NAMED_ENUM(FailType, None, Limit_Move, TimeBombOver, ShufflingOver);

// Why moves were added.
NAMED_ENUM(MoveAddType, None, Continue, TruckStat);

// The rows and the columns of the table of what a mystery box becomes.
NAMED_ENUM(MysterySettingType, Mystery_Basic, Mystery_Easy, Mystery_Normal, Mystery_Hard, Mystery_Candy,
           Mystery_Special, Mystery_Icecream, Mystery_IceCreamCreator, Mystery_Bear, Mystery_Last_Test);
NAMED_ENUM(MysteryItemType, Normal, Line, Bomb, XLine, Rainbow, Normal_Ice, Line_Ice, Bomb_Ice, XLine_Ice, Rainbow_Ice,
           Bread1, Bread2, Bread3, Bread4, Bread5, IceCream, JellyBear, Spiral, TimeBomb, Normal_Lolly, Chameleon,
           Last);

// The rows and the columns of the table of what a tree block drops.
NAMED_ENUM(S_TreeSettingType, Basic, Easy, Normal, Hard, Last_Test);
NAMED_ENUM(S_TreeItemType, Normal, Line_X, Line_Y, Line_C, Bomb, Rainbow, Donut, Spiral, JellyBear, TimeBomb, Mystery,
           Chameleon, JellyMon, Ghost, Key, Last);

} // namespace vessimor
