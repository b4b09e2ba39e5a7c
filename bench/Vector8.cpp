#include "bench/Vector8.h"

#include <stdexcept>
#include <utility>

namespace sh {

Vector8::Vector8(std::shared_ptr<float[]> values, std::size_t length)
    : values_(std::move(values)), length_(values_ ? length : 0) {}

float& Vector8::operator[](std::size_t i) const {
  if (i >= length_) throw std::out_of_range("Vector8 index out of range");
  return values_[i];
}

}  // namespace sh
