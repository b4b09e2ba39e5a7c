#pragma once
// The settings card's grid of rows in every shape of the HUD. On a desktop
// or a tablet the settings canvas draws a unit at a point or more: one column
// of rows 500 × 64 units, 10 apart, on a card of 600 × 630. A phone draws it
// at 0.56 to 0.6 points a unit, so there rows are 460 × 80 units, 15 apart
// (a thumb's 44.7 points and 8.4 points between them on the smallest phone):
// upright one column on a card of 520 × 800, sideways two columns of three
// rows on a card of 1010 × 520, which fits a phone's 640 units of height.
// Rows count from the top of a page, 0 to 5 (sideways, 0 to 2 left and 3 to
// 5 right). The places are kept by a HudOrientation on the settings canvas
// that takes its shape from the HUD's canvas (compact on a phone).
#include <string>

#include "platform/core/Scene.h"
#include "platform/ui/Widget.h"
#include "scene/hud/HudWidgets.h"

namespace sh {

class HudOrientation;

namespace settingsgrid {

inline constexpr float kCardW = 600.0f, kCardH = 630.0f;
inline constexpr float kButtonW = 500.0f, kButtonH = 64.0f, kGap = 10.0f;
inline constexpr float kFont = 28.0f;
// A phone's rows, and its cards upright and sideways.
inline constexpr float kRowW = 460.0f, kRowH = 80.0f, kRowGap = 15.0f;
inline constexpr Vec2 kUprightCard{520.0f, 800.0f};
inline constexpr Vec2 kSidewaysCard{1010.0f, 520.0f};
// The lower-left corner of the first row's column on a phone; sideways the
// second column starts kRowW + 30 further right.
inline constexpr float kRowX = 30.0f;

enum class Span { Whole, Left, Right };

// The row's lower-left corner on a desktop (the width is the whole row's).
Vec2 rowPos(int row);
// The row's lower-left corner on a phone, upright or sideways.
Vec2 compactRowPos(int row, bool upright, Span span = Span::Whole);

// The layout that keeps every place of the card: on `canvasNode`, compact
// whenever `hud` is.
HudOrientation* makeLayout(Scene& scene, Node* canvasNode, const Canvas* hud);

// The card itself, centred.
void placeCard(HudOrientation& o, Widget* card);
// A page's title at the top of the card.
void placeTitle(HudOrientation& o, Widget* title);
// The question of a confirmation under the card's top.
void placeQuestion(HudOrientation& o, Widget* question);
// CLOSE, at the bottom of the card on every page.
void placeClose(HudOrientation& o, Widget* close);
// A button over row `row` (or one half of it) on a desktop and over
// `compactRow` on a phone (-1: the same row).
Button* row(Scene& scene, HudOrientation& o, Node* page, const std::string& name,
            const std::string& caption, int row, Color color = kHudButton, Span span = Span::Whole,
            int compactRow = -1);
// Any other widget of a page, anchored by its lower-left corner: its place
// and size on a desktop, its places upright and sideways on a phone and its
// size there (the font too, when not zero).
void place(HudOrientation& o, Widget* w, Vec2 desktop, Vec2 desktopSize, Vec2 upright,
           Vec2 sideways, Vec2 compactSize, float compactFont = 0.0f);

}  // namespace settingsgrid
}  // namespace sh
