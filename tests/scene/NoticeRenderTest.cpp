// The notices in a real window, landscape and portrait: a failed save and
// the crash report of the last run show as a banner inside the screen, over
// the HUD, and a tap on the banner takes it away. SH_TEST_SHOTS=<folder>
// keeps the screenshots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "GameWindowFixture.h"
#include "platform/services/Notice.h"
#include "platform/ui/Widget.h"

namespace sh {
namespace {

class NoticeRenderTest : public test::GameWindowFixture {
 protected:
  std::string shot(const std::string& name) const {
    const char* folder = std::getenv("SH_TEST_SHOTS");
    return folder && *folder ? std::string(folder) + "/" + name + ".png" : std::string();
  }
};

TEST_F(NoticeRenderTest, BannersFitTheScreenAndATapTakesThemAway) {
  struct Case {
    int w, h;
    const char* name;
    std::string message;
  };
  const Case cases[] = {
      {1280, 720, "save-failure-1280x720",
       "Settings could not be saved: no space left on the device"},
      {390, 844, "save-failure-390x844",
       "Settings could not be saved: no space left on the device"},
      {390, 844, "crash-report-390x844",
       crashReportNotice(
           "/home/player/.local/share/Shiphandler/Shiphandler/crash-report-previous.txt")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.w, c.h);
    if (IsSkipped()) return;
    Notice& notice = *game->notice;
    notice.show(c.message);
    simulate(2);
    const test::Pixels px = renderAndRead(shot(c.name));
    const HudItem* item = frame->hudInput().layout().find(notice.banner());
    ASSERT_NE(item, nullptr);
    EXPECT_GE(item->rect.min.x, 0.0f);
    EXPECT_GE(item->rect.min.y, 0.0f);
    EXPECT_LE(item->rect.max.x, static_cast<float>(px.w));
    EXPECT_LE(item->rect.max.y, static_cast<float>(px.h));
    // The banner's face shows where the banner lies, not the sea or a panel.
    const Vec3 face = px.at(item->rect.min.x + 30.0f, item->rect.max.y - 6.0f);
    EXPECT_NEAR(face.r, 0.36f, 0.06f);
    EXPECT_NEAR(face.g, 0.12f, 0.06f);
    click(item->rect.center());
    EXPECT_FALSE(notice.showing());
    TearDown();
    window.close();
  }
}

}  // namespace
}  // namespace sh
