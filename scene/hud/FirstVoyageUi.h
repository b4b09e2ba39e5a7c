#pragma once
// The first voyage in the game: on the exercises' objective line with a SKIP
// button under it, offered by the start menu's START (after the consent
// form has been answered) and begun anew by FIRST VOYAGE on the help.
namespace sh {

class FirstVoyage;
class Scene;
struct GameScene;

// `g`'s exercises, help and start menu must exist.
FirstVoyage* buildFirstVoyage(Scene& scene, GameScene& g);

}  // namespace sh
