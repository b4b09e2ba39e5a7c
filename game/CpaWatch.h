#pragma once
// The bridge's look-out for the player: the closest point of approach (CPA)
// and its time (TCPA) of every other ship in range, in the player's frame (the
// read-out's knots, the "1X" clock, distances as that speed covers in that
// time, in nautical miles), and a warning in colour and sound while a ship will
// pass nearer than `warnCpaNm` within `warnTcpaMinutes`.
#include <string>
#include <vector>

#include "game/PlayerUnits.h"
#include "platform/core/Component.h"
#include "platform/core/NodeRef.h"
#include "world/Encounter.h"

namespace sh {

class ShipMMG;
class ShipMMGNPC;
class SoundSource;
class Text;

// Metres of the player's frame per scene metre (game/PlayerUnits.h).
constexpr float kPlayerMetresPerSceneMetre = units::kMetresPerSceneUnit;
constexpr float kMetresPerNauticalMile = 1852.0f;

// A scene distance as the player reads it, nautical miles.
constexpr float playerMiles(float sceneMetres) {
  return sceneMetres * kPlayerMetresPerSceneMetre / kMetresPerNauticalMile;
}
// Simulated seconds as minutes on the "1X" clock.
constexpr float playerMinutes(float simulatedSeconds) {
  return simulatedSeconds * 10.0f / 60.0f;
}

class CpaWatch : public Component {
 public:
  ShipMMG* own = nullptr;         // the player's ship; the first in the scene when unset
  float range = 1500.0f;          // scene metres: ships farther off are not watched
  float warnCpaNm = 0.3f;         // player's nautical miles
  float warnTcpaMinutes = 15.0f;  // on the "1X" clock
  int shown = 3;                  // lines in the list
  // One line per ship, nearest danger first: the watch draws each line as a
  // Text of its own under `list` (filling it from the top), so that only a
  // ship that is a danger reads in the warning colour.
  Text* list = nullptr;
  SoundSource* alarm = nullptr;  // enabled while any ship is a danger
  Color calm{0.85f, 0.92f, 1.0f, 1.0f};
  Color warning{1.0f, 0.35f, 0.25f, 1.0f};

  struct Contact {
    const ShipMMGNPC* ship = nullptr;
    encounter::Approach approach;  // scene metres, simulated seconds
    float rangeNm = 0.0f, cpaNm = 0.0f;
    float tcpaMinutes = 0.0f;  // negative once past
    bool danger = false;
  };

  void start() override;
  void update() override;
  // Takes in the ships of the scene again (start does it once; ships added
  // later, such as a shared session's, are watched from then on).
  void rebind();
  // Looks round now (update does it each frame).
  void refresh();

  const std::vector<Contact>& contacts() const { return contacts_; }
  bool warningOn() const { return warning_; }
  // The list's lines as drawn (empty until start), top first.
  const std::vector<Text*>& lines() const { return lines_; }

  // "Cargo  CPA 0.12 NM  TCPA 4:30" (a past CPA reads "past").
  static std::string line(const std::string& name, const Contact& c);

 private:
  std::vector<ShipMMGNPC*> ships_;
  std::vector<Contact> contacts_;
  std::vector<Text*> lines_;
  bool warning_ = false;
};

}  // namespace sh
