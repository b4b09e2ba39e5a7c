#pragma once
// The NMEA OUT page of the settings panel, reached from the SHIP page's
// NMEA OUT button (its fourth row): NMEA Out on/off, the address and the port
// to send to (tap, type, Return), Broadcast on/off and Own Ship AIS on/off,
// with BACK to the SHIP page. Built only where UDP exists (not in the
// browser); the output itself (game/NmeaOut) sits on the same node.
#include <memory>
#include <optional>

#include "platform/core/Scene.h"
#include "platform/net/UdpSender.h"

namespace sh {

class Button;
class NmeaOut;
class NmeaSettings;
class PreferencesStore;
class ShipMMG;
struct SettingsPanelRig;
class HudOrientation;

struct NmeaPage {
  Node* page = nullptr;    // "nmeamenu"
  Button* open = nullptr;  // "nmeaout" on the SHIP page
  Button* out = nullptr;   // "changenmeaout"
  Button *address = nullptr, *port = nullptr, *broadcast = nullptr, *ownship = nullptr;
  Button* back = nullptr;
  NmeaSettings* settings = nullptr;
  NmeaOut* output = nullptr;
  std::unique_ptr<UdpSender> sender;
};

// Builds the page (hidden) beside the SHIP page and the output for `ship`.
// Where UDP is not available nothing is built and the result is empty. Its
// rows take their places from the settings card's layout (scene/hud/SettingsGrid).
NmeaPage buildNmeaPage(Scene& scene, Node* card, Node* shipmenu, ShipMMG* ship,
                       PreferencesStore* prefs, std::optional<UdpEndpoint> commandLine,
                       HudOrientation& layout);

}  // namespace sh
