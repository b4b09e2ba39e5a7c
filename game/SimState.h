#pragma once
// The whole simulation state of a game scene as bytes: every ship's motion,
// helm and model records, the autopilots' and the stern tug's controllers,
// the rules of the road, the wrecks, the lock gates, every rigid body's pose
// and velocities, the world's gravity and the time scale. A replay keeps it
// as its keyframes and hashes it for its checks; restoring it, then starting
// a fresh physics world, puts the scene where it was, so that stepping on
// from there repeats the recorded steps.
//
// bind() takes the scene's components once (a run's scene keeps them: a
// restart, which may swap the ship's model, ends the run); capture() then
// writes into a buffer that keeps its capacity, so a capture allocates
// nothing once the buffer has grown to the state's size.
#include <cstdint>
#include <span>
#include <vector>

namespace sh {

class Scene;
class Node;
class ShipMMG;
class ShipMMGNPC;
class autopilotNPC;
class autopilot;
class ShipAutopilot;
class sterntug;
class crash;
class movesluis;
class RigidBody;
class TrafficRules;
class current;

class SimState {
 public:
  void bind(Scene& scene);
  void capture(std::vector<uint8_t>& out) const;
  // False (and nothing changed) when the bytes do not fit this scene: another
  // count of ships or bodies, or a damaged keyframe.
  bool restore(std::span<const uint8_t> bytes) const;
  // capture, then FNV-1a of the bytes.
  uint64_t hash(std::vector<uint8_t>& scratch) const;

  const std::vector<movesluis*>& gates() const { return gates_; }
  ShipMMG* player() const { return players_.empty() ? nullptr : players_.front(); }
  sterntug* tug() const { return tugs_.empty() ? nullptr : tugs_.front(); }
  const std::vector<ShipMMGNPC*>& npcs() const { return npcs_; }
  current* field() const { return fields_.empty() ? nullptr : fields_.front(); }

 private:
  template <class Io>
  void visit(Io& io) const;
  Scene* scene_ = nullptr;
  std::vector<ShipMMG*> players_;
  std::vector<ShipMMGNPC*> npcs_;
  std::vector<autopilotNPC*> npcPilots_;
  std::vector<autopilot*> pilots_;
  std::vector<ShipAutopilot*> shipPilots_;
  std::vector<sterntug*> tugs_;
  std::vector<crash*> wrecks_;
  std::vector<movesluis*> gates_;
  std::vector<RigidBody*> bodies_;
  std::vector<TrafficRules*> rules_;
  std::vector<current*> fields_;
  std::vector<Node*> nodes_;  // every ship's node and root, every body's node
};

}  // namespace sh
