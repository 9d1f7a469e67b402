#pragma once
// The screens of the career's mail and story places as builders: the mail
// screen, the city map and the manager's office with its six contract pages.
// Each is built hidden; the career's screen set hooks them to the main screen.
namespace fc {
class Node;
}

namespace story_screens {

// "mailPanel" with its list and detail view; closing shows `mainPanel`.
fc::Node* BuildMail(fc::Node& parent, fc::Node* mainPanel);

// "mapInterface": the club and the residence (either may be null: that place
// is then closed), five closed places, and the first story plot.
fc::Node* BuildMap(fc::Node& parent, fc::Node* mainPanel, fc::Node* storyPanel, fc::Node* clubPanel,
                   fc::Node* residencePanel);

// "managerOfficePanel": the six contract pages and the second and third
// story plots; its close button hides it and shows `backPanel` (if any).
fc::Node* BuildManagerOffice(fc::Node& parent, fc::Node* storyPanel, fc::Node* backPanel);
// The manager's office as one of the club's rooms: built in the club screen
// `clubPanel`, with its button among the club's buildings.
fc::Node* AddManagerOffice(fc::Node& clubPanel, fc::Node* storyPanel);

}  // namespace story_screens

namespace story_screens {

inline constexpr const char* kScreenSetName = "Story";

// The developer set: the main screen on a new career's world on 1 August
// 2022 (unless a world exists) with two mails, its mail and map buttons
// opening these screens; the map's club place leads to the manager's office
// (and back to the main screen).
void BuildDevScreenSet(fc::Node& root);

}  // namespace story_screens
