#pragma once
// The eight-float state vector of the ShipMMGvopy bench controller: a handle
// on a float array that it shares rather than copies. The array reference is
// fixed at construction; its elements can be written through the handle or
// through any other holder of the array.
#include <cstddef>
#include <memory>
#include <span>

namespace sh {

class Vector8 {
 public:
  Vector8() = default;  // no array: every index is out of range
  // Keeps `values` (of `length` floats) without copying it.
  Vector8(std::shared_ptr<float[]> values, std::size_t length);

  // The array; its elements are writable, the array itself is not replaceable.
  std::span<float> Values() const { return {values_.get(), length_}; }
  std::size_t Length() const { return length_; }

  // Element i of Values; throws std::out_of_range outside the array.
  float& operator[](std::size_t i) const;

 private:
  std::shared_ptr<float[]> values_;
  std::size_t length_ = 0;
};

}  // namespace sh
