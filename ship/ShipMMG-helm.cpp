// Helm handlers of ShipMMG: the orders given by the step buttons, the keys
// and code, the drags on the order sliders, and the refresh that shows the
// orders on those sliders. The stops themselves are ship/HelmOrders.
#include "platform/ui/Slider.h"
#include "ship/ShipMMG.h"

namespace sh {
namespace {

// A drag: the slider's value becomes the order (the slider has already
// clamped and rounded it; taking it again keeps the order in its range).
void drag(const Slider* s, float& order, const OrderRange& range) {
  if (s) order = range.take(s->value());
}

// A slider's span brought to an order's range (an indicator's too: it shows
// the actual value within the same span).
void showRange(Slider* s, const OrderRange& range) {
  if (s && (s->minValue() != range.min || s->maxValue() != range.max)) {
    s->setMinValue(range.min);
    s->setMaxValue(range.max);
  }
}

// The refresh of one order slider: its range, then the order.
void show(Slider* s, const OrderRange& range, float order) {
  if (!s) return;
  showRange(s, range);
  s->setValueWithoutNotify(order);
}

}  // namespace

void ShipMMG::orderRudder(float degrees) {
  orders.rudder = helmRanges.rudder.take(degrees);
}
void ShipMMG::orderEngine(float order) {
  orders.engine = helmRanges.engine.take(order);
}
void ShipMMG::orderEnginePort(float order) {
  orders.enginePort = helmRanges.twin.take(order);
}
void ShipMMG::orderEngineStarboard(float order) {
  orders.engineStarboard = helmRanges.twin.take(order);
}
void ShipMMG::orderThruster(float force) {
  orders.thruster = helmRanges.thruster.take(force);
}

void ShipMMG::setHelmRanges(OrderRange engine, OrderRange thruster) {
  helmRanges.engine = engine;
  helmRanges.thruster = thruster;
  orderEngine(orders.engine);
  orderThruster(orders.thruster);
}

void ShipMMG::changerpm() {
  if (!showingOrders_) drag(rpmset, orders.engine, helmRanges.engine);
}
void ShipMMG::changerpmBB() {
  if (!showingOrders_) drag(rpmBBset, orders.enginePort, helmRanges.twin);
}
void ShipMMG::changerpmSB() {
  if (!showingOrders_) drag(rpmSBset, orders.engineStarboard, helmRanges.twin);
}
void ShipMMG::changerudder() {
  if (!showingOrders_) drag(rudderset, orders.rudder, helmRanges.rudder);
}
void ShipMMG::changeBowThruster() {
  if (!showingOrders_) drag(bowThrusterset, orders.thruster, helmRanges.thruster);
}

// Engine telegraph: full, half, slow, dead slow astern, stop, dead slow, slow,
// half, full ahead (nextEngineStop).
void ShipMMG::rpmbuttonup(Screw screw) {
  switch (screw) {
    case Screw::Single:
      orders.engine = nextEngineStop(orders.engine, helmRanges.engine, +1);
      break;
    case Screw::Port:
      orders.enginePort = nextEngineStop(orders.enginePort, helmRanges.twin, +1);
      break;
    case Screw::Starboard:
      orders.engineStarboard = nextEngineStop(orders.engineStarboard, helmRanges.twin, +1);
      break;
  }
}

void ShipMMG::rpmbuttondown(Screw screw) {
  switch (screw) {
    case Screw::Single:
      orders.engine = nextEngineStop(orders.engine, helmRanges.engine, -1);
      break;
    case Screw::Port:
      orders.enginePort = nextEngineStop(orders.enginePort, helmRanges.twin, -1);
      break;
    case Screw::Starboard:
      orders.engineStarboard = nextEngineStop(orders.engineStarboard, helmRanges.twin, -1);
      break;
  }
}

void ShipMMG::rpmsinglebuttonup() {
  rpmbuttonup(Screw::Single);
}
void ShipMMG::rpmbbbuttonup() {
  rpmbuttonup(Screw::Port);
}
void ShipMMG::rpmbsbuttonup() {
  rpmbuttonup(Screw::Starboard);
}
void ShipMMG::rpmsinglebuttondown() {
  rpmbuttondown(Screw::Single);
}
void ShipMMG::rpmbbbuttondown() {
  rpmbuttondown(Screw::Port);
}
void ShipMMG::rpmbsbuttondown() {
  rpmbuttondown(Screw::Starboard);
}

void ShipMMG::rpmcenter() {
  orders.engine = 0.0f;
}
void ShipMMG::rmpbbcenter() {
  orders.enginePort = 0.0f;
}
void ShipMMG::rmpsbcenter() {
  orders.engineStarboard = 0.0f;
}

// Rudder: 10° steps; a value between multiples of 10 goes to the next one.
void ShipMMG::rudderbuttonport() {
  orderRudder(nextRudderStop(orders.rudder, -1));
}
void ShipMMG::rudderbuttonsb() {
  orderRudder(nextRudderStop(orders.rudder, +1));
}
void ShipMMG::rudderbuttoncenter() {
  orders.rudder = 0.0f;
}

// Bow thruster: m, 2m/3, m/3, 0, M/3, 2M/3, M; positive turns the bow to starboard.
void ShipMMG::btbuttonsb() {
  orders.thruster = nextThrusterStop(orders.thruster, helmRanges.thruster, +1);
}
void ShipMMG::btbuttonport() {
  orders.thruster = nextThrusterStop(orders.thruster, helmRanges.thruster, -1);
}
void ShipMMG::btbuttoncenter() {
  orders.thruster = 0.0f;
}

void ShipMMG::showOrders() {
  showingOrders_ = true;
  show(rpmset, helmRanges.engine, orders.engine);
  show(rpmBBset, helmRanges.twin, orders.enginePort);
  show(rpmSBset, helmRanges.twin, orders.engineStarboard);
  show(rudderset, helmRanges.rudder, orders.rudder);
  show(bowThrusterset, helmRanges.thruster, orders.thruster);
  showRange(rpmsetactual, helmRanges.engine);
  showRange(rpmBBsetactual, helmRanges.twin);
  showRange(rpmSBsetactual, helmRanges.twin);
  showRange(rudderactual, helmRanges.rudder);
  showRange(bowThrusteract, helmRanges.thruster);
  showingOrders_ = false;
}

}  // namespace sh
