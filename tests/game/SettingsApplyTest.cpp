// The settings' steps on the settings rig alone: a ship node with its line,
// trail, sound and washes, no settings panel and no game manager.
#include "game/SettingsApply.h"

#include <gtest/gtest.h>

#include "model/Slots.h"
#include "platform/audio/SoundSource.h"
#include "platform/render/Renderers.h"
#include "platform/ui/Widget.h"
#include "ship/ShipMMG.h"
#include "support/SceneFixture.h"

namespace sh {
namespace {

class SettingsApplyTest : public test::SceneFixture {
 protected:
  SettingsRig rig;
  Node* ship = scene.createNode("ship");
  ShipMMG* smmg = scene.addComponent<ShipMMG>(ship);
  // The prediction line a child of the ship, the trail deeper down.
  LineRenderer* line = scene.addComponent<LineRenderer>(scene.createNode("Line", ship));
  TrailRenderer* trail =
      scene.addComponent<TrailRenderer>(scene.createNode("Trail", scene.createNode("hull", ship)));
  Text* label(const char* name) { return scene.addComponent<Text>(scene.createNode(name)); }

  void SetUp() override {
    smmg->enginesound = scene.addComponent<SoundSource>(ship);
    for (ParticleEmitter** e :
         {&smmg->foamcasterprop, &smmg->foamcasterpropBB, &smmg->foamcasterpropSB})
      *e = scene.addComponent<ParticleEmitter>(scene.createNode("wash", ship));
    rig.pathpredictiontext = label("pathpredictiontext");
    rig.historytrailtext = label("historytrailtext");
    rig.enginesoundtext = label("enginesoundtext");
    scene.startPending();
  }
};

TEST_F(SettingsApplyTest, TheTogglesActOnTheShipTheyAreGiven) {
  for (int on : {1, 0}) {
    rig.pathpred = rig.history = rig.sound = on;
    applyPathPrediction(rig, ship);
    applyHistoryTrail(rig, ship);
    applyEngineSound(rig, smmg);
    EXPECT_EQ(line->enabled(), on == 1);
    EXPECT_EQ(trail->enabled(), on == 1);  // found below the ship's children
    EXPECT_EQ(smmg->enginesound->enabled(), on == 1);
    EXPECT_EQ(rig.pathpredictiontext->text, on ? "Path Prediction - ON" : "Path Prediction - OFF");
    EXPECT_EQ(rig.historytrailtext->text, on ? "History Trail - ON" : "History Trail - OFF");
    EXPECT_EQ(rig.enginesoundtext->text, on ? "Engine Sound - ON" : "Engine Sound - OFF");
  }
  // No ship: only the labels change.
  rig.pathpred = 1;
  applyPathPrediction(rig, nullptr);
  EXPECT_FALSE(line->enabled());
  EXPECT_EQ(rig.pathpredictiontext->text, "Path Prediction - ON");
}

TEST_F(SettingsApplyTest, TheWashFollowsTheScrewsOfTheType) {
  for (float yP : {3.0f, 0.0f}) {
    smmg->inputState[slots::y_P] = yP;
    applyFoamCaster(smmg);
    EXPECT_EQ(smmg->foamcasterprop->rendererEnabled, yP == 0.0f) << yP;
    EXPECT_EQ(smmg->foamcasterpropBB->rendererEnabled, yP != 0.0f) << yP;
    EXPECT_EQ(smmg->foamcasterpropSB->rendererEnabled, yP != 0.0f) << yP;
  }
  applyFoamCaster(nullptr);  // no ship: nothing to do
}

}  // namespace
}  // namespace sh
