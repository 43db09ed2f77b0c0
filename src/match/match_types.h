// The table's vocabulary. The values are stored and passed as integers, so their order is fixed.
#pragma once

enum class GAME_MODE { EIGHT_BALL, NINE_BALL, UK_EIGHT_BALL, TIME_TRIAL, MATRIX, PRACTICE, SNOOKER, Level };

/// SINGLE_PLAYER is a human against the computer.
enum class MODE_TYPE { SINGLE_PLAYER, TWO_PLAYER, SOLO };

/// Also the index into everything that is kept per player. The computer is always PLAYER_2.
enum TURN : int { PLAYER_1, PLAYER_2 };

/// In UK 8-ball the solids are red and the stripes yellow.
enum BALLS : int { SOLID, STRIPES };

enum class CAMERA_MODE { MAIN_MENU, NORMAL, TOP, AI, FREE };
enum class CONTROLS { SET_POWER, POWER_FLICK, DRAG_CUE };
enum class GUIDE_TYPE { NO, MED, FULL, LONG };
enum class AI_DIFFICULTY { EASY, MEDIUM, HARD };
enum class LevelType { Normal, Time, Gold };
enum class HAND_MODE { Right, Left };

constexpr TURN opponentOf(TURN player) { return player == PLAYER_1 ? PLAYER_2 : PLAYER_1; }
