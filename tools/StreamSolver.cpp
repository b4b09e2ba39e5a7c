#include "tools/StreamSolver.h"

#include <algorithm>
#include <cmath>

namespace sh::tools {

namespace {

constexpr float kLand = 0.0f;  // no flow through land: its faces carry nothing

// Conductance of one cell: land if any of 3×3 samples is land (so thin walls
// stay closed), else the basin and fairway factors at its centre.
float conductance(const Chart& chart, Vec2 c, float h, bool& land) {
  land = false;
  for (int a = -1; a <= 1 && !land; ++a)
    for (int b = -1; b <= 1 && !land; ++b)
      if (chart.isLand(c + Vec2(a, b) * (h / 3.0f))) land = true;
  if (land) return kLand;
  float k = 1.0f;
  for (const Chart::Basin& b : chart.basins)
    if (b.area.contains(c)) k = std::min(k, b.stream);
  for (const Chart::Fairway& f : chart.fairways)
    for (size_t i = 0; i + 1 < f.line.size(); ++i) {
      const Vec2 a = f.line[i], d = f.line[i + 1] - a;
      const float t = std::clamp(glm::dot(c - a, d) / std::max(glm::dot(d, d), 1e-6f), 0.0f, 1.0f);
      const float off = glm::length(c - (a + t * d)) / (0.5f * f.width);
      // A smooth channel profile: full depth on the line, open-water depth at its edge.
      if (off < 1.0f) k = std::max(k, 1.0f + (f.stream - 1.0f) * (1.0f - off * off));
    }
  return k;
}

struct Level {
  int n;
  float half, h;
  std::vector<float> k;
  std::vector<double> phi;  // double: potentials reach ±1300 and change by far less
  std::vector<unsigned char> land;
  Vec2 centre(int i, int j) const { return Vec2(-half + (i + 0.5f) * h, -half + (j + 0.5f) * h); }
  double face(int a, int b) const {
    const double ka = k[a], kb = k[b];
    return ka + kb > 0.0 ? 2.0 * ka * kb / (ka + kb) : 0.0;
  }
};

Level makeLevel(const Chart& chart, float half, int n, Vec2 ebb) {
  Level l{n, half, 2.0f * half / n, {}, {}, {}};
  l.k.resize(static_cast<size_t>(n) * n);
  l.phi.resize(l.k.size());
  l.land.resize(l.k.size());
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const size_t c = static_cast<size_t>(j) * n + i;
      bool land = false;
      l.k[c] = conductance(chart, l.centre(i, j), l.h, land);
      l.land[c] = land;
      l.phi[c] = -glm::dot(l.centre(i, j), ebb);  // the free stream; the edges keep it
    }
  return l;
}

// Red-black over-relaxation of the interior until the largest change per
// sweep is below tol (in potential units of one cell's free-stream drop).
int relax(Level& l, int maxSweeps, double omega) {
  const int n = l.n;
  const double tol = 1e-6 * l.h;
  int sweep = 0;
  for (; sweep < maxSweeps; ++sweep) {
    double change = 0.0;
    for (int colour = 0; colour < 2; ++colour)
      for (int j = 1; j < n - 1; ++j)
        for (int i = 1 + (j + colour) % 2; i < n - 1; i += 2) {
          const int c = j * n + i;
          if (l.land[c]) continue;  // land keeps its value; no face reaches it
          const double ke = l.face(c, c + 1), kw = l.face(c, c - 1);
          const double kn = l.face(c, c + n), ks = l.face(c, c - n);
          if (ke + kw + kn + ks <= 0.0) continue;  // water walled in on all sides
          const double target =
              (ke * l.phi[c + 1] + kw * l.phi[c - 1] + kn * l.phi[c + n] + ks * l.phi[c - n]) /
              (ke + kw + kn + ks);
          const double d = omega * (target - l.phi[c]);
          l.phi[c] += d;
          change = std::max(change, std::fabs(d));
        }
    if (change < tol) break;
  }
  return sweep;
}

// A finer level starts from the coarser solution (each coarse cell feeds its
// 2×2 children), keeping its own edge values.
void prolong(const Level& coarse, Level& fine) {
  for (int j = 1; j < fine.n - 1; ++j)
    for (int i = 1; i < fine.n - 1; ++i)
      fine.phi[static_cast<size_t>(j) * fine.n + i] =
          coarse.phi[static_cast<size_t>(j / 2) * coarse.n + i / 2];
}

}  // namespace

Vec2 StreamField::at(Vec2 p) const {
  const float h = cell();
  const float fx = std::clamp((p.x + half) / h - 0.5f, 0.0f, n - 1.0f);
  const float fz = std::clamp((p.y + half) / h - 0.5f, 0.0f, n - 1.0f);
  const int i = std::min(static_cast<int>(fx), n - 2), j = std::min(static_cast<int>(fz), n - 2);
  const float tx = fx - i, tz = fz - j;
  auto v = [&](int a, int b) { return velocity[static_cast<size_t>(b) * n + a]; };
  return glm::mix(glm::mix(v(i, j), v(i + 1, j), tx), glm::mix(v(i, j + 1), v(i + 1, j + 1), tx),
                  tz);
}

bool StreamField::landAt(Vec2 p) const {
  const float h = cell();
  const int i = std::clamp(static_cast<int>((p.x + half) / h), 0, n - 1);
  const int j = std::clamp(static_cast<int>((p.y + half) / h), 0, n - 1);
  return land[static_cast<size_t>(j) * n + i] != 0;
}

StreamField solveStream(const Chart& chart, float half, int n) {
  const float a = chart.ebbDirection * kDeg2Rad;
  const Vec2 ebb(std::sin(a), std::cos(a));
  Level coarse = makeLevel(chart, half, n / 4, ebb);
  relax(coarse, 20000, 1.9);
  Level mid = makeLevel(chart, half, n / 2, ebb);
  prolong(coarse, mid);
  relax(mid, 20000, 1.95);
  Level fine = makeLevel(chart, half, n, ebb);
  prolong(mid, fine);

  StreamField f;
  f.half = half;
  f.n = n;
  f.iterations = relax(fine, 20000, 1.97);
  f.land = fine.land;
  f.velocity.assign(fine.k.size(), Vec2(0.0f));
  const float h = fine.h;
  for (int j = 1; j < n - 1; ++j)
    for (int i = 1; i < n - 1; ++i) {
      const int c = j * n + i;
      if (fine.land[c]) continue;
      // q = -k ∇φ, from the four face fluxes.
      const double qe = -fine.face(c, c + 1) * (fine.phi[c + 1] - fine.phi[c]) / h;
      const double qw = -fine.face(c, c - 1) * (fine.phi[c] - fine.phi[c - 1]) / h;
      const double qn = -fine.face(c, c + n) * (fine.phi[c + n] - fine.phi[c]) / h;
      const double qs = -fine.face(c, c - n) * (fine.phi[c] - fine.phi[c - n]) / h;
      Vec2 q(static_cast<float>(0.5 * (qe + qw)), static_cast<float>(0.5 * (qn + qs)));
      // Eddies: a Lamb-Oseen vortex peaking at `spin` at its radius, faded
      // out beyond two radii and damped like the stream in sheltered water;
      // clockwise is (dz, -dx).
      const Vec2 p = fine.centre(i, j);
      const float shelter = std::min(fine.k[c], 1.0f);
      for (const Chart::Eddy& e : chart.eddies) {
        const Vec2 d = p - e.centre;
        const float r = glm::length(d);
        if (r < 1e-3f) continue;
        const float x = r / e.radius;
        const float vt = shelter * e.spin * 1.397f / x * (1.0f - std::exp(-1.256f * x * x)) *
                         std::exp(-x * x / 4.0f);
        q += vt * Vec2(d.y, -d.x) / r;
      }
      f.velocity[c] = q;
    }
  // Edge cells copy their inner neighbours.
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      if (i > 0 && i < n - 1 && j > 0 && j < n - 1) continue;
      const int ii = std::clamp(i, 1, n - 2), jj = std::clamp(j, 1, n - 2);
      f.velocity[static_cast<size_t>(j) * n + i] = f.velocity[static_cast<size_t>(jj) * n + ii];
    }
  return f;
}

}  // namespace sh::tools
