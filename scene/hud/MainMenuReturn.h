#pragma once
// MAIN MENU, on the settings panel's main page and on the wreck notice: back
// to the start menu from play. During an exercise the settings' MAIN MENU
// asks first, as QUIT does; leaving ends the exercise without a grade and
// gives the player's own settings back. A wrecked ship is refloated where
// she was, so START plays on with her.
namespace sh {

struct GameScene;

void bindMainMenu(GameScene& g);

}  // namespace sh
