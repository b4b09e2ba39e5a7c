#pragma once
// The start menu, on the main camera beside the orbit camera and the menu
// music's sound source. While it shows, the orbit camera circles the showcase
// object that the scene made its target, with ten times the smoothing of play,
// and the HUD is hidden; START hands the camera to the player ship and the
// menu never returns in that run.
#include <string>

#include "platform/core/Component.h"

namespace sh {

class orbittarget;
class SystemShell;
class Text;

class opstart : public Component {
 public:
  Node* maincanvas = nullptr;     // the game's HUD
  Node* opstartcanvas = nullptr;  // the menu's own canvas
  Node* mainmenu = nullptr;
  Node* creditsmenu = nullptr;
  Node* lockcontrols = nullptr;  // shown when play starts; may be absent

  // Settings: the store pages that RATE opens. Empty where the game has no
  // store entry (none in the App Store yet): RATE does not show there.
  std::string androidStoreUrl =
      "https://play.google.com/store/apps/details?id=org.shiphandler.game";
  std::string iosStoreUrl;
  SystemShell* shell = nullptr;  // required by rate and quit
  // One line under the menu: says so when RATE's address cannot be opened.
  Text* message = nullptr;
  // The RATE and QUIT buttons: while the menu shows, RATE shows only with a
  // store page for the platform and QUIT only where the platform can quit
  // (not in a browser).
  Node* ratebutton = nullptr;
  Node* quitbutton = nullptr;

  void start() override;
  void update() override;
  void opstarten();
  // MAIN MENU: the start menu again, over the showcase, with the HUD hidden;
  // START then plays on from where the ship lies.
  void backtomenu();
  void credits();
  void quit();
  void rate();
  // The store page for the running platform ("" when it has none).
  const std::string& storeUrl() const;

  orbittarget* orbit() const { return ot; }

 private:
  void closeUpMenu();
  orbittarget* ot = nullptr;
  float menuPitch_ = 0.0f;    // between two buttons of the main page, as built
  float menuHeight_ = 0.0f;   // of the main page with every button shown
  Node* showcase_ = nullptr;  // the menu's orbit target, kept while play runs
};

}  // namespace sh
