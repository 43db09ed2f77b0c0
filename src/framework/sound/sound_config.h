// The name of every sound, by its role. The sound player carries it for its callers.
#pragma once

#include <string>
#include <vector>

/// Each name has a recipe under content/sounds. From a list, one is drawn at random each time.
struct SoundConfig {
    std::vector<std::string> BallHit{"ballHit0", "ballHit1"};
    std::vector<std::string> BallPocket{"ballPocket0", "ballPocket1", "ballPocket2"};
    std::vector<std::string> CueHit{"cueballHit0", "cueballHit1"};

    std::string UIBGM = "uibgm";
    std::string BallBGM = "ballbgm";

    /// Loops while the aim scroller moves.
    std::string GameScroll = "gameScroll";
    /// The combo counter.
    std::string ContinuityHit = "continuity";
    /// An item collected from the table.
    std::string ExtraReward = "extra";
    std::string LevelWin = "levelwin";
    std::string LevelFail = "levelfail";
    /// The multiplier wheel of a gold level.
    std::string Slots = "slots";
    std::string PVPMatch = "pvpmatch";
    std::string PVPWin = "pvpwin";
    std::string PVPFail = "pvpfail";
    std::string ChangePlayer = "changeplayer";
    std::string DestroyBall = "destroyball";

    std::string BuyBtn = "buybtn";
    std::string NorBtn = "norbtn";
    /// A page of the level map.
    std::string Scroll = "scroll";
    std::string Receive = "receive";
    std::string PopUp = "popup";
    std::string PopDown = "popdown";
};
