#include "game/ReplayFile.h"

#include <cstring>

namespace sh {

namespace {

constexpr char kMagic[8] = {'S', 'H', 'R', 'E', 'P', 'L', 'A', 'Y'};
// Bounds a reader holds a file to, well above any real run (an hour at the
// fastest time scale is some 3000 hashes and 300 keyframes).
constexpr uint32_t kMaxString = 256;
constexpr uint32_t kMaxHashes = 1u << 22;
constexpr uint32_t kMaxKeyframes = 1u << 18;

struct Writer {
  std::vector<uint8_t>& out;
  void bytes(const void* p, size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    out.insert(out.end(), b, b + n);
  }
  template <class T>
  void le(T v) {
    uint8_t b[sizeof(T)];
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof(T));
    for (size_t i = 0; i < sizeof(T); ++i) b[i] = static_cast<uint8_t>(bits >> (8 * i));
    bytes(b, sizeof(T));
  }
  void str(const std::string& s) {
    const size_t n = s.size() < kMaxString ? s.size() : kMaxString;
    le(static_cast<uint16_t>(n));
    bytes(s.data(), n);
  }
};

struct Reader {
  std::span<const uint8_t> in;
  size_t at = 0;
  bool ok = true;
  size_t left() const { return in.size() - at; }
  bool take(void* p, size_t n) {
    if (!ok || n > left()) return ok = false;
    std::memcpy(p, in.data() + at, n);
    at += n;
    return true;
  }
  template <class T>
  T le() {
    uint8_t b[sizeof(T)] = {};
    if (!take(b, sizeof(T))) return T{};
    uint64_t bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<uint64_t>(b[i]) << (8 * i);
    T v;
    std::memcpy(&v, &bits, sizeof(T));
    return v;
  }
  std::string str() {
    const uint16_t n = le<uint16_t>();
    if (!ok || n > kMaxString || n > left()) {
      ok = false;
      return {};
    }
    std::string s(reinterpret_cast<const char*>(in.data() + at), n);
    at += n;
    return s;
  }
};

}  // namespace

uint64_t fnv1a(std::span<const uint8_t> bytes, uint64_t h) {
  for (uint8_t b : bytes) {
    h ^= b;
    h *= 1099511628211ull;
  }
  return h;
}

void appendOrder(std::vector<uint8_t>& stream, uint32_t& lastStep, uint32_t step, uint8_t channel,
                 float value) {
  uint32_t d = step - lastStep;
  lastStep = step;
  while (d >= 0x80) {
    stream.push_back(static_cast<uint8_t>(d | 0x80));
    d >>= 7;
  }
  stream.push_back(static_cast<uint8_t>(d));
  stream.push_back(channel);
  uint32_t bits = 0;
  std::memcpy(&bits, &value, 4);
  for (int i = 0; i < 4; ++i) stream.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

bool decodeOrders(std::span<const uint8_t> stream, std::vector<ReplayOrder>& out) {
  out.clear();
  size_t at = 0;
  uint64_t step = 0;
  while (at < stream.size()) {
    uint64_t d = 0;
    int shift = 0;
    for (;;) {
      if (at >= stream.size() || shift > 28) return false;
      const uint8_t b = stream[at++];
      d |= static_cast<uint64_t>(b & 0x7f) << shift;
      shift += 7;
      if (!(b & 0x80)) break;
    }
    step += d;
    if (step > UINT32_MAX || stream.size() - at < 5) return false;
    ReplayOrder o;
    o.step = static_cast<uint32_t>(step);
    o.channel = stream[at++];
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(stream[at++]) << (8 * i);
    std::memcpy(&o.value, &bits, 4);
    out.push_back(o);
  }
  return true;
}

std::vector<uint8_t> encodeReplay(const ReplayFile& f) {
  std::vector<uint8_t> out;
  size_t frames = 0;
  for (const ReplayKeyframe& k : f.keyframes) frames += k.state.size() + 8;
  out.reserve(128 + f.hashes.size() * 20 + frames + f.orders.size());
  Writer w{out};
  w.bytes(kMagic, sizeof kMagic);
  w.le<uint32_t>(kReplayVersion);
  w.str(f.build);
  w.str(f.scenario.ship);
  w.str(f.scenario.location);
  w.str(f.scenario.exercise);
  w.le<float>(f.scenario.tide);
  w.le<float>(f.scenario.seaState);
  w.le<uint8_t>(f.scenario.traffic ? 1 : 0);
  w.le<uint32_t>(f.scenario.seed);
  w.le<int64_t>(f.recordedAt);
  w.le<uint32_t>(f.steps);
  w.le<double>(f.duration);
  w.le<uint8_t>(static_cast<uint8_t>(f.end));
  w.le<uint32_t>(static_cast<uint32_t>(f.hashes.size()));
  for (const ReplayHash& h : f.hashes) {
    w.le<uint32_t>(h.step);
    w.le<double>(h.time);
    w.le<uint64_t>(h.hash);
  }
  w.le<uint32_t>(static_cast<uint32_t>(f.keyframes.size()));
  for (const ReplayKeyframe& k : f.keyframes) {
    w.le<uint32_t>(k.step);
    w.le<uint32_t>(static_cast<uint32_t>(k.state.size()));
    w.bytes(k.state.data(), k.state.size());
  }
  w.le<uint32_t>(static_cast<uint32_t>(f.orders.size()));
  w.bytes(f.orders.data(), f.orders.size());
  w.le<uint64_t>(fnv1a(out));
  return out;
}

ReplayRead decodeReplay(std::span<const uint8_t> bytes) {
  ReplayRead r;
  Reader in{bytes};
  char magic[8] = {};
  if (!in.take(magic, 8) || std::memcmp(magic, kMagic, 8) != 0) {
    r.error = "not a replay file";
    return r;
  }
  const uint32_t version = in.le<uint32_t>();
  if (!in.ok) {
    r.error = "the replay file is cut short";
    return r;
  }
  if (version != kReplayVersion) {
    r.error = "made by another version of the game (format " + std::to_string(version) +
              "; this one reads " + std::to_string(kReplayVersion) + ")";
    return r;
  }
  if (bytes.size() < 20) {
    r.error = "the replay file is cut short";
    return r;
  }
  uint64_t stored = 0;
  for (int i = 0; i < 8; ++i)
    stored |= static_cast<uint64_t>(bytes[bytes.size() - 8 + i]) << (8 * i);
  if (fnv1a(bytes.first(bytes.size() - 8)) != stored) {
    r.error = "the replay file is damaged";
    return r;
  }
  in.in = bytes.first(bytes.size() - 8);
  ReplayFile& f = r.file;
  f.version = version;
  f.build = in.str();
  f.scenario.ship = in.str();
  f.scenario.location = in.str();
  f.scenario.exercise = in.str();
  f.scenario.tide = in.le<float>();
  f.scenario.seaState = in.le<float>();
  const uint8_t traffic = in.le<uint8_t>();
  f.scenario.traffic = traffic != 0;
  f.scenario.seed = in.le<uint32_t>();
  f.recordedAt = in.le<int64_t>();
  f.steps = in.le<uint32_t>();
  f.duration = in.le<double>();
  const uint8_t end = in.le<uint8_t>();
  if (traffic > 1 || end > static_cast<uint8_t>(ReplayEnd::Finished)) in.ok = false;
  f.end = static_cast<ReplayEnd>(end);
  const uint32_t nh = in.le<uint32_t>();
  if (!in.ok || nh > kMaxHashes || nh > in.left() / 20) in.ok = false;
  if (in.ok) f.hashes.resize(nh);
  for (uint32_t i = 0; in.ok && i < nh; ++i) {
    f.hashes[i].step = in.le<uint32_t>();
    f.hashes[i].time = in.le<double>();
    f.hashes[i].hash = in.le<uint64_t>();
  }
  const uint32_t nk = in.ok ? in.le<uint32_t>() : 0;
  if (!in.ok || nk > kMaxKeyframes || nk > in.left() / 8) in.ok = false;
  for (uint32_t i = 0; in.ok && i < nk; ++i) {
    ReplayKeyframe k;
    k.step = in.le<uint32_t>();
    const uint32_t n = in.le<uint32_t>();
    if (!in.ok || n > in.left()) {
      in.ok = false;
      break;
    }
    k.state.assign(in.in.begin() + static_cast<long>(in.at),
                   in.in.begin() + static_cast<long>(in.at + n));
    in.at += n;
    f.keyframes.push_back(std::move(k));
  }
  const uint32_t no = in.ok ? in.le<uint32_t>() : 0;
  if (!in.ok || no != in.left()) in.ok = false;
  if (in.ok) f.orders.assign(in.in.begin() + static_cast<long>(in.at), in.in.end());
  std::vector<ReplayOrder> scratch;
  bool sorted = true;
  for (size_t i = 1; i < f.hashes.size(); ++i) sorted &= f.hashes[i].step > f.hashes[i - 1].step;
  for (size_t i = 1; i < f.keyframes.size(); ++i)
    sorted &= f.keyframes[i].step > f.keyframes[i - 1].step;
  if (!in.ok || !sorted || f.keyframes.empty() || f.keyframes[0].step != 0 ||
      !decodeOrders(f.orders, scratch)) {
    r.error = "the replay file is damaged";
    r.file = ReplayFile();
    return r;
  }
  r.ok = true;
  return r;
}

}  // namespace sh
