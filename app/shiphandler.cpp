// The game. Until the window lands this runs the bench scene headless.
#include <cstdio>

int main() {
  std::puts("shiphandler: starting");
  return 0;
}
