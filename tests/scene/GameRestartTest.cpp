// The scenario restart in the whole game scene: a wreck, the HUD's RESTART,
// the restart page and its restart, at each location with every ship type,
// sailing on afterwards; the catalogue's edge cases; the restart page's lists
// and sliders; a scenario started in one call.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "camera/cameramode.h"
#include "camera/orbittarget.h"
#include "game/Ads.h"
#include "game/ShipCatalogue.h"
#include "game/gamemanager.h"
#include "model/Slots.h"
#include "platform/core/FrameLoop.h"
#include "platform/hud/HudLayout.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderers.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/TipCards.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"
#include "scene/GameScene.h"
#include "ship/ShipMMG.h"
#include "ship/crash.h"
#include "world/current.h"

namespace sh {
namespace {

class GameRestartTest : public ::testing::Test {
 protected:
  Scene scene;
  FrameLoop loop{scene};
  GameScene game = buildGameScene(scene);
  gamemanager& gm = *game.gm;
  ShipMMG& ship = *game.player.smmg;

  void frames(int n) {
    for (int i = 0; i < n; ++i) loop.runFrame(1.0f / 50.0f);
  }
  void wreck() {
    ship.damage = 0.99f;
    ship.sog = 10.0f;
    ship.onCollisionEnter(Collision{});
  }
  void select(Dropdown* d, std::string_view text) {
    for (size_t i = 0; i < d->options.size(); ++i)
      if (d->options[i] == text) d->setValue(static_cast<int>(i));
    ASSERT_EQ(d->selectedText(), text);
  }
  // The player's way: the page, the two lists, the page's restart button.
  void restartAs(std::string_view type, std::string_view location) {
    gm.restartknop();
    select(gm.pages.ddship, type);
    select(gm.pages.ddloc, location);
    game.restartpage.restart->click();
  }
  Node* shownModel() const {
    Node* shown = nullptr;
    int count = 0;
    for (Node* m : {gm.ship.supply, gm.ship.cargo, gm.ship.battleship, gm.ship.bulker, gm.ship.ulcc,
                    gm.ship.cruise})
      if (m->activeSelf()) {
        shown = m;
        ++count;
      }
    return count == 1 ? shown : nullptr;
  }
};

TEST_F(GameRestartTest, TheListsHoldTheCatalogueTexts) {
  std::vector<std::string> types, places;
  for (const ShipType& t : shipTypes()) types.emplace_back(t.option);
  for (const Location& l : locations()) places.emplace_back(l.option);
  EXPECT_EQ(gm.pages.ddship->options, types);
  EXPECT_EQ(gm.pages.ddloc->options, places);
  EXPECT_EQ(gm.pages.ddship->selectedText(), "Cargo Ship");
  EXPECT_EQ(gm.pages.ddloc->selectedText(), "Sea");
  EXPECT_EQ(gm.pages.ddship->node().parent(), gm.pages.menu2);
  EXPECT_EQ(gm.sea.current->node().root(), gm.pages.menu2->root());  // the sliders are on the page
}

// Every control of the open page on screen, none over another, in both
// orientations (the settings card's height is the settings panel's).
TEST_F(GameRestartTest, ThePageControlsDoNotOverlap) {
  gm.restartknop();
  for (Vec2 screen : {Vec2(1280.0f, 720.0f), Vec2(720.0f, 1280.0f), Vec2(390.0f, 844.0f)}) {
    scene.input().setScreenSize(screen);
    frames(1);
    HudLayout layout;
    layout.build(scene, screen);
    std::vector<const HudItem*> controls;
    for (const HudItem& it : layout.items())
      if (it.widget->interactive() && it.widget->node().root() == gm.pages.menu2->root())
        controls.push_back(&it);
    ASSERT_GE(controls.size(), 7u);  // lists, sliders, RESTART, BACK, CLOSE
    for (size_t i = 0; i < controls.size(); ++i) {
      const Rect& a = controls[i]->rect;
      EXPECT_GE(a.min.x, 0.0f);
      EXPECT_GE(a.min.y, 0.0f);
      EXPECT_LE(a.max.x, screen.x);
      EXPECT_LE(a.max.y, screen.y);
      for (size_t j = i + 1; j < controls.size(); ++j) {
        const Rect& b = controls[j]->rect;
        const bool apart =
            a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
        EXPECT_TRUE(apart) << controls[i]->widget->node().name() << " over "
                           << controls[j]->widget->node().name() << " at " << screen.x;
      }
    }
  }
}

TEST_F(GameRestartTest, RestartButtonOpensThePausedRestartPage) {
  frames(5);
  wreck();
  frames(2);
  const float before = scene.time().timeScale();
  game.field->currentset = -2.0f;
  game.field->seastateset = 6.0f;
  game.restartbutton->click();
  EXPECT_EQ(scene.time().timeScale(), 0.0f);
  EXPECT_TRUE(gm.pages.settingspanel->activeSelf());
  EXPECT_TRUE(gm.pages.menu2->activeSelf());
  EXPECT_FALSE(gm.pages.menu1->activeSelf());
  EXPECT_FALSE(gm.ship.restartbutton->activeSelf());
  EXPECT_FLOAT_EQ(gm.sea.current->value(), -2.0f);
  EXPECT_FLOAT_EQ(gm.sea.seastate->value(), 6.0f);
  EXPECT_EQ(gm.sea.currenttext->text, "Flood / 1.0 kts");
  // Opening it again with nothing moved changes nothing.
  gm.restartpanel();
  gm.restartpanel();
  EXPECT_FLOAT_EQ(game.field->currentset, -2.0f);
  EXPECT_FLOAT_EQ(game.field->seastateset, 6.0f);

  game.restartpage.restart->click();
  EXPECT_FLOAT_EQ(scene.time().timeScale(), before);
  EXPECT_FALSE(gm.pages.settingspanel->activeSelf());
  EXPECT_TRUE(gm.pages.menu1->activeSelf());
  EXPECT_FALSE(gm.pages.menu2->activeSelf());
}

// Every type at every location after a wreck: afloat, in place, at rest, and
// under way again with the engine ahead.
TEST_F(GameRestartTest, WreckThenRestartEveryTypeAtEachLocationAndSailOn) {
  frames(5);
  for (const Location& at : locations()) {
    for (const ShipType& t : shipTypes()) {
      SCOPED_TRACE(std::string(t.option) + " at " + std::string(at.option));
      wreck();
      frames(20);  // sinking
      ASSERT_FALSE(ship.enabled());
      restartAs(t.option, at.option);

      EXPECT_EQ(shownModel(), game.player.root->child(t.model));
      EXPECT_EQ(ship.shipmodel, shownModel());
      EXPECT_EQ(ship.shiptype, t.shiptype);
      EXPECT_FLOAT_EQ(ship.scale, t.scale);
      EXPECT_FLOAT_EQ(ship.inputState[slots::d], t.d);
      EXPECT_FLOAT_EQ(ship.inputState[slots::y_P], t.y_P);
      const Vec3 berth = berthFor(at, t);
      EXPECT_NEAR(glm::distance(game.player.root->position(), berth), 0.0f, 1e-3f);
      EXPECT_FLOAT_EQ(ship.x, berth.z);
      EXPECT_FLOAT_EQ(ship.y, berth.x);
      EXPECT_FLOAT_EQ(ship.ψ, at.ψ);
      EXPECT_TRUE(ship.enabled());
      EXPECT_FLOAT_EQ(ship.damage, 0.0f);
      EXPECT_FALSE(game.player.root->getComponent<crash>()->crashed);
      EXPECT_FALSE(game.player.root->getComponent<RigidBody>()->useGravity());
      EXPECT_FALSE(gm.ship.restartbutton->activeSelf());
      for (Node* p : {gm.ship.enginepanel, gm.ship.rudderpanel})
        EXPECT_TRUE(p->activeSelf()) << p->name();
      // A type without a bow thruster has no thruster panel, nor its tab.
      EXPECT_EQ(gm.ship.bowthrusterpanel->activeSelf(), t.bowThrusterButton);
      EXPECT_EQ(gm.ship.btbutton->activeSelf(), t.bowThrusterButton);
      EXPECT_EQ(gm.ship.enginepanel, t.twinPanel ? gm.ship.twinproppanel : gm.ship.singleproppanel);
      EXPECT_FLOAT_EQ(scene.time().timeScale(), 0.1f);
      EXPECT_TRUE(game.orbit->enabled());
      EXPECT_EQ(game.camera->parent(), nullptr);

      // A third ahead, in slack water at ten times the start scale: the ship
      // gathers way along her heading (clear of the lock's closed gate).
      frames(1);  // the levers just shown take their start values first
      game.field->currentset = 0.0f;
      scene.time().setTimeScale(1.0f);
      scene.time().setFixedDeltaTime(1.0f / 50.0f);
      const Vec3 p0 = game.player.root->position();
      Slider* order = t.twinPanel ? game.player.rpmBBset : game.player.rpmset;
      order->setValue(0.3f * order->maxValue());
      if (t.twinPanel) game.player.rpmSBset->setValue(0.3f * order->maxValue());
      frames(300);
      EXPECT_TRUE(ship.enabled());
      EXPECT_GT(ship.u, 0.2f);
      const Vec3 moved = game.player.root->position() - p0;
      EXPECT_GT(glm::dot(moved, headingVector(at.ψ)), 1.0f);
      EXPECT_NEAR(game.player.root->position().y, 0.0f, 0.05f);
      scene.time().setTimeScale(0.1f);
      scene.time().setFixedDeltaTime(0.1f / 50.0f);
    }
  }
}

TEST_F(GameRestartTest, EmptyBulkerAfterLoadedChangesOnlyDraughtAndModelHeight) {
  restartAs("Bulker - Loaded", "Sea");
  const std::vector<float> loaded = ship.inputState;
  const float price = ship.price, rate = ship.rpmAdjustmentSpeed;
  restartAs("Bulker - Empty", "Sea");
  for (int i = 0; i < slots::kPlayerInput; ++i) {
    if (i == slots::d) continue;
    EXPECT_FLOAT_EQ(ship.inputState[i], loaded[i]) << i;
  }
  EXPECT_FLOAT_EQ(loaded[slots::d], 0.457f);
  EXPECT_FLOAT_EQ(ship.inputState[slots::d], 0.243f);
  // The catalogue's heights and points are in the model's own units.
  EXPECT_FLOAT_EQ(gm.ship.bulker->localPosition().y, 2.77f * gm.ship.bulker->localScale().z);
  EXPECT_FLOAT_EQ(ship.price, price);
  EXPECT_FLOAT_EQ(ship.rpmAdjustmentSpeed, rate);
}

TEST_F(GameRestartTest, AThrusterMarkStaysWhereTheLastTypeWithOnePutItButIsRescaled) {
  // The points are in the model's own units, which its node's scale takes
  // to the hull as drawn.
  const float ulcc = gm.ship.ulcc->localScale().z, cargo = gm.ship.cargo->localScale().z;
  restartAs("Large Containership", "Sea");
  EXPECT_FLOAT_EQ(gm.ship.thruster->localPosition().z, 26.9f * ulcc);
  restartAs("Cargo Ship", "Sea");
  EXPECT_FLOAT_EQ(gm.ship.thruster->localPosition().z, 26.9f * ulcc);
  EXPECT_FLOAT_EQ(gm.ship.thruster->localScale().x, 2.0f * 0.78f);
  EXPECT_FLOAT_EQ(gm.ship.stern->localPosition().z, -7.9f * cargo);
  EXPECT_FLOAT_EQ(gm.ship.stern->localScale().y, 3.0f * 0.78f);
  EXPECT_FLOAT_EQ(gm.ship.bow->localPosition().z, 6.79f * cargo);
}

TEST_F(GameRestartTest, PortBerthsAndTheLockHeading) {
  struct Case {
    const char* type;
    const char* place;
    float x, z, yawDeg, ψ;
  };
  const Case cases[] = {
      {"Battleship", "Port", 735.21f, 181.4f, 0.0f, 0.0f},
      {"Large Containership", "Port", 771.4f, 181.4f, 0.0f, 0.0f},
      {"Navy Supply Ship", "Port", 733.66f, 181.4f, 0.0f, 0.0f},
      {"Cruiseship", "Port", 733.66f, 181.4f, 0.0f, 0.0f},
      {"Battleship", "Sea", 734.2f, -1148.0f, 0.0f, 0.0f},
      {"Cargo Ship", "Lock", 387.0f, -593.0f, 328.0f, 5.72468f},
  };
  for (const Case& c : cases) {
    restartAs(c.type, c.place);
    const Vec3 p = game.player.root->position();
    EXPECT_FLOAT_EQ(p.x, c.x) << c.type << c.place;
    EXPECT_FLOAT_EQ(p.z, c.z) << c.type << c.place;
    EXPECT_NEAR(game.player.root->eulerAngles().y, c.yawDeg, 1e-3f) << c.type << c.place;
    EXPECT_FLOAT_EQ(ship.ψ, c.ψ) << c.type << c.place;
  }
}

TEST_F(GameRestartTest, PathPredictionDecidesWhetherThePolylineComesBack) {
  LineRenderer* line = game.track.prediction;
  ASSERT_NE(line, nullptr);
  for (int pathpred : {0, 1}) {
    if (gm.settings.pathpred != pathpred) gm.changepathprediction();
    wreck();  // hides every polyline under the ship
    EXPECT_FALSE(line->enabled());
    restartAs("Cargo Ship", "Sea");
    EXPECT_EQ(line->enabled(), pathpred == 1);
  }
}

TEST_F(GameRestartTest, TheCruiseShipGetsTwinScrewsAndEveryOtherTypeOne) {
  for (const ShipType& t : shipTypes()) {
    restartAs(t.option, "Sea");
    frames(1);  // the levers take the type's ranges at the frame's refresh
    const bool twin = t.option == std::string_view("Cruiseship");
    EXPECT_EQ(gm.ship.enginepanel, twin ? gm.ship.twinproppanel : gm.ship.singleproppanel)
        << t.option;
    EXPECT_EQ(gm.ship.twinproppanel->activeSelf(), twin) << t.option;
    EXPECT_EQ(gm.ship.singleproppanel->activeSelf(), !twin) << t.option;
    EXPECT_FLOAT_EQ(ship.inputState[slots::y_P], twin ? 3.0f : 0.0f) << t.option;
    EXPECT_EQ(ship.foamcasterprop->rendererEnabled, !twin) << t.option;
    EXPECT_EQ(ship.foamcasterpropBB->rendererEnabled, twin) << t.option;
    EXPECT_EQ(ship.foamcasterpropSB->rendererEnabled, twin) << t.option;
    EXPECT_FLOAT_EQ(ship.bowThrusterset->maxValue(), twin ? 300.0f : 200.0f) << t.option;
    EXPECT_FLOAT_EQ(ship.bowThrusteract->minValue(), twin ? -300.0f : -200.0f) << t.option;
    EXPECT_EQ(game.player.btbutton->activeSelf(), t.bowThrusterButton) << t.option;
    EXPECT_EQ(ship.propeller.size(), twin ? 2u : 1u) << t.option;
  }
}

TEST_F(GameRestartTest, TextsOutsideTheCatalogueSkipTheirStep) {
  restartAs("Battleship", "Lock");
  frames(3);
  const Vec3 at = game.player.root->position();
  gm.pages.ddship->options.push_back("Submarine");
  gm.pages.ddloc->options.push_back("Moon");
  restartAs("Submarine", "Moon");
  EXPECT_EQ(ship.shiptype, "battleship");
  EXPECT_EQ(shownModel(), gm.ship.battleship);
  EXPECT_NEAR(glm::distance(game.player.root->position(), at), 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(ship.ψ, 5.72468f);
  EXPECT_FLOAT_EQ(scene.time().timeScale(), 0.1f);  // the rest still ran
  EXPECT_FALSE(gm.pages.settingspanel->activeSelf());
}

TEST_F(GameRestartTest, ARestartFromTheOnBoardViewReturnsToTheOrbit) {
  game.views.modes->changecameramode();  // on board: the camera rides the ship
  ASSERT_NE(game.camera->parent(), nullptr);
  restartAs("Cargo Ship", "Port");
  EXPECT_EQ(game.camera->parent(), nullptr);
  EXPECT_TRUE(game.orbit->enabled());
  EXPECT_EQ(game.views.modes->modeValue(), "orbit");
  EXPECT_NEAR(glm::distance(game.camera->position(),
                            game.player.root->position() + Vec3(20.0f, 20.0f, 50.0f)),
              0.0f, 1e-3f);
}

// The advert comes first and never holds the restart up: shown, skipped for
// want of a loaded one, or failing to show, the restart runs to its end.
TEST_F(GameRestartTest, AnAdvertNeverBlocksTheRestart) {
  frames(3);  // the first card is loaded
  TipCards& cards = *game.services.adverts;
  struct Case {
    const char* what;
    int failLoads, failShows;
    bool card;
  };
  const Case cases[] = {{"shown", 0, 0, true}, {"show fails", 0, 1, false}};
  for (const Case& c : cases) {
    cards.failNextShows = c.failShows;
    game.ads->timelastad = -100.0f;
    const int ads = game.services.prefs->getInt("ads");
    restartAs("Battleship", "Port");
    EXPECT_EQ(scene.find("InterstitialCard") != nullptr, c.card) << c.what;
    EXPECT_EQ(game.services.prefs->getInt("ads"), ads + 1) << c.what;
    EXPECT_EQ(ship.shiptype, "battleship") << c.what;
    EXPECT_FALSE(gm.pages.settingspanel->activeSelf()) << c.what;
    EXPECT_FLOAT_EQ(scene.time().timeScale(), 0.1f) << c.what;
    if (Node* card = scene.find("InterstitialCard"))
      card->findDescendant("close")->getComponent<Button>()->click();
    frames(3);
  }
  // Nothing loaded: skipped, a new load started, the restart done.
  cards.failNextLoads = 1;
  game.ads->RequestInterstitial();
  frames(3);
  ASSERT_EQ(game.ads->interstitial, nullptr);
  game.ads->timelastad = -100.0f;
  restartAs("Cruiseship", "Sea");
  EXPECT_EQ(scene.find("InterstitialCard"), nullptr);
  EXPECT_EQ(ship.shiptype, "cruise");
  EXPECT_FLOAT_EQ(scene.time().timeScale(), 0.1f);
  frames(3);
  EXPECT_NE(game.ads->interstitial, nullptr);
}

TEST_F(GameRestartTest, AScenarioInOneCall) {
  gamemanager::Scenario s;
  s.shipType = "Cruiseship";
  s.location = "Lock";
  s.currentset = 1.5f;
  s.seastateset = 2.0f;
  s.traffic = false;
  ASSERT_TRUE(gm.startScenario(s));
  EXPECT_EQ(ship.shiptype, "cruise");
  EXPECT_FLOAT_EQ(ship.ψ, 5.72468f);
  EXPECT_FLOAT_EQ(game.field->currentset, 1.5f);
  EXPECT_FLOAT_EQ(game.field->seastateset, 2.0f);
  EXPECT_EQ(gm.settings.npc, 0);
  EXPECT_FALSE(gm.pages.settingspanel->activeSelf());
  EXPECT_FLOAT_EQ(scene.time().timeScale(), 0.1f);
  s.shipType = "Submarine";
  EXPECT_FALSE(gm.startScenario(s));
  EXPECT_EQ(ship.shiptype, "cruise");
}

}  // namespace
}  // namespace sh
