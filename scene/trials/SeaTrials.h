#pragma once
// Sea trials of one ship type, run headless on the real player ship rig: the
// helm is worked only through the order sliders, as a player would. Each
// manoeuvre starts from a fresh scene and a steady full-ahead approach.
//
// Geometry is in the model frame of the controller (x = scene z = north,
// y = scene x = east, metres). Advance is measured along the approach heading
// from the point where the rudder was ordered, transfer across it.
#include <string>
#include <vector>

#include "game/ShipCatalogue.h"

namespace sh::trials {

enum class Manoeuvre { Turn, ZigZag10, ZigZag20, CrashStop };

struct Sample {
  float t;  // simulated seconds since the execute order
  float x, y, ψ, u, v, r;
  float rudderDeg;
  float rpm, rpm2;
};

struct Run {
  std::string name;  // "turn-stbd", "turn-port", "zigzag10", "zigzag20", "crashstop"
  std::vector<Sample> track;
};

struct Approach {
  float speed = 0.0f;  // steady surge speed, m/s
  float time = 0.0f;   // simulated seconds to reach it
  bool steady = false;
};

struct TurnResult {
  bool reached90 = false, reached180 = false, steadyMeasured = false;
  float advance = 0.0f, transfer = 0.0f, tacticalDiameter = 0.0f, steadyDiameter = 0.0f;
  float time90 = 0.0f, time180 = 0.0f;
};

struct ZigZagResult {
  bool first = false, second = false;
  float firstOvershoot = 0.0f, secondOvershoot = 0.0f;  // degrees
};

struct CrashStopResult {
  bool stopped = false;
  float trackReach = 0.0f;  // path length to a standstill, m
  float headReach = 0.0f;   // along the approach heading, m
  float time = 0.0f;        // s
};

struct Options {
  float timeScale = 0.1f;
  int csvStride = 50;  // fixed steps between recorded samples
};

struct ShipTrials {
  const ShipType* type = nullptr;
  float length = 0.0f;  // scene length of the hull, 49·scale m
  Approach approach;
  bool ranTurn = false, ranZigZag10 = false, ranZigZag20 = false, ranCrashStop = false;
  TurnResult turnStbd, turnPort;
  ZigZagResult zigzag10, zigzag20;
  CrashStopResult crashStop;
  std::vector<Run> runs;
  long fixedSteps = 0;  // fixed steps run in all
};

// Runs the given manoeuvres (a turn runs to both sides) for one type.
ShipTrials runTrials(const ShipType& type, const std::vector<Manoeuvre>& manoeuvres,
                     const Options& options);

}  // namespace sh::trials
