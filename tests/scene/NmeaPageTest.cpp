// The NMEA OUT page as a player uses it: reached from the SHIP page, each
// button flips its setting and keeps it in the preferences store, the address
// and the port are typed, and a bad entry gives the old value back.
#include <gtest/gtest.h>

#include "GameHudFixture.h"
#include "game/NmeaSettings.h"
#include "game/gamemanager.h"
#include "platform/input/Keys.h"
#include "platform/net/UdpSender.h"
#include "platform/services/PreferencesStore.h"

namespace sh {
namespace {

class NmeaOutPage : public test::GameHudFixture {
 protected:
  void type(const std::string& keys) {
    for (char c : keys) press(c == '\b' ? keys::kBackspace : c == '\n' ? keys::kReturn : c);
  }
  std::string text(const char* button) {
    Node* b = game.nmea.page->child(button);
    return b ? b->child(std::string(button) + "text")->getComponent<Text>()->text : "";
  }
  PreferencesStore& prefs() { return *game.services.prefs; }
};

TEST_F(NmeaOutPage, ButtonsFlipAndKeepTheirSettings) {
  click(game.settings.open);
  click(game.settings.ship);
  ASSERT_NE(game.nmea.open, nullptr);
  click(game.nmea.open);
  EXPECT_TRUE(game.nmea.page->activeInHierarchy());
  EXPECT_FALSE(game.gm->pages.shipmenu->activeSelf());
  EXPECT_EQ(text("changenmeaout"), "NMEA Out - OFF");
  EXPECT_EQ(text("editnmeaaddress"), "Address - 127.0.0.1");
  EXPECT_EQ(text("editnmeaport"), "Port - 10110");
  EXPECT_EQ(text("changenmeabroadcast"), "Broadcast - OFF");
  EXPECT_EQ(text("changenmeaownship"), "Own Ship AIS - OFF");
  EXPECT_FALSE(game.nmea.sender->isOpen());

  click(game.nmea.out);
  EXPECT_EQ(text("changenmeaout"), "NMEA Out - ON");
  EXPECT_TRUE(game.nmea.sender->isOpen());
  EXPECT_EQ(game.nmea.sender->to().text(), "127.0.0.1:10110");
  click(game.nmea.broadcast);
  click(game.nmea.ownship);
  EXPECT_EQ(text("changenmeabroadcast"), "Broadcast - ON");
  EXPECT_TRUE(game.nmea.sender->broadcast());
  EXPECT_EQ(prefs().getInt("nmea.out"), 1);
  EXPECT_EQ(prefs().getInt("nmea.broadcast"), 1);
  EXPECT_EQ(prefs().getInt("nmea.ownship"), 1);

  // Typing: Backspace clears, digits and points, Return keeps.
  click(game.nmea.address);
  EXPECT_EQ(text("editnmeaaddress"), "Address - 127.0.0.1_");
  type(std::string(9, '\b') + "192.168.1.255\n");
  EXPECT_EQ(text("editnmeaaddress"), "Address - 192.168.1.255");
  EXPECT_EQ(static_cast<std::uint32_t>(prefs().getInt("nmea.address")), 0xC0A801FFu);
  EXPECT_EQ(game.nmea.sender->to().text(), "192.168.1.255:10110");
  // A second tap keeps the entry too; an invalid one gives the old value back.
  click(game.nmea.port);
  type("\b\b\b\b\b2000");
  EXPECT_EQ(text("editnmeaport"), "Port - 2000_");
  click(game.nmea.port);
  EXPECT_EQ(text("editnmeaport"), "Port - 2000");
  EXPECT_EQ(prefs().getInt("nmea.port"), 2000);
  click(game.nmea.port);
  type("\b\b\b\b99999\n");  // past 65535
  EXPECT_EQ(text("editnmeaport"), "Port - 2000");
  click(game.nmea.address);
  type("\b\b\b\b300");
  click(game.nmea.out);  // another button: the entry is dropped
  EXPECT_EQ(text("editnmeaaddress"), "Address - 192.168.1.255");
  EXPECT_EQ(text("changenmeaout"), "NMEA Out - OFF");
  EXPECT_FALSE(game.nmea.sender->isOpen());
  EXPECT_EQ(prefs().getInt("nmea.out"), 0);

  click(game.nmea.back);
  EXPECT_FALSE(game.nmea.page->activeSelf());
  EXPECT_TRUE(game.gm->pages.shipmenu->activeInHierarchy());

  // What was kept comes back in the next run.
  const NmeaConfig c = loadNmeaConfig(prefs());
  EXPECT_FALSE(c.on);
  EXPECT_EQ(c.to.text(), "192.168.1.255:2000");
  EXPECT_TRUE(c.broadcast);
  EXPECT_TRUE(c.ownShip);
}

}  // namespace
}  // namespace sh
