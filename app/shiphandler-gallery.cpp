// Developer tool: renders the six ship models side by side, or the open-sea
// location seen from behind the start position, and saves a screenshot
// (--help lists the views and options).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/CommandLine.h"
#include "platform/core/FrameLoop.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/PlanarReflection.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Renderers.h"
#include "platform/render/Sprite.h"
#include "platform/window/GameWindow.h"
#include "scene/Environment.h"
#include "scene/SeaLocation.h"
#include "scene/ShipModels.h"
#include "scene/Traffic.h"
#include "scene/hud/SeaConditionsPanel.h"
#include "world/ShipMMG-NPC.h"
#include "world/TrafficRules.h"
#include "world/current.h"

using namespace sh;

namespace {

const char* const kKeys[] = {"supply", "cargo", "battleship", "bulker", "ulcc", "cruise"};

bool knownModel(const std::string& key) {
  for (const char* k : kKeys)
    if (key == k) return true;
  return false;
}

std::string checkView(std::string& v) {
  if (v == "ships" || v == "sea" || v == "restart" || v == "fx" || v == "encounter" ||
      v == "lights")
    return {};
  for (const char* prefix : {"one:", "under:"})
    if (v.rfind(prefix, 0) == 0 && knownModel(v.substr(std::strlen(prefix)))) return {};
  return "wants ships, sea, restart, fx, encounter, lights, one:<key> or under:<key> with a ship "
         "model key, not '" +
         v + "'";
}

// Three ships keeping the rules of the road round `at`: two meeting head-on
// (north- and southbound) and a third crossing from the northbound ship's
// starboard side, sailed for a minute and a half of simulated time, so that
// the give-way ships are seen in their turns to starboard with their wakes.
void sailEncounter(Scene& scene, Vec3 at) {
  Node* routes = scene.createNode("Traffic Routes");
  const struct {
    const char* name;
    const char* model;
    Vec3 from, to;
  } legs[] = {
      {"NPC Cargo", "cargo", at + Vec3(-5, 0, -700), at + Vec3(-5, 0, 3000)},
      {"NPC Supply", "supply", at + Vec3(5, 0, 700), at + Vec3(5, 0, -3000)},
      {"NPC Bulker", "bulker", at + Vec3(800, 0, 60), at + Vec3(-3000, 0, 60)},
  };
  std::vector<ShipMMGNPC*> ships;
  for (const auto& l : legs) {
    TrafficShipPlan plan;
    plan.name = l.name;
    plan.model = l.model;
    plan.start = l.from;
    plan.route = {l.to};
    ships.push_back(addTrafficShip(scene, routes, plan).mmg);
  }
  scene.addComponent<current>(scene.createNode("current"));
  scene.addComponent<TrafficRules>(scene.createNode("Rules of the Road"));
  FrameLoop loop(scene);
  scene.time().setTimeScale(1.0f);
  scene.time().setFixedDeltaTime(0.02f);
  loop.runFrame(0.02f);
  for (ShipMMGNPC* s : ships) s->u = 0.506f * s->rpm;
  for (int i = 0; i < 50 * 90; ++i) loop.runFrame(0.02f);
  scene.time().setTimeScale(0.0f);
}

}  // namespace

int main(int argc, char** argv) {
  std::string view = "ships", out = "gallery.png", sky = "day", water = "medium", size;
  int frames = 1, width = 1280, height = 720;
  float seastate = 3.0f, renderScale = 1.0f;
  CLI::App app(
      "Renders the ship models or the sea scene to a PNG.\n"
      "<key> is a ship model: supply, cargo, battleship, bulker, ulcc, cruise.",
      "shiphandler-gallery");
  app.add_option("--view", view,
                 "ships, sea, restart, fx, encounter (ships keeping the rules, from above), "
                 "lights (the same ships seen from low down), one:<key> or under:<key>")
      ->check(CLI::Validator(checkView, "VIEW"));
  app.add_option("--out", out, "the PNG to write (default gallery.png)")
      ->check(CLI::Validator(
          [](std::string& t) { return t.empty() ? std::string("wants a file name") : ""; },
          "FILE"));
  app.add_option("--sky", sky, "day, dusk or dawn")->check(CLI::IsMember({"day", "dusk", "dawn"}));
  app.add_option("--water", water, "low, medium or high")
      ->check(CLI::IsMember({"low", "medium", "high"}));
  app.add_option("--seastate", seastate,
                 "sea state, from 0 to 9 as the game's slider; scales the wave normals "
                 "(default 3)")
      ->check(numberIn(0.0, kMaxSeaState));
  app.add_option("--frames", frames,
                 "renders n frames (from 1 to 100000) and prints the mean render time")
      ->check(CLI::Range(1, 100000));
  app.add_option("--size", size, "window size WxH (default 1280x720)")
      ->check(sizeValidator(16, 8192));
  app.add_option("--render-scale", renderScale,
                 "the 3D scene's resolution as a fraction of the window's (default 1)")
      ->check(CLI::Range(0.25f, 1.0f));
  const int status = parseCommandLine(app, argc, argv);
  if (status >= 0) return status;
  if (!size.empty()) std::sscanf(size.c_str(), "%dx%d", &width, &height);
  if (!canWriteFile(out)) {
    std::fprintf(stderr, "shiphandler-gallery: cannot write '%s'\n", out.c_str());
    return 1;
  }

  Scene scene;
  FrameLoop loop(scene);
  Environment env = buildEnvironment(scene);
  env.settings->renderScale = renderScale;
  if (sky == "dusk") {
    env.settings->skyMaterial = env.dusk;
    env.sun->setEulerAngles({30, 70, 0});
    env.sun->getComponent<Light>()->intensity = 1;
    env.sun->getComponent<Light>()->colorTemperature = 3000;
  } else if (sky == "dawn") {
    env.settings->skyMaterial = env.dawn;
    env.sun->setEulerAngles({170, 70, 0});
    env.sun->getComponent<Light>()->intensity = 1;
    env.sun->getComponent<Light>()->colorTemperature = 3000;
  }
  auto* seaRenderer = env.sea->getComponent<MeshRenderer>();
  seaRenderer->material = water == "low"    ? env.waternormal
                          : water == "high" ? env.watertesselation
                                            : env.watermedium;
  env.reflection->setEnabled(water != "low");
  env.dynamic->setActive(water != "low");
  for (const MaterialPtr& m : {env.waternormal, env.watermedium, env.watertesselation}) {
    m->setFloat("_NormalMapAIntensity", seastate * 0.2f);
    m->setFloat("_NormalMapBIntensity", seastate * 0.2f);
  }

  Node* cam = scene.createNode("Main Camera");
  scene.addComponent<Camera>(cam);
  scene.setMainCamera(cam);

  const Vec3 start(734.2f, 0.0f, -1148.0f);
  if (view == "ships") {
    // Side by side along X, 14 m apart, bows north; seen from the south-east, high.
    for (int i = 0; i < 6; ++i) {
      Node* holder = scene.createNode(std::string("ship ") + kKeys[i]);
      holder->setPosition(start + Vec3(-40.0f + 16.0f * i, 0, 0));
      buildShipModel(scene, holder, kKeys[i]);
    }
    cam->setPosition(start + Vec3(52, 30, -42));
    cam->lookAt(start + Vec3(2, 0, 6));
  } else if (view.rfind("one:", 0) == 0) {
    // One model from its starboard quarter, close.
    Node* holder = scene.createNode("ship");
    holder->setPosition(start);
    buildShipModel(scene, holder, view.substr(4));
    float len = 30.0f;
    if (view == "one:ulcc") len = 48.0f;
    if (view == "one:cargo" || view == "one:supply") len = 18.0f;
    cam->setPosition(start + Vec3(0.7f, 0.35f, -0.55f) * len);
    cam->lookAt(start + Vec3(0, 1.0f, 0));
  } else if (view.rfind("under:", 0) == 0) {
    // Below the stern, looking forward and up at rudder and screws.
    Node* holder = scene.createNode("ship");
    holder->setPosition(start);
    buildShipModel(scene, holder, view.substr(6));
    env.sea->setActive(false);
    cam->setPosition(start + Vec3(4.0f, -2.5f, -22.0f));
    cam->lookAt(start + Vec3(0, -0.5f, -10.0f));
  } else if (view == "fx") {
    // The see-through things: a predicted path, a wake trail, foam, a sprite.
    Node* ship = scene.createNode("ship");
    ship->setPosition(start);
    buildShipModel(scene, ship, "cargo");
    auto* path = scene.addComponent<LineRenderer>(scene.createNode("Line", ship));
    for (int i = 0; i < 15; ++i)
      path->positions.push_back(start + Vec3(0.02f * i * i, 0.1f, 7.0f + 4.0f * i));
    auto* trail = scene.addComponent<TrailRenderer>(scene.createNode("Trail", ship));
    trail->emitting = false;
    trail->time = 100.0f;
    trail->width = 2.0f;
    for (int i = 0; i < 30; ++i)
      trail->points.push_back(
          {start + Vec3(0.5f * std::sin(0.2f * i), 0.05f, -8.0f - 2.0f * i), -1.5 * i});
    Node* foam = scene.createNode("foamcasterprop", ship);
    foam->setLocalPosition({0, 0.1f, -8.0f});
    foam->setLocalEulerAngles({0, 180, 0});
    auto* pe = scene.addComponent<ParticleEmitter>(foam);
    pe->startSpeed = 3.0f;
    pe->rateOverTime = 20.0f;
    pe->startLifetime = 3.0f;
    pe->startSize = 1.2f;
    for (int i = 0; i < 90; ++i) pe->simulate(1.0f / 30.0f);
    Node* flag = scene.createNode("sprite", ship);
    flag->setLocalPosition({3, 4, 0});
    auto* sp = scene.addComponent<Sprite>(flag);
    sp->color = Color(1, 0.2f, 0.6f, 0.8f);
    sp->size = Vec2(2, 1.2f);
    sp->billboard = true;
    cam->setPosition(start + Vec3(14, 10, -22));
    cam->lookAt(start + Vec3(0, 0, 2));
  } else if (view == "encounter" || view == "lights") {
    sailEncounter(scene, start);
    if (view == "encounter") {
      cam->setPosition(start + Vec3(0, 900, -60));
      cam->lookAt(start + Vec3(0, 0, 0));
    } else {
      // From the north, low: the ships' aspects by their lights.
      cam->setPosition(start + Vec3(-100, 8, 1000));
      cam->lookAt(start + Vec3(60, 6, 0));
    }
  } else {
    buildSeaLocation(scene);
    Node* ship = scene.createNode("ship");
    ship->setPosition(start);
    buildShipModel(scene, ship, view == "sea" ? "cargo" : "cruise");
    if (view == "sea") {
      cam->setPosition(start + Vec3(0, 9, -40));
      cam->lookAt(start + Vec3(0, 2, 30));
    } else {
      // Where a restart puts the camera, looking back at the ship.
      cam->setPosition(start + Vec3(20, 20, 50));
      cam->lookAt(start);
    }
  }

  GameWindow window;
  WindowOptions opt;
  opt.width = width;
  opt.height = height;
  opt.vsync = false;
  opt.title = "Shiphandler gallery";
  window.finishAfterScene = true;  // the mean render time is the scene's
  if (!window.open(opt)) {
    std::fprintf(stderr, "shiphandler-gallery: cannot open a window with OpenGL ES 3.0\n");
    return 1;
  }
  double total = 0.0;
  bool written = false;
  for (int f = 0; f < frames; ++f) {
    loop.runFrame(1.0f / 30.0f);
    if (view == "fx") {
      debugLine(start + Vec3(-5, 0.2f, 0), start + Vec3(5, 0.2f, 0), Color(1, 0, 0, 1));
      debugLine(start + Vec3(0, 0.2f, -10), start + Vec3(0, 6, -10), Color(0, 1, 0, 1));
    }
    window.beginFrame();
    window.renderScene(scene);
    total += window.lastRenderMs();
    if (f + 1 == frames) written = window.saveScreenshot(out);
    window.swap();
  }
  if (!written) {
    std::fprintf(stderr, "shiphandler-gallery: cannot write '%s'\n", out.c_str());
    return 1;
  }
  std::printf("%s: %d frames, %.2f ms per render, %d draws, %ld triangles -> %s\n", view.c_str(),
              frames, total / frames, window.renderer().drawCalls(), window.renderer().triangles(),
              out.c_str());
  return 0;
}
