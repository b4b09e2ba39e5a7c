#include "world/TugTypes.h"

namespace sh {
namespace {

// Our reasoning, from published particulars of harbour tugs and from how
// pilots describe working them:
// - An azimuth-stern-drive (ASD) harbour tug of about 30 m is built for 50 to
//   80 t of bollard pull; 60 t is a common figure for ports that take large
//   container ships. Its engines run up and its drives slew to a new thrust
//   in some seconds; with the tug taking up the slack or leaning on the hull
//   first, a pilot counts on about 10 s before an order is felt as a steady
//   force. Moving between stations alongside a ship at rest or at a knot or
//   two it makes about 5 kn relative to her (2.5 m/s), more in open water but
//   not close to the hull.
// - A conventional twin-screw tug of the older kind, about 26 m and 30 t, is
//   slower to answer (it must turn its whole hull to change the direction of
//   its pull), about 20 s, and manoeuvres around a ship at about 3 kn.
constexpr TugType kTypes[] = {
    {"asd", "ASD tug", 60.0f, 10.0f, 2.5f, 30.0f, 11.0f, 40.0f},
    {"twin-screw", "Twin-screw tug", 30.0f, 20.0f, 1.5f, 26.0f, 8.5f, 40.0f},
};

}  // namespace

std::span<const TugType> tugTypes() {
  return kTypes;
}

const TugType* findTugType(std::string_view key) {
  for (const TugType& t : kTypes)
    if (t.key == key) return &t;
  return nullptr;
}

}  // namespace sh
