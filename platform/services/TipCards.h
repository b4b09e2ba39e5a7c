#pragma once
// Our own interstitial adverts: a full-screen card with a tip (the game hands
// over its texts, game/ShipHandlingTips) and a CLOSE button, drawn above the
// game's HUD and the menus. Loads complete on a later frame, like a network
// load; a load for another advert unit than ours fails, and so can loads and
// shows on request (failNextLoads, failNextShows), so the game's failure paths
// run for real.
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/services/Advertising.h"

namespace sh {

class DeferredCalls;
class Node;

// One card's texts: the topic as its heading, the tip as its body.
struct TipText {
  std::string_view topic;
  std::string_view text;
};

class TipCards : public AdvertisingSdk {
 public:
  // The one advert unit these cards serve.
  static constexpr const char* kAdUnit = "shiphandler-tip-cards";
  // The card's canvas draws above everything the game puts on screen.
  static constexpr int kDrawOrder = 30;

  // Tips are shown in turn, beginning at `firstTip`; `tips` (not empty) must
  // outlive the cards.
  TipCards(DeferredCalls& calls, std::span<const TipText> tips, int firstTip = 0);

  void initialize(std::function<void()> done) override;
  void loadInterstitial(const std::string& adUnitId, const AdRequest& request,
                        LoadDone done) override;

  int failNextLoads = 0;
  int failNextShows = 0;
  int loads() const { return loads_; }
  // The card on screen now (its root node "InterstitialCard"), or null.
  Node* showing() const;

 private:
  class Card;
  friend class Card;
  DeferredCalls& calls_;
  std::span<const TipText> tips_;
  int nextTip_;
  int loads_ = 0;
  std::weak_ptr<Card> showing_;
};

}  // namespace sh
