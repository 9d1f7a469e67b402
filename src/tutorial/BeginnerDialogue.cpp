/*
 * Plays a comma-separated script in which each line has a kind, an id and, for spoken lines and
 * options, a speaker field, a text and the id of the next line. GetTextContext finds a line by its
 * id and leaves its fields in contextStr, which ShowSpoken then reads. A spoken line stores its
 * successor in textIndex for GetText, while an option carries its successor in its own click
 * callback. An END line hands over to the main screen. Malformed lines throw.
 */
#include "tutorial/BeginnerDialogue.h"

#include <stdexcept>

#include "club/Team.h"
#include "footballer/Character.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "game/LoadPlayer.h"
#include "world/WorldLookups.h"

namespace {

// A field read as a whole decimal integer; a script fault otherwise.
int IdOf(const std::string& field) {
  // stoi stops at the first character that is not a digit, so "12a" would pass as 12; comparing
  // the used length (2) with the field's (3) rejects it. An empty field throws inside stoi.
  size_t used = 0;
  int id = std::stoi(field, &used);
  if (used != field.size()) throw std::invalid_argument("not a line id: " + field);
  return id;
}

}  // namespace

std::vector<std::string> BeginnerDialogue::Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  // There is always at least one piece: "" gives one empty piece, and "a,b," gives three, the last
  // one empty.
  for (;;) {
    size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

void BeginnerDialogue::OnShow() {
  const Character* user = LoadPlayer::playerCharacter;
  if (playerImage != nullptr && user != nullptr) {
    auto* image = playerImage->GetComponent<fc::Image>();
    int i = user->characterImageIndex;
    if (image != nullptr && i >= 0 && i < static_cast<int>(allCharacterImages.size()))
      image->sprite = allCharacterImages[i];
  }
  textIndex = 0;
  textStr = Split(textAsset, '\n');
  GetTextContext(0);
}

void BeginnerDialogue::GetTextContext(int index) {
  if (scrollView != nullptr) scrollView->ScrollToTop();
  int position = -1;
  for (int i = 0; i < static_cast<int>(textStr.size()); ++i) {
    contextStr = Split(textStr[i], ',');
    // Lines are checked as the search passes them, so an empty line before the wanted one throws
    // too.
    if (contextStr.size() < 2) throw std::invalid_argument("script line " + std::to_string(i) + " has no id");
    if (IdOf(contextStr[1]) == index) {
      position = i;
      break;
    }
  }
  // An unknown id leaves the options, the texts and the continue button as they were.
  if (position < 0) return;
  // Options of the previous branch go before any new line is shown; the loop ends because each
  // pass removes the last child.
  if (choosePanel != nullptr)
    while (choosePanel->ChildCount() > 0) {
      fc::Node* option = choosePanel->GetChild(choosePanel->ChildCount() - 1);
      option->Hide();
      choosePanel->DestroyChild(option);
    }
  const std::string& kind = contextStr[0];
  if (kind == "#") {
    SetShown(continueBtn, true);
    ShowSpoken();
  } else if (kind == "&") {
    SetShown(continueBtn, false);
    GetChooseBtn(position);
  } else if (kind == "END") {
    ClosePanel();
  }
}

void BeginnerDialogue::ShowSpoken() {
  // The text is field 3 and the next id field 4, so a plain comma inside the text would shift the
  // id and fail in IdOf.
  if (contextStr.size() < 5) throw std::invalid_argument("spoken line without its five fields");
  const std::string& speaker = contextStr[2];
  const Character* user = LoadPlayer::playerCharacter;
  if (speaker == "教练") {
    const Team* club = user ? world::ClubOf(*user) : nullptr;
    if (!club) throw std::out_of_range("the coach's line without the user's club");
    SetText(CoachNameText, "主教练:" + club->coach.coachName);
    SetShown(playerImage, false);
    SetText(playNameText, "");
    SetShown(coachImage, true);
  } else if (speaker == "玩家") {
    SetText(CoachNameText, "");
    SetShown(playerImage, true);
    SetText(playNameText, user != nullptr ? user->characterName : "");
    SetShown(coachImage, false);
  } else {
    // Another speaker changes nothing, textIndex included.
    return;
  }
  SetText(conTextText, contextStr[3]);
  textIndex = IdOf(contextStr[4]);
}

void BeginnerDialogue::GetChooseBtn(int index) {
  if (index >= static_cast<int>(textStr.size())) throw std::out_of_range("a choice at the end of the script");
  for (int p = index; p < static_cast<int>(textStr.size()); ++p) {
    auto fields = Split(textStr[p], ',');
    if (fields[0] != "&") break;
    if (fields.size() < 5) throw std::invalid_argument("option without its five fields");
    int target = IdOf(fields[4]);
    fc::Node* option = chooseBtnTemplate ? chooseBtnTemplate.Instantiate(*choosePanel) : choosePanel->AddChild("Option");
    auto labels = option->GetComponentsInChildren<fc::Text>();
    if (!labels.empty()) labels.front()->text = fields[3];
    // The target is captured by value because the local ends with each pass.
    if (auto* button = option->GetComponent<fc::Button>())
      button->onClick.AddListener([this, target] { GetTextContext(target); });
  }
}

void BeginnerDialogue::ClosePanel() {
  SetShown(closePanel, false);
  SetShown(gameMainInterfacePanel, true);
}
