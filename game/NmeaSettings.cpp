#include "game/NmeaSettings.h"

#include "game/NmeaOut.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/Keys.h"
#include "platform/net/UdpSender.h"
#include "platform/services/PreferencesStore.h"
#include "platform/ui/Widget.h"

namespace sh {
namespace {

const char* onOff(bool b) {
  return b ? "ON" : "OFF";
}

void setText(Text* t, const std::string& s) {
  if (t) t->text = s;
}

}  // namespace

NmeaConfig loadNmeaConfig(const PreferencesStore& p) {
  NmeaConfig c;
  c.on = p.getInt("nmea.out", 0) != 0;
  // The address is kept as the 32 bits of an int.
  if (p.hasKey("nmea.address")) c.to.address = static_cast<std::uint32_t>(p.getInt("nmea.address"));
  const int port = p.getInt("nmea.port", c.to.port);
  if (port >= 1 && port <= 65535) c.to.port = static_cast<std::uint16_t>(port);
  c.broadcast = p.getInt("nmea.broadcast", 0) != 0;
  c.ownShip = p.getInt("nmea.ownship", 0) != 0;
  return c;
}

void NmeaSettings::start() {
  if (prefs) config_ = loadNmeaConfig(*prefs);
  if (commandLine) {
    config_.on = true;
    config_.to = *commandLine;
  }
  apply();
  show();
}

void NmeaSettings::store(const char* key, int value) {
  if (prefs) prefs->setInt(key, value);
}

void NmeaSettings::apply() {
  if (output) output->ownShipAis = config_.ownShip;
  if (!sender) return;
  if (!config_.on) {
    sender->close();
    return;
  }
  if (sender->isOpen() && sender->to() == config_.to && sender->broadcast() == config_.broadcast)
    return;
  if (!sender->open(config_.to, config_.broadcast))
    logLine("NMEA out: cannot open a socket for " + config_.to.text() + ": " + sender->error());
  if (output) output->out = sender;
}

void NmeaSettings::show() {
  setText(outtext, std::string("NMEA Out - ") + onOff(config_.on));
  const bool a = editing_ == Field::Address, p = editing_ == Field::Port;
  setText(addresstext, "Address - " + (a ? entry_ + "_" : ipv4Text(config_.to.address)));
  setText(porttext, "Port - " + (p ? entry_ + "_" : std::to_string(config_.to.port)));
  setText(broadcasttext, std::string("Broadcast - ") + onOff(config_.broadcast));
  setText(ownshiptext, std::string("Own Ship AIS - ") + onOff(config_.ownShip));
}

void NmeaSettings::stopEditing(bool keep) {
  if (keep && editing_ == Field::Address) {
    if (const auto a = parseIpv4(entry_)) {
      config_.to.address = *a;
      store("nmea.address", static_cast<int>(*a));
    }
  } else if (keep && editing_ == Field::Port) {
    if (const auto p = parsePort(entry_)) {
      config_.to.port = *p;
      store("nmea.port", *p);
    }
  }
  editing_ = Field::None;
  entry_.clear();
  apply();
  show();
}

void NmeaSettings::changenmeaout() {
  stopEditing(false);
  config_.on = !config_.on;
  store("nmea.out", config_.on);
  apply();
  show();
}

void NmeaSettings::editaddress() {
  if (editing_ == Field::Address) return stopEditing(true);
  stopEditing(false);
  editing_ = Field::Address;
  entry_ = ipv4Text(config_.to.address);
  show();
}

void NmeaSettings::editport() {
  if (editing_ == Field::Port) return stopEditing(true);
  stopEditing(false);
  editing_ = Field::Port;
  entry_ = std::to_string(config_.to.port);
  show();
}

void NmeaSettings::changebroadcast() {
  stopEditing(false);
  config_.broadcast = !config_.broadcast;
  store("nmea.broadcast", config_.broadcast);
  apply();
  show();
}

void NmeaSettings::changeownship() {
  stopEditing(false);
  config_.ownShip = !config_.ownShip;
  store("nmea.ownship", config_.ownShip);
  apply();
  show();
}

void NmeaSettings::update() {
  if (editing_ == Field::None) return;
  if (page && !page->activeInHierarchy()) return stopEditing(false);
  const Input& in = scene().input();
  const size_t limit = editing_ == Field::Address ? 15 : 5;
  const std::string before = entry_;
  for (int d = 0; d <= 9; ++d)
    if ((in.formKeyDown('0' + d) || in.formKeyDown(keys::keypadDigit(d))) && entry_.size() < limit)
      entry_ += static_cast<char>('0' + d);
  if (editing_ == Field::Address && (in.formKeyDown('.') || in.formKeyDown(keys::kKeypadPeriod)) &&
      entry_.size() < limit)
    entry_ += '.';
  if (in.formKeyDown(keys::kBackspace) && !entry_.empty()) entry_.pop_back();
  if (in.formKeyDown(keys::kReturn) || in.formKeyDown(keys::kKeypadEnter)) return stopEditing(true);
  if (entry_ != before) show();
}

}  // namespace sh
