#pragma once

namespace game {

// The game's stage. Any caller may set any stage; ManagerGame::SetGameStage runs its entry action.
enum class GameStage : int {
  BEFORE = 0,
  MENU = 1,
  MAINMENU = 2,
  CREATORMENU = 3,
  LEVEL = 4,
  LISTEN = 5,
  RANDLISTEN = 6,
  START = 7,
  END = 8,
};

}  // namespace game
