// A long headless session of the whole game with a scripted random player
// and 100 extra non-player ships, checked every step (see app/soak/Soak.h).
// Exit status 0 when sound, 1 on any fault.
#include <iostream>

#include "app/soak/Soak.h"
#include "platform/core/CommandLine.h"

using namespace sh;

int main(int argc, char** argv) {
  SoakOptions o;
  CLI::App app(
      "A long headless session of the game: a random player, 100 extra ships, every ship "
      "checked every step, memory and scene counts watched.",
      "shiphandler-soak");
  app.add_option("--hours", o.hours, "simulated hours to run, from 0.0001 to 1000 (default 0.05)")
      ->check(numberIn(0.0001, 1000.0));
  app.add_option("--seed", o.seed, "random player's seed (default 1)");
  app.add_option("--ships", o.extraShips, "extra non-player ships, from 0 to 500 (default 100)")
      ->check(CLI::Range(0, 500));
  const int status = parseCommandLine(app, argc, argv);
  if (status >= 0) return status;
  const SoakReport r = runSoak(o, std::cerr);
  printSoakReport(std::cout, r);
  return r.ok() ? 0 : 1;
}
