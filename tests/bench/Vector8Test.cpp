#include <gtest/gtest.h>

#include <stdexcept>

#include "bench/Vector8.h"

namespace sh {
namespace {

TEST(Vector8, SharesTheArrayItWasGiven) {
  std::shared_ptr<float[]> a(new float[8]());
  Vector8 v(a, 8);
  v[3] = 2.5f;
  EXPECT_EQ(a[3], 2.5f);
  a[7] = -1.0f;
  EXPECT_EQ(v[7], -1.0f);
  EXPECT_EQ(v.Values().data(), a.get());
  EXPECT_EQ(v.Values().size(), 8u);
  // A copy of the handle is the same array, not a copy of it.
  const Vector8 w = v;
  w[0] = 9.0f;
  EXPECT_EQ(v[0], 9.0f);
}

TEST(Vector8, IndexOutsideTheArrayIsAnError) {
  std::shared_ptr<float[]> a(new float[8]());
  Vector8 v(a, 8);
  EXPECT_NO_THROW(v[0]);
  EXPECT_NO_THROW(v[7]);
  EXPECT_THROW(v[8], std::out_of_range);
  EXPECT_THROW(v[static_cast<std::size_t>(-1)], std::out_of_range);
  EXPECT_THROW(Vector8()[0], std::out_of_range);
}

}  // namespace
}  // namespace sh
