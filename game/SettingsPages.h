#pragma once
// The settings panel and its pages, which the game manager shows one at a
// time, and the restart page's lists (set for display: a restart is given
// its ship type and location directly).
namespace sh {

class Node;
class Dropdown;

struct SettingsPages {
  Node* settingspanel = nullptr;
  Node* menu1 = nullptr;  // main page
  Node* menu2 = nullptr;  // restart page
  Node* graphicsmenu = nullptr;
  Node* soundmenu = nullptr;
  Node* shipmenu = nullptr;
  Node* quitconfirm = nullptr;  // the QUIT question, withdrawn whenever the panel closes
  Node* menuconfirm = nullptr;  // MAIN MENU's question during an exercise, likewise
  Dropdown* ddship = nullptr;   // the restart page's ship-type and location lists
  Dropdown* ddloc = nullptr;
};

}  // namespace sh
