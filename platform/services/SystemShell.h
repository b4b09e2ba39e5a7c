#pragma once
// What the game asks of the operating system: which platform runs, open an
// address (a store page) in the system's browser or store app, and end the app.
#include <string>

namespace sh {

class SystemShell {
 public:
  virtual ~SystemShell() = default;
  // SDL's platform names: "Android", "iOS", "Linux", "Windows", "Mac OS X", ...
  virtual std::string platform() const = 0;
  virtual bool openUrl(const std::string& url) = 0;
  virtual void quit() = 0;
  // Whether quitting means anything here: a page in a browser is closed by
  // the browser, so it offers no QUIT.
  virtual bool canQuit() const { return true; }
};

// The real one, through SDL (SDL_GetPlatform, SDL_OpenURL, an SDL_QUIT event).
class SdlShell : public SystemShell {
 public:
  std::string platform() const override;
  bool openUrl(const std::string& url) override;
  void quit() override;
  bool canQuit() const override;
};

}  // namespace sh
