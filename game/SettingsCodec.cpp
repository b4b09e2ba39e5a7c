#include "game/SettingsCodec.h"

#include <array>

#include "platform/data/MsNrbf.h"

namespace sh {
namespace {

using Field = int32_t savesettings::*;
struct Member {
  std::string_view name;
  Field field;
};
constexpr std::array<Member, 6> kMembers{{{"quality", &savesettings::quality},
                                          {"pathpred", &savesettings::pathpred},
                                          {"history", &savesettings::history},
                                          {"sound", &savesettings::sound},
                                          {"npc", &savesettings::npc},
                                          {"sky", &savesettings::sky}}};

}  // namespace

std::vector<uint8_t> encodeSettings(const savesettings& s) {
  nrbf::IntClass c;
  c.library = kSettingsLibrary;
  c.name = "savesettings";
  for (const Member& m : kMembers) c.members.push_back({std::string(m.name), s.*m.field});
  return nrbf::encode(c);
}

std::optional<savesettings> decodeSettings(std::span<const uint8_t> bytes) {
  const std::optional<nrbf::IntClass> c = nrbf::decode(bytes);
  if (!c || c->name != "savesettings" || c->members.size() != kMembers.size()) return std::nullopt;
  savesettings s;
  std::array<bool, kMembers.size()> seen{};
  for (const nrbf::IntMember& got : c->members) {
    size_t i = 0;
    while (i < kMembers.size() && kMembers[i].name != got.name) ++i;
    if (i == kMembers.size() || seen[i]) return std::nullopt;
    seen[i] = true;
    s.*kMembers[i].field = got.value;
  }
  return s;
}

}  // namespace sh
