// Wind on the topsides against hand figures of Isherwood's regression for a
// head, a beam and a quartering wind; the NPD gust series' mean and variance
// over a long seeded run; the external-force hook against the model's own
// surge force.
#include <gtest/gtest.h>

#include <cmath>

#include "MmgRecords.h"
#include "model/ExternalForce.h"
#include "model/GustSpectrum.h"
#include "model/Mmg.h"
#include "model/Wind.h"

namespace sh {
namespace {

using namespace mmg;

constexpr float kDeg = 3.14159265f / 180.0f;

// L 100, B 20, A_T 300, A_L 1000, A_SS 300, S 150, C 50, M 1: so the terms
// are 2A_L/L² = 0.2, 2A_T/B² = 1.5, L/B = 5, S/L = 1.5, C/L = 0.5, M = 1 and
// A_SS/A_L = 0.3. At 20 m/s, q = ½·1.225·20² = 245 Pa.
const Windage kShip{100.0f, 20.0f, 300.0f, 1000.0f, 300.0f, 150.0f, 50.0f, 1.0f};

TEST(Wind, LoadsMatchHandFiguresOfTheRegression) {
  struct Case {
    const char* name;
    float γDeg;
    float X, Y, N;
  } cases[] = {
      // C_X = 2.152 − 5·0.2 + 0.243·1.5 − 0.164·5 = 0.6965: X = −0.6965·245·300.
      {"head", 0.0f, -51192.75f, 0.0f, 0.0f},
      // From starboard: C_X = 0.355 − 0.247·1.5 + 0.018 = 0.0025;
      // C_Y = 0.889 + 0.138·1.5 − 0.66·0.5 = 0.766, to port;
      // C_N = 0.2627 − 0.508·0.5 = 0.0087, the bow to port (leeward).
      {"beam", 90.0f, -183.75f, -187670.0f, -213150.0f},
      // From the port quarter, halfway between the 130° and 140° rows:
      // C_X = −0.4095 + 3.61·0.2 + 0.058·5 − 0.6145·1.5 − 0.030 = −0.34925,
      // pushed ahead; C_Y = 0.899 + (0.1785 − 0.2445)·1.5 − 0.61·0.5 + 0.41·0.3
      // = 0.618, to starboard; C_N = 0.00335 − 0.0455·1.5 + 0.01005·5 +
      // 0.10085·1.5 − 0.4415·0.5 = −0.084125: the stern goes to leeward, so
      // the bow turns to port, into the wind.
      {"quartering", -135.0f, 25669.875f, 151410.0f, -2061062.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WindLoad l = windLoad(kShip, 20.0f, c.γDeg * kDeg);
    EXPECT_NEAR(l.X, c.X, 1e-4f * 51192.75f);
    EXPECT_NEAR(l.Y, c.Y, 1e-4f * 187670.0f);
    EXPECT_NEAR(l.N, c.N, 1e-4f * 2061062.5f);
    // The mirror wind: the same surge, side force and moment reversed; the
    // load grows with the square of the speed.
    const WindLoad m = windLoad(kShip, 20.0f, -c.γDeg * kDeg);
    EXPECT_FLOAT_EQ(m.X, l.X);
    EXPECT_FLOAT_EQ(m.Y, -l.Y);
    EXPECT_FLOAT_EQ(m.N, -l.N);
    const WindLoad h = windLoad(kShip, 10.0f, c.γDeg * kDeg);
    EXPECT_NEAR(h.Y, l.Y / 4.0f, 1.0f);
  }
  // Scaling the topsides by k scales forces by k² and the moment by k³.
  const WindLoad a = windLoad(kShip, 20.0f, 60.0f * kDeg);
  const WindLoad b = windLoad(kShip.scaled(0.5f), 20.0f, 60.0f * kDeg);
  EXPECT_NEAR(b.Y, a.Y / 4.0f, 1e-3f * std::fabs(a.Y));
  EXPECT_NEAR(b.N, a.N / 8.0f, 1e-3f * std::fabs(a.N));
  // No topsides or no wind: no load.
  EXPECT_EQ(windLoad(Windage{}, 20.0f, 1.0f).Y, 0.0f);
  EXPECT_EQ(windLoad(kShip, 0.0f, 1.0f).X, 0.0f);
}

TEST(Wind, NpdVarianceIsTheSpectrumsIntegral) {
  // Hand figure at U₀ = 10 m/s: 320/172·Γ(3.1368)·Γ(1.4245)/Γ(3.5613) = 1.0553.
  EXPECT_NEAR(npdVariance(10.0), 1.0553, 1e-3);
  // The same by a Simpson sum in log f, for another speed.
  const double U0 = 15.0;
  const int n = 20000;
  const double a = std::log(1e-8), b = std::log(1e7), h = (b - a) / n;
  double sum = 0.0;
  for (int i = 0; i <= n; ++i) {
    const double f = std::exp(a + i * h);
    sum += (i == 0 || i == n ? 1.0 : (i % 2 ? 4.0 : 2.0)) * npdSpectrum(f, U0) * f;
  }
  EXPECT_NEAR(sum * h / 3.0, npdVariance(U0), 1e-3 * npdVariance(U0));
}

TEST(Wind, GustSeriesHasMeanZeroAndTheSpectrumsVariance) {
  const double U0 = 10.0;
  const GustSeries g(U0, 7);
  // The band from one cycle an hour to 1 Hz holds 0.927 (m/s)² of the
  // spectrum's 1.055 (a Simpson sum); the drawn frequencies come near it.
  EXPECT_NEAR(g.variance(), 0.927, 0.05);
  // 200 hours, sampled every second.
  double sum = 0.0, sum2 = 0.0;
  const int n = 200 * 3600;
  for (int i = 0; i < n; ++i) {
    const double x = g.at(i);
    sum += x;
    sum2 += x * x;
  }
  const double mean = sum / n, var = sum2 / n - mean * mean;
  EXPECT_NEAR(mean, 0.0, 0.01);
  EXPECT_NEAR(var, g.variance(), 0.02 * g.variance());
  // A seed draws the same series every time; another seed another one.
  const GustSeries same(U0, 7), other(U0, 8);
  EXPECT_EQ(same.at(1234.5), g.at(1234.5));
  EXPECT_NE(other.at(1234.5), g.at(1234.5));
  // Stronger wind, stronger gusts: the variance grows as U₀^2.75.
  EXPECT_NEAR(npdVariance(20.0) / npdVariance(10.0), std::pow(2.0, 2.75), 1e-9);
}

TEST(Wind, ExternalSurgeForceActsAsTheModelsOwn) {
  // The model subtracts slot X_T from its surge force: a force −F there and
  // F added from outside give the same rates.
  test::Guarded<slots::kPlayerInput> in = test::playerRecord(1.4f);
  in[slots::u] = 0.8f;
  in[slots::v] = 0.05f;
  in[slots::r] = 0.01f;
  in[slots::npm] = 60.0f;
  float inside[slots::kOutput], outside[slots::kOutput];
  in[slots::X_T] = -500.0f;
  evaluatePlayer(in.data(), inside);
  in[slots::X_T] = 0.0f;
  evaluatePlayer(in.data(), outside);
  addExternalPlayer(in.data(), ExternalForce{500.0f, 0.0f, 0.0f}, outside);
  for (int i = 0; i < slots::kOutput; ++i) EXPECT_NEAR(outside[i], inside[i], 1e-6f) << i;

  // A side force and a moment: the rates solve the sway and yaw equations
  // (m + m_y)·dv + x_G·m·dr = Y and x_G·m·dv + I·dr = N, I = I_zG + J_z + x_G²·m.
  Particulars p{};
  p.m = 30000.0f;
  p.m_x = 700.0f;
  p.m_y = 7000.0f;
  p.x_G = 0.35f;
  p.I_zG = 180000.0f;
  p.J_z = 9000.0f;
  const float I = p.I_zG + p.J_z + p.x_G * p.x_G * p.m;
  const ExternalRates e = externalRates(p, {200.0f, 300.0f, 900.0f});
  EXPECT_NEAR(e.du, 200.0f / 30700.0f, 1e-9f);
  EXPECT_NEAR((p.m + p.m_y) * e.dv + p.x_G * p.m * e.dr, 300.0f, 1e-3f);
  EXPECT_NEAR(p.x_G * p.m * e.dv + I * e.dr, 900.0f, 1e-3f);
  // Nothing from outside changes nothing.
  float again[slots::kOutput];
  evaluatePlayer(in.data(), again);
  const float before = again[slots::dv];
  addExternalPlayer(in.data(), ExternalForce{}, again);
  EXPECT_EQ(again[slots::dv], before);
}

}  // namespace
}  // namespace sh
