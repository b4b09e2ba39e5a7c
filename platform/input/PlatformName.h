#pragma once
// The platform identity as the game sees it ("Linux", "Windows", "Android",
// "iOS", ...): SDL's name on the desktop; in the browser, the device's own
// system as the browser reports it, so that a phone's browser plays in touch
// mode like the phone itself ("Emscripten" on other devices).
namespace sh {

const char* platformName();

}  // namespace sh
