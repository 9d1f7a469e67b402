/*
 * Lists the members of the user's club by shirt number and runs a two-digit picker that names the
 * wearer of the number dialled. TakeMembers gathers and sorts the members; OnShow turns them into
 * rows and sets the picker to the user's own number, and OnHide removes the rows. The digit
 * buttons change number1 or number2 and call GetNumber, which redraws both digits and searches the
 * sorted members.
 */
#include "career/UniformNumberInterface.h"

#include <algorithm>

#include "career/OfficeRequest.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"
#include "game/LoadPlayer.h"
#include "world/WorldLookups.h"

namespace {

// A digit with no picture leaves the image as it was.
void SetDigit(fc::Image* image, const std::vector<std::string>& sprites, int digit) {
  if (digit >= 0 && digit < static_cast<int>(sprites.size())) fc::SetSprite(image, sprites[digit]);
}

}  // namespace

void UniformNumberInterface::Start() { TakeMembers(); }

// Taken again at every show as well: the user may have joined his club after
// the screen started up, and nothing changes the squads after that.
void UniformNumberInterface::TakeMembers() {
  characters.clear();
  const Team* club = world::UserClub();
  if (club == nullptr) return;
  for (Character* m : club->characters)
    if (m != nullptr) characters.push_back(m);
  std::stable_sort(characters.begin(), characters.end(),
                   [](const Character* a, const Character* b) { return a->uniformNumber < b->uniformNumber; });
}

void UniformNumberInterface::OnShow() {
  TakeMembers();
  fc::SetShown(chooseNumberPanel, false);
  const Character* user = LoadPlayer::playerCharacter;
  if (user == nullptr) return;
  fc::SetText(playerNumber, std::to_string(user->uniformNumber));
  // Splits the number into its last two digits: 23 gives 2 and 3, and 7 gives 0 and 7.
  number1 = user->uniformNumber / 10 % 10;
  number2 = user->uniformNumber % 10;
  if (content == nullptr || !memberNumberPrefab) return;
  for (const Character* m : characters) {
    fc::Node* row = memberNumberPrefab.Instantiate(*content);
    auto texts = row->GetComponentsInChildren<fc::Text>();
    // The row needs two texts, number first and name second; with fewer it stays as the template
    // made it.
    if (texts.size() < 2) continue;
    texts[0]->text = std::to_string(m->uniformNumber);
    texts[1]->text = m->characterName;
    if (m == user) {
      texts[0]->color = fc::Color::Red();
      texts[1]->color = fc::Color::Yellow();
    }
  }
}

void UniformNumberInterface::OnHide() {
  // OnShow only adds rows, so without this clearing the list would grow by a full squad at each
  // show.
  if (content == nullptr) return;
  while (content->ChildCount() > 0) content->GetChild(content->ChildCount() - 1)->Destroy();
}

void UniformNumberInterface::OpenChooseNumberPanel() {
  GetNumber();
  fc::SetShown(chooseNumberPanel, true);
}

void UniformNumberInterface::GetNumber() {
  SetDigit(number1Image, numberImages, number1);
  SetDigit(number2Image, numberImages, number2);
  const int number = 10 * number1 + number2;
  // If two members share a number, the one earlier in the club's list is named, because the sort
  // keeps their order.
  const auto it = std::find_if(characters.begin(), characters.end(),
                               [number](const Character* m) { return m->uniformNumber == number; });
  fc::SetText(nameText, it != characters.end() ? (*it)->characterName : "无");
}

void UniformNumberInterface::AddNumber1() {
  number1 = (number1 + 1) % 10;
  GetNumber();
}
void UniformNumberInterface::SubNumber1() {
  // Adding 9 steps back by one without going negative: 5 becomes 4, and 0 wraps to 9.
  number1 = (number1 + 9) % 10;
  GetNumber();
}
void UniformNumberInterface::AddNumber2() {
  number2 = (number2 + 1) % 10;
  GetNumber();
}
void UniformNumberInterface::SubNumber2() {
  number2 = (number2 + 9) % 10;
  GetNumber();
}

void UniformNumberInterface::ClosePanel() {
  fc::SetShown(closePanel, false);
}
