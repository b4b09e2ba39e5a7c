#include "game/ReplayExport.h"

#include <cmath>
#include <cstdio>

#include "game/PlayerUnits.h"
#include "game/SimState.h"
#include "platform/core/Node.h"
#include "ship/ShipMMG.h"
#include "world/GeoFrame.h"
#include "world/ShipMMG-NPC.h"

namespace sh {

namespace {

float degrees360(float rad) {
  float d = std::fmod(rad * kRad2Deg, 360.0f);
  return d < 0.0f ? d + 360.0f : d;
}

std::string escaped(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '"')
      out += "&quot;";
    else
      out += c;
  }
  return out;
}

}  // namespace

void ReplayTracks::sample(const SimState& state, const ReplayValues& orders,
                          double simulatedSeconds) {
  const float clock = units::clockSeconds(static_cast<float>(simulatedSeconds));
  if (ShipMMG* p = state.player()) {
    if (names.empty()) names.push_back("own ship");
    ReplayTrackPoint t;
    t.clock = clock;
    const Vec3 at = p->ship ? p->ship->position() : Vec3(p->y, 0.0f, p->x);
    t.x = at.x;
    t.z = at.z;
    t.headingDeg = degrees360(p->ψ);
    t.stwKnots = units::knots(p->stw);
    t.sogKnots = units::knots(p->sog);
    t.rudderDeg = orders[kRudderOrder] * kRad2Deg;
    t.engine = p->twinScrew() ? orders[kPortEngineOrder] : orders[kEngineOrder];
    t.engine2 = p->twinScrew() ? orders[kStbdEngineOrder] : 0.0f;
    t.thruster = orders[kThrusterOrder];
    points.push_back(t);
  }
  int index = 1;
  for (ShipMMGNPC* n : state.npcs()) {
    if (static_cast<int>(names.size()) <= index) names.push_back(n->node().root()->name());
    Node* hull = n->ship ? n->ship : &n->node();
    if (hull->activeInHierarchy()) {
      ReplayTrackPoint t;
      t.clock = clock;
      t.ship = index;
      t.x = hull->position().x;
      t.z = hull->position().z;
      t.headingDeg = degrees360(n->ψ);
      t.stwKnots = units::knots(n->stw);
      t.sogKnots = units::knots(n->sog);
      points.push_back(t);
    }
    ++index;
  }
}

std::string tracksCsv(const ReplayTracks& tracks) {
  std::string out =
      "clock_s,ship,x_m,z_m,heading_deg,stw_kn,sog_kn,rudder_order_deg,engine_order,"
      "engine2_order,thruster_order\n";
  char line[256];
  for (const ReplayTrackPoint& p : tracks.points) {
    const std::string& name =
        p.ship < static_cast<int>(tracks.names.size()) ? tracks.names[p.ship] : "";
    std::snprintf(line, sizeof line, "%.1f,\"%s\",%.1f,%.1f,%.1f,%.2f,%.2f,%.1f,%.1f,%.1f,%.1f\n",
                  p.clock, name.c_str(), units::metres(p.x), units::metres(p.z), p.headingDeg,
                  p.stwKnots, p.sogKnots, p.rudderDeg, p.engine, p.engine2, p.thruster);
    out += line;
  }
  return out;
}

std::string tracksGpx(const ReplayTracks& tracks) {
  const GeoFrame frame = chartGeoFrame(units::kMetresPerSceneUnit);
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<gpx version=\"1.1\" creator=\"Shiphandler\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n";
  char line[256];
  for (size_t s = 0; s < tracks.names.size(); ++s) {
    out += "  <trk><name>" + escaped(tracks.names[s]) + "</name><trkseg>\n";
    for (const ReplayTrackPoint& p : tracks.points) {
      if (p.ship != static_cast<int>(s)) continue;
      const GeoPoint g = frame.toGeo(p.x, p.z);
      // No wall-clock times: the run's own clock goes in the comment.
      std::snprintf(line, sizeof line,
                    "    <trkpt lat=\"%.7f\" lon=\"%.7f\"><cmt>t=%.1f s hdg=%.1f sog=%.2f "
                    "kn</cmt></trkpt>\n",
                    g.lat, g.lon, p.clock, p.headingDeg, p.sogKnots);
      out += line;
    }
    out += "  </trkseg></trk>\n";
  }
  out += "</gpx>\n";
  return out;
}

}  // namespace sh
