#pragma once
// The older single-screw player controller: one screw, a rudder and a bow
// thruster on the unscaled 52.5 m model (scene units directly), with its own
// helm sliders and step buttons, a three-line read-out and exponential easing
// of every order. It has no damage tally: a contact at 2 units/s or more,
// its own or that of the non-player ship it hit, wrecks it for good.
#include <vector>

#include "model/MmgJob.h"
#include "platform/core/Component.h"

namespace sh {

class Slider;
class Text;
class SoundSource;
class ParticleEmitter;

class ShipMMG1 : public Component {
 public:
  Node* ship = nullptr;  // defaults to this node
  Node* shipmodel = nullptr;
  Node* steering = nullptr;
  Node* propeller = nullptr;

  float rudderangle = 0.0f;
  float targetRudderAngle = 0.0f;
  float rudderAdjustmentSpeed = 2.0f;  // easing gain, per second
  float rpm = 0.0f;
  float targetRpm = 0.0f;
  float rpmAdjustmentSpeed = 0.3f;
  float targetbt = 0.0f;
  float btAdjustmentSpeed = 0.6f;
  float bowThrusterForce = 0.0f;
  bool player = true;

  float u = 0.0f, v = 0.0f, r = 0.0f;
  float x = 0.0f, y = 0.0f;
  float ψ = 0.0f;
  float β = 0.0f;

  Slider* rpmset = nullptr;
  Slider* rudderset = nullptr;  // degrees
  Slider* bowThrusterset = nullptr;
  Slider* rpmsetactual = nullptr;
  Slider* rudderactual = nullptr;
  Slider* bowThrusteract = nullptr;
  Slider* speedact = nullptr;
  Text* rpmtext = nullptr;
  Text* ruddertext = nullptr;
  Text* bttext = nullptr;
  Text* infotekst = nullptr;
  SoundSource* enginesound = nullptr;
  ParticleEmitter* foamcasterstern = nullptr;
  ParticleEmitter* foamcasterthruster = nullptr;

  Color green{0.075f, 1.0f, 0.005f, 1.0f};
  Color purple{1.0f, 0.0f, 0.96f, 1.0f};
  Color red{1.0f, 0.0f, 0.0f, 1.0f};

  struct MmgRecords {
    const float* inputState = nullptr;
    const float* inputStateBowThruster = nullptr;
    float* outputState = nullptr;
    void evaluate() const;
  };
  using MmgJob = mmg::Job<MmgRecords>;
  MmgJob mmg;

  void start() override;
  void fixedUpdate() override;
  void onDestroy() override;
  void onCollisionEnter(const Collision& collision) override;
  void onCollisionStay(const Collision& collision) override;

  // Helm handlers.
  void changerpm();
  void changerudder();
  void changeBowThruster();
  void rpmbuttonup();
  void rpmbuttondown();
  void rudderbuttonport();
  void rudderbuttonsb();
  void btbuttonport();
  void btbuttonsb();

  // The step buttons' notch rules on a slider value v: the new value, or v
  // itself when no notch applies.
  static float rpmUp(float v);
  static float rpmDown(float v);
  static float rudderPort(float v);
  static float rudderSb(float v);
  static float btPort(float v);
  static float btSb(float v);

  const std::vector<float>& input() const { return inputState; }
  float bowThrusterInput() const {
    return inputStateBowThruster.empty() ? 0.0f : inputStateBowThruster[0];
  }

 private:
  std::vector<float> inputState;
  std::vector<float> outputState;
  std::vector<float> inputStateBowThruster;

  void showHelm(float dt);
  void readout();
  void wreck(class RigidBody* body);
};

}  // namespace sh
