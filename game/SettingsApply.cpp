#include "game/SettingsApply.h"

#include <string>

#include "game/gamemanager.h"
#include "model/Slots.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Scene.h"
#include "platform/input/PlatformName.h"
#include "platform/render/PlanarReflection.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderers.h"
#include "platform/render/Terrain.h"
#include "platform/ui/Widget.h"
#include "ship/ShipMMG.h"
#include "world/ShipMMG-NPC.h"

namespace sh {
namespace {

constexpr QualityStep kQuality[] = {
    {1, "Graphics Quality - MEDIUM", 1, 1, true, true, 2000.0f, 0.75f, 0.75f},
    {2, "Graphics Quality - HIGH", 2, 2, true, true, 2000.0f, 1.0f, 0.9f},
    {0, "Graphics Quality - LOW", 1, 0, false, false, 0.0f, 0.75f, 0.6f},
};

constexpr SkyStep kSky[] = {
    {2, "Sky - DAY", 0, {60.0f, 50.0f, 0.0f}, 2.0f, 4657.0f},
    {3, "Sky - DUSK", 1, {30.0f, 70.0f, 0.0f}, 1.0f, 3000.0f},
    {1, "Sky - DAWN", 2, {170.0f, 70.0f, 0.0f}, 1.0f, 3000.0f},
};

void setLabel(Text* t, const char* text) {
  if (t) t->text = text;
}

// The child of the ship with this name, or a deeper node of that name.
Node* shipPart(const gamemanager& gm, const char* name) {
  if (!gm.activeship) return nullptr;
  if (Node* n = gm.activeship->child(name)) return n;
  return gm.activeship->findDescendant(name);
}

}  // namespace

const QualityStep* qualityStep(int before) {
  return before >= 0 && before <= 2 ? &kQuality[before] : nullptr;
}

const SkyStep* skyStep(int before) {
  return before >= 1 && before <= 3 ? &kSky[before - 1] : nullptr;
}

void applyQuality(gamemanager& gm, const QualityStep& q) {
  Scene& scene = gm.scene();
  if (RenderSettings* rs = scene.findFirst<RenderSettings>(true)) {
    rs->qualityLevel = q.engineLevel;
    const std::string platform = platformName();
    const bool handheld = platform == "Android" || platform == "iOS";
    rs->renderScale = handheld ? q.renderScaleHandheld : q.renderScaleDesktop;
    // Phones and tablets hold thirty frames a second by lowering the
    // resolution further while they must; desktops draw what they are set to.
    rs->frameTargetMs = handheld ? 1000.0f / 30.0f : 0.0f;
  }
  setLabel(gm.waterhqtext, q.label);
  if (gm.zee) {
    const MaterialPtr water[] = {gm.waternormal, gm.watermedium, gm.watertesselation};
    if (auto* r = gm.zee->getComponent<MeshRenderer>(); r && water[q.water])
      r->material = water[q.water];
    if (auto* pr = gm.zee->getComponent<PlanarReflection>()) pr->setEnabled(q.reflection);
  }
  if (gm.dynamic) gm.dynamic->setActive(q.dynamic);
  // The scene may hold several terrains (one per location); all take the distance.
  for (Terrain* t : scene.findAll<Terrain>(true)) t->basemapDistance = q.basemapDistance;
  if (gm.terrain)
    if (auto* t = gm.terrain->getComponent<Terrain>()) t->basemapDistance = q.basemapDistance;
}

void applySky(gamemanager& gm, const SkyStep& s) {
  const MaterialPtr skies[] = {gm.day, gm.dusk, gm.dawn};
  if (RenderSettings* rs = gm.scene().findFirst<RenderSettings>(true); rs && skies[s.material])
    rs->skyMaterial = skies[s.material];
  if (gm.mainlight) {
    gm.mainlight->setEulerAngles(s.sunEuler);
    if (auto* light = gm.mainlight->getComponent<Light>()) {
      light->intensity = s.intensity;
      light->colorTemperature = s.temperature;
    }
  }
  setLabel(gm.skytext, s.label);
}

void applyPathPrediction(gamemanager& gm) {
  if (Node* n = shipPart(gm, "Line"))
    if (auto* line = n->getComponent<LineRenderer>()) line->setEnabled(gm.pathpred == 1);
  setLabel(gm.pathpredictiontext,
           gm.pathpred == 1 ? "Path Prediction - ON" : "Path Prediction - OFF");
}

void applyHistoryTrail(gamemanager& gm) {
  if (Node* n = shipPart(gm, "Trail"))
    if (auto* trail = n->getComponent<TrailRenderer>()) trail->setEnabled(gm.history == 1);
  setLabel(gm.historytrailtext, gm.history == 1 ? "History Trail - ON" : "History Trail - OFF");
}

void applyEngineSound(gamemanager& gm) {
  if (gm.smmg && gm.smmg->enginesound) gm.smmg->enginesound->setEnabled(gm.sound == 1);
  setLabel(gm.enginesoundtext, gm.sound == 1 ? "Engine Sound - ON" : "Engine Sound - OFF");
}

void applyNpcShips(gamemanager& gm) {
  for (ShipMMGNPC* s : gm.scene().findAll<ShipMMGNPC>(true))
    if (!s->exerciseOnly) s->node().setActive(gm.npc == 1);
  setLabel(gm.npcshipstext, gm.npc == 1 ? "NPC Ships - ON" : "NPC Ships - OFF");
}

void applyFoamCaster(gamemanager& gm) {
  if (!gm.smmg || gm.smmg->inputState.size() <= static_cast<size_t>(slots::y_P)) return;
  const bool twin = gm.smmg->inputState[slots::y_P] != 0.0f;
  if (gm.smmg->foamcasterprop) gm.smmg->foamcasterprop->rendererEnabled = !twin;
  if (gm.smmg->foamcasterpropBB) gm.smmg->foamcasterpropBB->rendererEnabled = twin;
  if (gm.smmg->foamcasterpropSB) gm.smmg->foamcasterpropSB->rendererEnabled = twin;
}

}  // namespace sh
