#include "scene/Environment.h"

#include "platform/render/MeshBuilder.h"
#include "platform/render/PlanarReflection.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderers.h"
#include "platform/render/WaterEffects.h"

namespace sh {

namespace {
MaterialPtr skyMaterial(const char* name, Color zenith, Color horizon, Color ground, Color ambient,
                        float sunSize) {
  auto m = std::make_shared<Material>(name, Material::Shader::Sky);
  m->color = zenith;
  m->setColor("_HorizonColor", horizon);
  m->setColor("_GroundColor", ground);
  m->setColor("_AmbientColor", ambient);
  m->setFloat("_SunSize", sunSize);
  return m;
}

MaterialPtr waterMaterial(const char* name, bool reflection, float waveHeight, float foam) {
  auto m = std::make_shared<Material>(name, Material::Shader::Water);
  m->color = Color(0.09f, 0.25f, 0.33f, 1.0f);
  m->setColor("_DeepColor", Color(0.03f, 0.12f, 0.2f, 1.0f));
  m->setFloat("_NormalMapAIntensity", kDefaultNormalMapIntensity);
  m->setFloat("_NormalMapBIntensity", kDefaultNormalMapIntensity);
  m->setFloat("_Reflection", reflection ? 1.0f : 0.0f);
  m->setFloat("_WaveHeight", waveHeight);
  m->setFloat("_Foam", foam);
  return m;
}
}  // namespace

Environment buildEnvironment(Scene& scene) {
  Environment env;
  env.day = skyMaterial("day", Color(0.22f, 0.45f, 0.82f, 1), Color(0.72f, 0.82f, 0.92f, 1),
                        Color(0.55f, 0.65f, 0.75f, 1), Color(0.45f, 0.5f, 0.58f, 1), 0.0012f);
  env.dusk = skyMaterial("dusk", Color(0.16f, 0.17f, 0.38f, 1), Color(0.95f, 0.55f, 0.3f, 1),
                         Color(0.45f, 0.3f, 0.28f, 1), Color(0.32f, 0.28f, 0.34f, 1), 0.002f);
  env.dawn = skyMaterial("dawn", Color(0.38f, 0.5f, 0.72f, 1), Color(0.98f, 0.76f, 0.66f, 1),
                         Color(0.6f, 0.55f, 0.58f, 1), Color(0.42f, 0.4f, 0.45f, 1), 0.0025f);
  env.waternormal = waterMaterial("waternormal", false, 0.0f, 0.0f);
  env.waternormal->setFloat("_Plain", 1.0f);  // one ripple layer: the cheapest water
  env.watermedium = waterMaterial("watermedium", true, 0.0f, 0.8f);
  env.watertesselation = waterMaterial("watertesselation", true, 0.35f, 0.9f);

  env.sun = scene.createNode("Directional Light");
  env.sun->setEulerAngles({60.0f, 50.0f, 0.0f});
  Light* light = scene.addComponent<Light>(env.sun);
  light->intensity = 2.0f;
  light->colorTemperature = 4657.0f;

  env.settings = scene.addComponent<RenderSettings>(scene.createNode("RenderSettings"));
  env.settings->skyMaterial = env.day;

  env.sea = scene.createNode("zee");
  auto* sea = scene.addComponent<MeshRenderer>(env.sea);
  // 2·48 cells a side growing from 2 m to 6 km: the water reaches past any far clip.
  sea->mesh = buildSeaGrid(6000.0f, 2.0f, 48);
  sea->material = env.watermedium;
  sea->castShadows = false;
  env.reflection = scene.addComponent<PlanarReflection>(env.sea);
  env.dynamic = scene.createNode("dynamic");
  scene.addComponent<WaterEffects>(env.dynamic);
  return env;
}

}  // namespace sh
