#pragma once
// The NMEA OUT settings and their page: whether the bridge interfaces send,
// to which IPv4 address and UDP port, whether broadcast is allowed, and
// whether the own ship's AIS goes out too. They are kept in the preferences
// store (keys "nmea.out", "nmea.address", "nmea.port", "nmea.broadcast",
// "nmea.ownship"), not in settings.dat, whose format is fixed.
//
// The address and the port are typed: a tap on the address (or port) button
// starts editing it, digits and points (the keypad's too) and Backspace edit,
// Return or a second tap keeps a valid entry; an invalid entry, a tap on
// another button or leaving the page gives the old value back.
// The game's --nmea HOST:PORT turns the output on to that address for the run
// without touching what is kept; a button the player presses writes only its
// own key.
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/net/UdpEndpoint.h"

namespace sh {

class NmeaOut;
class PreferencesStore;
class Text;
class UdpSender;

struct NmeaConfig {
  bool on = false;
  UdpEndpoint to;
  bool broadcast = false;
  bool ownShip = false;
};

NmeaConfig loadNmeaConfig(const PreferencesStore& prefs);

class NmeaSettings : public Component {
 public:
  PreferencesStore* prefs = nullptr;  // absent: nothing is kept
  NmeaOut* output = nullptr;
  UdpSender* sender = nullptr;
  Node* page = nullptr;  // typing stops when it is hidden
  Text *outtext = nullptr, *addresstext = nullptr, *porttext = nullptr, *broadcasttext = nullptr,
       *ownshiptext = nullptr;
  std::optional<UdpEndpoint> commandLine;  // --nmea

  void start() override;
  void update() override;

  // The page's buttons.
  void changenmeaout();
  void editaddress();
  void editport();
  void changebroadcast();
  void changeownship();

  enum class Field { None, Address, Port };
  Field editing() const { return editing_; }
  const NmeaConfig& config() const { return config_; }
  // Opens or closes the sender to match the settings (also after a send error
  // closed it, when the player turns the output off and on).
  void apply();
  // Every label from the settings and the entry being typed.
  void show();

 private:
  void stopEditing(bool keep);
  void store(const char* key, int value);
  NmeaConfig config_;
  Field editing_ = Field::None;
  std::string entry_;
};

}  // namespace sh
