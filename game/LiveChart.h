#pragma once
// The live chart: a small chart on the HUD centred on the player's ship
// (north-up, or head-up after a tap) and a full-screen chart page that pans
// and zooms. Both are drawn by the game from the world chart, as the
// debrief's chart is: coasts, land, structures, fairways and buoys, the
// current's arrows, the own ship's outline to scale with her heading line,
// predicted path and history trail, the other ships with their velocity
// vectors and CPA marks, and a scale bar in the player's nautical miles.
//
// Plan coordinates as the chart's: (X east, Z north), scene metres. The
// pictures are refreshed a few times a second of real time, not every frame.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Plot.h"

namespace sh {

class CpaWatch;
class Node;
class ShipMMG;
class ShipMMGNPC;
class Text;
class current;

class LiveChart : public Component {
 public:
  Plot* mini = nullptr;       // the HUD's small chart
  Text* miniScale = nullptr;  // its scale bar's label ("0.2 NM")
  Text* miniMode = nullptr;   // "N UP" / "H UP"
  Node* pageRoot = nullptr;   // the chart page, shown while open
  Plot* page = nullptr;       // its plot
  Text* pageScale = nullptr;
  ShipMMG* own = nullptr;
  // Scene metres, the hull's outline; 0: the catalogue's length of the type
  // she is now (ShipType::sceneLength, 49 × her scale) and a sixth of it.
  float ownLength = 0.0f, ownBeam = 0.0f;
  float otherLength = 52.5f, otherBeam = 9.0f;
  CpaWatch* watch = nullptr;         // the contacts and their CPAs
  current* field = nullptr;          // the current's arrows; none without it
  std::vector<Node*> buoys;          // marked as dots; a name with "Red" or "Green" colours it
  std::vector<PlotLine> background;  // fixed features (chartFeatures and the fairways)

  float miniRadius = 300.0f;    // scene metres from the own ship to the small chart's edge
  bool headUp = false;          // the small chart; the page is always north-up
  float refreshSeconds = 0.2f;  // real time between pictures

  // The page's view: centre and half its height, scene metres; it follows the
  // own ship until panned.
  Vec2 pageCentre{0.0f};
  float pageHalf = 1500.0f;
  bool pageFollows = true;

  void start() override;
  void update() override;

  void toggleHeadUp();
  void openPage();
  void closePage();
  bool pageOpen() const;
  // Pans the page by a plan offset and zooms it about its centre.
  void pan(Vec2 planOffset);
  void zoom(float factor);

  // Draws both pictures now (update does it every refreshSeconds).
  void redraw();

  // The fixed features for `background`: the world chart's lines with its
  // fairways (edges and centre line).
  static std::vector<PlotLine> chartBackground();
  // A scale bar length in the player's nautical miles that fits about a
  // quarter of `viewMetres` (scene metres across), from 0.05, 0.1, 0.2, 0.5,
  // 1, 2, 5.
  static float scaleBarMiles(float viewMetres);

 private:
  float sinceRedraw_ = 1e9f;
  float trailClock_ = 0.0f;
  std::vector<Vec2> trail_;  // own positions, one per simulated second
  // The other ships' tracks, the last two minutes of simulated time (twenty
  // on the "1X" clock), one point per simulated second.
  struct Track {
    const ShipMMGNPC* ship = nullptr;
    std::vector<Vec2> points;
  };
  std::vector<Track> others_;

  void track();
  // aspect: the plot's width over its height.
  void draw(Plot& plot, Text* scale, Vec2 centre, float half, bool rotate, float aspect);
  void drawInput();
};

}  // namespace sh
