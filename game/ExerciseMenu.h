#pragma once
// The exercises as the player meets them: the list with the best grade of
// each, the briefing card (START, BACK), the run with its objective line, and
// the debrief (RETRY, NEXT, MENU). The scene builds the widgets and hands them
// over, and supplies what lies beyond this layer as hooks: setting up a
// scenario, pausing, and the store that keeps the best grades.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ExerciseCatalogue.h"
#include "platform/core/Component.h"
#include "platform/ui/Plot.h"

namespace sh {

class Button;
class Text;
class ExerciseRunner;
struct ExerciseResult;

class ExerciseMenu : public Component {
 public:
  ExerciseRunner* runner = nullptr;

  // Pages (nodes shown one at a time).
  Node* list = nullptr;
  Node* briefing = nullptr;
  Node* debrief = nullptr;
  // Under the pages, over the whole screen while one shows: it dims the game
  // and takes every touch and key, so nothing behind a page moves.
  Node* backdrop = nullptr;
  // The list: a page of entry buttons over the listed exercises in catalogue
  // order, and MORE to turn to the next page when they do not all fit.
  std::vector<Button*> entries;
  Button* moreButton = nullptr;
  // The briefing card.
  Text* briefingTitle = nullptr;
  Text* briefingText = nullptr;
  // The debrief.
  Text* debriefTitle = nullptr;
  Text* debriefGrades = nullptr;
  Plot* trackChart = nullptr;
  // Speed over ground, rudder order and engine order over time, each with a
  // label giving its range.
  Plot* graphs[3] = {};
  Text* graphRanges[3] = {};
  Text* graphTitles[3] = {};
  Button* nextButton = nullptr;
  // Fixed features drawn under every track chart (coastlines, quays), scene metres.
  std::vector<PlotLine> chartBackground;

  // Sets the ship type, place and conditions of the exercise's scenario and
  // puts the ship at its start; false when the scenario cannot be set up.
  std::function<bool(const Exercise&)> setUpScenario;
  // Pauses the game while a page is up, and resumes it as it was.
  std::function<void(bool)> pause;
  // The best grade kept for an exercise (−1: none) and keeping a new one.
  std::function<int(std::string_view key)> loadBest;
  std::function<void(std::string_view key, int grade)> saveBest;
  // The player leaves the exercises (BACK on the list): what the exercises
  // changed of the player's own settings goes back.
  std::function<void()> leave;
  // Whether the scene has an exercise's location (an exercise elsewhere is not listed).
  std::function<bool(const Exercise&)> available;

  void start() override;

  // Handlers bound to the buttons.
  void openlist();          // EXERCISES
  void choose(int i);       // the i-th listed exercise: its briefing
  void chooseEntry(int i);  // the i-th entry button on the page shown
  void morelist();          // MORE: the next page of the list (after the last, the first)
  void startexercise();     // START on the briefing, RETRY on the debrief
  void back();              // BACK on the briefing: the list
  void closelist();         // BACK on the list: the game as it was
  void next();              // NEXT on the debrief: the next exercise's briefing
  void menu();              // MENU on the debrief: the list

  // The exercises the list shows, in order.
  const std::vector<const Exercise*>& listed() const { return listed_; }
  size_t firstShown() const { return firstShown_; }
  const Exercise* chosen() const { return chosen_; }
  int best(std::string_view key) const;

  // Briefing text of an exercise (wrapped for the card).
  static std::string briefingOf(const Exercise& e);

 private:
  void show(Node* page);
  void refreshList();
  void finished(const ExerciseResult& r);

  std::vector<const Exercise*> listed_;
  size_t firstShown_ = 0;  // index in listed_ of the page's first entry
  const Exercise* chosen_ = nullptr;
  bool paused_ = false;
};

// Breaks text into lines of at most `width` characters at spaces.
std::string wrapText(std::string_view text, size_t width);

}  // namespace sh
