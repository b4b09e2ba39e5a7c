#include "game/ShipHandlingTips.h"

namespace sh {
namespace {

constexpr TipText kTips[] = {
    {"Turning circles",
     "A loaded ship at full ahead with hard rudder turns in a circle of about three to four ship "
     "lengths. Slow down and the circle barely shrinks: the turn is set by the hull, not the "
     "speed."},
    {"Turning circles",
     "Advance is how far the ship runs on before she has turned ninety degrees. Give the rudder "
     "early: she keeps going straight for the better part of three ship lengths."},
    {"Turning circles",
     "The pivot point sits about a third of the length from the bow when going ahead. The stern "
     "swings out wide: watch it, not the bow, when you turn close to a quay."},
    {"Turning circles",
     "A kick ahead on the engine with the rudder hard over turns a stopped ship almost on the "
     "spot. Short, firm bursts; take the power off before she gathers way."},
    {"Stopping distances",
     "A crash stop from full ahead takes a big ship eight to twelve ship lengths. Plan your "
     "speed for the berth long before the berth."},
    {"Stopping distances",
     "Going astern on a single right-handed screw walks the stern to port. Expect the bow to "
     "swing to starboard as she stops, and allow room for it."},
    {"Stopping distances",
     "The rudder needs water flowing past it. With the engine stopped and little way on, the "
     "helm goes dead: keep some revolutions on until the last moment."},
    {"Stopping distances",
     "A heavy bulker carries her way for a long time. Loaded, she may need twice the distance of "
     "the same ship in ballast to come to a stop."},
    {"Stopping distances",
     "Reduce speed in steps. Each step down the telegraph takes a minute or more to show in the "
     "speed: watch the trend, not the number."},
    {"Current",
     "The current carries the ship and everything around her alike. Look at speed and course "
     "over ground, not through the water, when you judge the approach."},
    {"Current",
     "Berth against the current whenever you can: stemming the tide gives steerage at low speed "
     "over the ground and a built-in brake."},
    {"Current",
     "A cross current sets you sideways. Crab into it: hold a heading a few degrees up-stream so "
     "that the course over ground runs where you want to go."},
    {"Current",
     "Currents are strongest in narrows and off the ends of breakwaters, and weakest in the "
     "basin. Expect a sudden set as the bow enters or leaves the stream."},
    {"Current",
     "Flood and ebb turn around the clock. The same approach that was easy at slack water can be "
     "a fight an hour later."},
    {"The bow thruster",
     "A bow thruster works best with the ship nearly stopped. Above three or four knots the water "
     "rushing past sweeps its jet away and it loses most of its push."},
    {"The bow thruster",
     "Thruster to one side and rudder with a kick ahead to the other moves the whole ship "
     "sideways. It takes practice: start with small orders."},
    {"The bow thruster",
     "The thruster only pushes the bow. To move the stern the same way, use the rudder and a "
     "short kick ahead, or a tug."},
    {"The bow thruster",
     "Give the thruster time: the bow needs several seconds to start swinging and as long to "
     "stop. Take it off before she reaches the heading you want."},
    {"Twin screws",
     "On a twin-screw ship, one engine ahead and one astern turns her on the spot without "
     "gaining way. Add rudder on the side of the ahead screw."},
    {"Twin screws",
     "Twin screws turning outward give the best control. Trim the two levers, not just the "
     "rudder, when you hold a line at slow speed."},
    {"Rudder",
     "The rudder turns the stern, not the bow. The ship first slides a little away from the "
     "turn before she answers: allow for it near obstacles."},
    {"Rudder",
     "Meet her: put opposite rudder on before she reaches the new heading. A swing that is "
     "allowed to run is hard to stop."},
    {"Rudder",
     "Small rudder angles early beat hard over late. Every large order loses speed and leaves "
     "you with less control when you need it."},
    {"Speed",
     "In shallow water a ship squats and her turning circle grows. Slow down as the depth under "
     "the keel gets less."},
    {"Speed",
     "Ships passing close at speed pull at each other. Keep your distance and your speed down "
     "when you overtake or meet in a channel."},
    {"Speed",
     "Wash from a fast ship damages moored vessels and quays. Slow down past the port's berths "
     "even when the channel is clear."},
    {"Berthing",
     "Approach a berth at a shallow angle, ten to twenty degrees, and take the last ship length "
     "at walking pace or less."},
    {"Berthing",
     "Fenders are made for a gentle touch. Come alongside at a few centimetres a second: a "
     "knot sideways is a hard landing."},
    {"Berthing",
     "Stop the ship in line with the berth first, then move her sideways. Trying to do both at "
     "once usually ends in a swing."},
    {"Locks",
     "Enter a lock slowly and straight. The water pushed ahead of the ship in the chamber acts "
     "as a cushion, then as a brake: expect her to slow suddenly."},
    {"Locks",
     "Wait for the green light before you enter, and stop well clear of the far gate. Gates are "
     "not made to stop a ship."},
    {"Locks",
     "Line the ship up with the lock long before the entrance. Small corrections are easy far "
     "out and nearly impossible between the walls."},
    {"Watchkeeping",
     "Keep a look out all round, not just ahead. Other ships follow their own routes and may "
     "not give way as you expect."},
    {"Watchkeeping",
     "Use the predicted path: it shows where the ship will be in the next quarter minute if "
     "nothing changes."},
    {"Watchkeeping",
     "Slow down the game when things get tight. Half speed gives you twice the time to think "
     "through each order."},
    {"Contacts",
     "Every contact costs damage that grows with the square of the speed. Touch a quay at twice "
     "the speed and the bill is four times as high."},
};

}  // namespace

std::span<const TipText> shipHandlingTips() {
  return kTips;
}

}  // namespace sh
