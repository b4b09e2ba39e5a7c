// Sea trials of the player ship types: turning circles, zig-zags and crash
// stops run headless on the game's own ship controller (see
// app/trials/TrialsTool.h for the options).
#include <iostream>
#include <string>
#include <vector>

#include "app/trials/TrialsTool.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return sh::trials::runTrialsTool(args, std::cout, std::cerr);
}
