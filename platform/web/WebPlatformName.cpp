// The browser's device: Android and iOS from the user agent (an iPad asks
// for the desktop site and says "Macintosh", but it has several touch points).
#include <emscripten.h>

#include "platform/input/PlatformName.h"

// (Written without regular expressions: the C preprocessor spaces them out.)
EM_JS(int, sh_device_kind, (), {
  const ua = navigator.userAgent || "";
  const has = function(word) {
    return ua.indexOf(word) >= 0;
  };
  if (has("Android")) return 1;
  if (has("iPhone") || has("iPad") || has("iPod")) return 2;
  if (has("Macintosh") && navigator.maxTouchPoints > 1) return 2;
  return 0;
});

namespace sh {

const char* platformName() {
  switch (sh_device_kind()) {
    case 1:
      return "Android";
    case 2:
      return "iOS";
    default:
      return "Emscripten";
  }
}

}  // namespace sh
