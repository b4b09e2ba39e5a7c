#pragma once
// The six settings' values and the scene references they act on
// (game/SettingsApply), with the settings file and the slow-start check.
#include <string>

#include "platform/render/Material.h"

namespace sh {

class Node;
class Text;
class Notice;

struct SettingsRig {
  int quality = 1;   // 0 LOW, 1 MEDIUM, 2 HIGH
  int sky = 1;       // the sky the next changesky applies: 1 DAY, 2 DUSK, 3 DAWN
  int pathpred = 0;  // 1 on
  int history = 0;   // 1 on
  int sound = 0;     // engine sound, 1 on
  int npc = 0;       // non-player ships, 1 shown
  // The persistent-data folder (with its trailing '/'; empty: nothing is read
  // or written) and, set at start, the settings file in it.
  std::string datafolder;
  std::string settingsfile;
  int tel = 0;      // frames counted by the slow-start check
  float dt = 0.0f;  // their summed (scaled) frame time

  Node* zee = nullptr;        // the sea: mesh renderer and planar reflection
  Node* dynamic = nullptr;    // the dynamic water effects, shown at MEDIUM and HIGH
  Node* terrain = nullptr;    // optional: every Terrain of the scene takes the distance
  Node* mainlight = nullptr;  // the sun
  MaterialPtr day, dusk, dawn;
  // The three water materials the quality chooses among; the sea state sets
  // the normal maps of all three.
  MaterialPtr waternormal, watermedium, watertesselation;
  Text* waterhqtext = nullptr;
  Text* skytext = nullptr;
  Text* pathpredictiontext = nullptr;
  Text* historytrailtext = nullptr;
  Text* enginesoundtext = nullptr;
  Text* npcshipstext = nullptr;

  // Where a failed save is told ("Settings could not be saved: ..."), once
  // for each kind of failure in a run; absent, the log line alone tells it.
  Notice* notice = nullptr;
};

}  // namespace sh
