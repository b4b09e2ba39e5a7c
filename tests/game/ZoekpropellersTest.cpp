// The propeller search of the restart and the restart's "steering" lookup:
// depth first, a name containing "Propeller" (case-sensitive) with a mesh
// renderer, every child searched whether it matched or not.
#include <gtest/gtest.h>

#include <vector>

#include "game/ScenarioRestart.h"
#include "game/gamemanager.h"
#include "platform/render/Renderers.h"
#include "ship/ShipMMG.h"
#include "support/SceneFixture.h"

namespace sh {
namespace {

class ZoekpropellersTest : public test::SceneFixture {
 protected:
  Node* mesh(const char* name, Node* parent, bool renderer = true) {
    Node* n = scene.createNode(name, parent);
    if (renderer) scene.addComponent<MeshRenderer>(n);
    return n;
  }
};

TEST_F(ZoekpropellersTest, DepthFirstMeshesOnlyEveryChildSearched) {
  Node* model = scene.createNode("model");
  Node* a = mesh("PropellerSB", model);
  Node* bare = mesh("Propeller", model, false);  // no mesh: not taken, but searched
  Node* inBare = mesh("hubPropeller", bare);
  Node* deep = mesh("Propeller3", mesh("shaft", mesh("hull", model)));  // three levels down
  Node* inMatch = mesh("PropellerBlade", a);                            // below a match
  mesh("propeller", model);  // lower case: not a propeller
  std::vector<Node*> found;
  gamemanager::zoekpropellers(model, found);
  EXPECT_EQ(found, (std::vector<Node*>{a, inMatch, inBare, deep}));
  // Appends to what the list held.
  gamemanager::zoekpropellers(deep->parent(), found);
  EXPECT_EQ(found.size(), 5u);
  gamemanager::zoekpropellers(nullptr, found);
  EXPECT_EQ(found.size(), 5u);
}

TEST_F(ZoekpropellersTest, TheLastSteeringChildWinsAndNoneKeepsThePrevious) {
  ShipTypeRig rig;
  ShipMMG* s = scene.addComponent<ShipMMG>(scene.createNode("ship"));
  rig.smmg = s;
  Node* model = scene.createNode("model", &s->node());
  scene.createNode("steering", model);
  Node* second = scene.createNode("steering", model);
  scene.createNode("steering", scene.createNode("aft", model));  // not a direct child
  Node* p = mesh("Propeller", model);
  s->shipmodel = model;
  s->propeller = {model};  // emptied first
  scenario::findModelParts(rig);
  EXPECT_EQ(s->steering, second);
  EXPECT_EQ(s->propeller, (std::vector<Node*>{p}));

  s->shipmodel = scene.createNode("plain", &s->node());
  scenario::findModelParts(rig);
  EXPECT_EQ(s->steering, second);
  EXPECT_TRUE(s->propeller.empty());
}

}  // namespace
}  // namespace sh
