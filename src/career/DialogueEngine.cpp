/*
 * Plays a scripted dialogue one line at a time. OnShow splits the script into lines, handles the
 * line at the current id and starts the fade-in; a press of continue then handles the next line
 * through GetText. Find leaves the matched line's fields in `contextStr`, and Handle reads them
 * straight afterwards to act on the line's kind. The next id goes into `textIndex_`, a reference
 * to a variable held outside the engine. `moved_` and `stalledAt_` record whether a step led
 * anywhere, so that a press after a dead step closes the panel. Script faults travel as
 * ScriptError to GetTextContext, which logs them.
 */
#include "career/DialogueEngine.h"

#include <cctype>

#include "calendar/GameDate.h"
#include "footballer/Character.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "platform/ScreenKit.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "game/LoadPlayer.h"

namespace {

// More than one byte long in UTF-8, which is why Split takes its separator as a string and not as
// a single char.
constexpr const char* kListSeparator = "、";

// Works for any widget with a `color`, images and labels alike; a null widget is skipped, so a
// panel may leave optional parts unset.
template <class W>
void SetAlpha(W* widget, double alpha) {
  if (widget) widget->color.a = static_cast<float>(alpha);
}

// Also removes the "\r" that stays on a line's last field when the script has "\r\n" endings. The
// casts matter because isspace is undefined for negative chars, which UTF-8 bytes can be.
std::string Trimmed(const std::string& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

// "\r" (the end of a line written with "\r\n") and "" mean an empty list.
bool IsEmptyList(const std::string& field) { return field.empty() || field == "\r"; }

// Ignores case and outer white space, so "TRUE\r" gives true. Anything else, "1" included, returns
// false and leaves `value` untouched.
bool ParseBool(const std::string& field, bool& value) {
  std::string word = Trimmed(field);
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (word == "true" || word == "false") {
    value = word == "true";
    return true;
  }
  return false;
}

}  // namespace

// The result has at least one part, even for empty text, so reading part 0 needs no size check.
// "a,,b" gives "a", "" and "b". The separator must not be empty, or `start` would never move on.
std::vector<std::string> DialogueEngine::Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(separator, start);
    if (at == std::string::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
}

// On failure `value` keeps what it held. stoi throws on text without a leading number and on
// numbers outside int's range; both end as false.
bool DialogueEngine::ParseInt(const std::string& field, int& value) {
  const std::string digits = Trimmed(field);
  if (digits.empty()) return false;
  try {
    size_t used = 0;
    const int parsed = std::stoi(digits, &used);
    // stoi stops at the first character it cannot use: "12a" uses 2 of 3 characters and is refused
    // here instead of passing as 12.
    if (used != digits.size()) return false;
    value = parsed;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// With arg0 "Li" and arg1 "31", "{0} {1}" becomes "Li 31" and "{{0}}" becomes "{0}". The inserted
// arguments are not scanned again, so braces in a name do no harm. After a failure `out` holds
// only the part built so far.
bool DialogueEngine::Format(const std::string& text, const std::string& arg0, const std::string& arg1,
                            std::string& out) {
  out.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '}') {
      if (i + 1 >= text.size() || text[i + 1] != '}') return false;
      out += '}';
      ++i;
    } else if (c == '{') {
      if (i + 1 < text.size() && text[i + 1] == '{') {
        out += '{';
        ++i;
      } else if (i + 2 < text.size() && (text[i + 1] == '0' || text[i + 1] == '1') && text[i + 2] == '}') {
        out += text[i + 1] == '0' ? arg0 : arg1;
        i += 2;
      } else {
        return false;
      }
    } else {
      out += c;
    }
  }
  return true;
}

// Runs on each showing: the script is split afresh and the first line is filled in before the fade
// starts, so the box already has its text when it appears. Continue stays hidden until
// ShowDialogImage has finished.
void DialogueEngine::OnShow() {
  const Character* user = LoadPlayer::playerCharacter;
  if (user && playerImage) {
    const int portrait = user->characterImageIndex;
    // A framed portrait holds its picture in the child "sprite"; a bare one
    // carries it itself.
    const fc::Node* holder = playerImage->FindChild("sprite");
    auto* image = (holder ? holder : playerImage)->GetComponent<fc::Image>();
    if (image && portrait >= 0 && portrait < static_cast<int>(allCharacterImages.size()))
      image->sprite = allCharacterImages[portrait];
  }
  ShowContinue(false);
  if (config_.pictures) SetPictureAlpha(0);
  textStr = Split(textAsset, "\n");
  // Copied because handling the line overwrites `textIndex_`; the stall check needs the id that
  // was asked for.
  const int first = textIndex_;
  GetTextContext(first);
  stalledAt_ = moved_ ? kNoStall : first;
  StartRoutine(ShowBackGround());
}

int DialogueEngine::Find(int index) {
  // Starts at 1 to pass over the header line. With duplicate ids the first line wins. Each line
  // before the match must have a valid id too, since the search throws at the first that has none.
  // Fields have no quoting, so a comma inside the spoken text would shift every field after it.
  for (int n = 1; n < static_cast<int>(textStr.size()); ++n) {
    contextStr = Split(textStr[n], ",");
    int id = 0;
    if (contextStr.size() < 2 || !ParseInt(contextStr[1], id))
      throw ScriptError{n, "the line has no whole-number id"};
    if (id == index) return n;
  }
  return -1;
}

void DialogueEngine::GetTextContext(int index) {
  moved_ = false;
  try {
    const int position = Find(index);
    // An id that no line has is not an error here: nothing is handled, `moved_` stays false and
    // the caller sees a stall.
    if (position >= 0) Handle(position, false);
  } catch (const ScriptError& error) {
    fc::Log::Write(std::string(config_.scriptName) + " line " + std::to_string(error.line) + ": " + error.what +
                   "; the dialogue step stops there");
  }
}

void DialogueEngine::GetText() {
  const int asked = textIndex_;
  if (stalledAt_ == asked) {
    // The last step found no way on (a line that stopped before its next id,
    // an id no line has, a kind that does nothing): asking again would change
    // nothing for ever, so the panel closes instead of holding the player.
    fc::Log::Write(std::string(config_.scriptName) + ": no way on from line id " + std::to_string(asked) +
                   "; the dialogue closes");
    stalledAt_ = kNoStall;
    ClearChoices();
    StartRoutine(HideDialogImage());
    return;
  }
  GetTextContext(asked);
  // Tests `moved_` and not whether the id changed, so a line that names itself as the next one
  // still counts as a way on. Example: if no line has id 7, the press that asks for 7 stores 7
  // here, and the following press closes the panel.
  stalledAt_ = moved_ ? kNoStall : asked;
}

void DialogueEngine::ChooseBtnContext(int index) {
  stalledAt_ = kNoStall;
  // Comes before the line is handled, because that line may be another question, which hides the
  // button again.
  ShowContinue(true);
  GetTextContext(index);
}

// Needs `contextStr` to hold the fields of `position`, so it must follow a successful Find
// directly. `fromPicture` is true only for the line a picture close leads to.
void DialogueEngine::Handle(int position, bool fromPicture) {
  // A copy, because the nested Find further down overwrites `contextStr`.
  const std::string kind = contextStr[0];
  if (kind == "#") {
    ClearChoices();
    ShowSpoken(position);
  } else if (kind == "END") {
    moved_ = true;
    ClearChoices();
    StartRoutine(HideDialogImage());
  } else if (!config_.choices && !config_.pictures) {
    return;  // the main screen's script acts on "#" and "END" only
  } else if (kind == "&" && config_.choices) {
    moved_ = true;  // the answers lead on
    ClearChoices();
    ShowContinue(false);
    GetChooseBtn(position);
  } else if ((kind == "Character0" || kind == "Character1") && config_.pictures) {
    ClearChoices();
    int next = 0;
    if (contextStr.size() < 6 || !ParseInt(contextStr[5], next))
      throw ScriptError{position, "a picture line needs the id of its next line"};
    // Stored before the picture is shown or closed, so the next press of continue goes on from the
    // line after it.
    textIndex_ = next;
    moved_ = true;
    if (kind == "Character0") {
      StartRoutine(ShowCharacterBackGroundImage());
      return;
    }
    // The picture closes on the line it leads to, shown at once. A close that
    // leads straight to another close would chain without end: refused.
    if (fromPicture) throw ScriptError{position, "a picture close leads straight to another picture close"};
    // The target line is handled before the closing fade starts, so the box holds the new words
    // when it fades back in. If no line has that id, the picture still closes.
    const int target = Find(next);
    if (target >= 0) Handle(target, true);
    StartRoutine(HideCharacterBackGroundImage());
  } else {
    ClearChoices();  // a line of an unknown kind changes nothing else
  }
}

void DialogueEngine::ShowSpoken(int position) {
  // The fields are copied: the effects below may not change them, but later
  // look-ups overwrite `contextStr`.
  const std::vector<std::string> fields = contextStr;
  // The line is read field by field: a missing field stops the step there,
  // and what the fields before it set stays.
  const auto need = [&](size_t field) {
    if (field >= fields.size())
      throw ScriptError{position, "a spoken line needs " + std::to_string(config_.spokenFields) +
                                      " fields; it stops at field " + std::to_string(field)};
  };
  if (scrollView) scrollView->ScrollToTop();
  need(2);
  for (const auto& [key, picture] : config_.backgrounds)
    if (fields[2] == key && panel && picture < static_cast<int>(backgroundImages.size()))
      if (auto* image = panel->GetComponent<fc::Image>()) image->sprite = backgroundImages[picture];
  need(3);
  SetSpeaker(fields[3]);
  need(4);
  std::string text = fields[4];
  if (config_.placeholders) {
    const Character* user = LoadPlayer::playerCharacter;
    const std::string year = std::to_string(GameDate::year);
    // The last two digits: 2031 gives "31" for {1}.
    const std::string shortYear = year.size() >= 2 ? year.substr(year.size() - 2) : year;
    if (!Format(fields[4], user ? user->characterName : "", shortYear, text))
      throw ScriptError{position, "the text has a brace that is not a placeholder"};
  }
  SetText(conTextText, text);
  need(5);
  int next = 0;
  if (!ParseInt(fields[5], next)) throw ScriptError{position, "the next id is not a whole number"};
  textIndex_ = next;
  // Set before the effects and flags are read, so a fault in those fields is logged but does not
  // count as a stall; the next press still goes on to the stored id.
  moved_ = true;
  need(6);
  ApplyEffects(position, fields[6]);
  if (!config_.flags) return;
  need(7);
  ApplyFlags(position, fields[7]);
}

// The partner's label goes through `partnerName`, while the player's name has its own label and
// leaves the speaker label blank. Any other speaker hides both portraits and shows the key itself.
void DialogueEngine::SetSpeaker(const std::string& speaker) {
  const Character* user = LoadPlayer::playerCharacter;
  const bool partner = speaker == config_.partnerSpeaker;
  const bool player = speaker == "玩家";
  if (partner)
    SetText(speakerNameText, config_.partnerName ? config_.partnerName() : speaker);
  else
    SetText(speakerNameText, player ? "" : speaker);
  SetShown(playerImage, player);
  SetText(playNameText, player && user ? user->characterName : "");
  SetShown(partnerImage, partner);
}

// Entries look like "name@value". With `effectList`, "a@1、b@2" gives two effects; without it the
// same field splits at "@" into three parts and is refused. Entries are applied as they are read,
// so those before a faulty one stay applied.
void DialogueEngine::ApplyEffects(int position, const std::string& field) {
  if (IsEmptyList(field)) return;
  Character* user = LoadPlayer::playerCharacter;
  const std::vector<std::string> entries =
      config_.effectList ? Split(field, kListSeparator) : std::vector<std::string>{field};
  for (const std::string& entry : entries) {
    const std::vector<std::string> parts = Split(entry, "@");
    int value = 0;
    if (parts.size() != 2 || !ParseInt(parts[1], value))
      throw ScriptError{position, "the effect \"" + Trimmed(entry) + "\" has no whole-number value"};
    if (user && config_.applyEffect) config_.applyEffect(*user, parts[0], value);
  }
}

void DialogueEngine::ApplyFlags(int position, const std::string& field) {
  if (IsEmptyList(field)) return;
  for (const std::string& entry : Split(field, kListSeparator)) {
    const std::vector<std::string> parts = Split(entry, "@");
    bool value = false;
    if (parts.size() != 2 || !ParseBool(parts[1], value))
      throw ScriptError{position, "the story flag \"" + Trimmed(entry) + "\" is not true or false"};
    if (config_.setFlag) config_.setFlag(Trimmed(parts[0]), value);
  }
}

// Takes the unbroken run of "&" lines from `index` on; the first line of another kind ends the
// question. Only the first of them needs to be reached by id. It splits into a local vector,
// leaving `contextStr` alone.
void DialogueEngine::GetChooseBtn(int index) {
  if (!choosePanel || !chooseBtnTemplate) return;
  for (int n = index; n < static_cast<int>(textStr.size()); ++n) {
    const std::vector<std::string> fields = Split(textStr[n], ",");
    if (fields.empty() || fields[0] != "&") break;
    int target = 0;
    if (fields.size() < 6 || !ParseInt(fields[5], target))
      throw ScriptError{n, "an answer needs the id of the line it leads to"};
    fc::Node* option = chooseBtnTemplate.Instantiate(*choosePanel);
    for (size_t style = 0; style < kAnswerStyles.size() && style < chooseImages.size(); ++style) {
      if (fields[4] != kAnswerStyles[style]) continue;
      if (auto* image = option->GetComponent<fc::Image>()) image->sprite = chooseImages[style];
      // The page draws no words into pictures: a caption on the button says
      // the style the picture stands for.
      auto captions = option->GetComponentsInChildren<fc::Text>();
      if (!captions.empty()) captions.front()->text = fields[4];
    }
    if (auto* button = option->GetComponent<fc::Button>())
      button->onClick.AddListener([this, target] { ChooseBtnContext(target); });
  }
}

void DialogueEngine::ClearChoices() {
  if (!choosePanel) return;
  // Removes from the end until none is left, which relies on Destroy lowering the child count at
  // once.
  while (choosePanel->ChildCount() > 0) {
    fc::Node* option = choosePanel->GetChild(choosePanel->ChildCount() - 1);
    option->Hide();
    option->Destroy();
  }
}

void DialogueEngine::ShowContinue(bool shown) { SetShown(continueBtn, shown); }

void DialogueEngine::SetBoxAlpha(double alpha) {
  for (fc::Image* image : colors) SetAlpha(image, alpha);
  SetAlpha(conTextText, alpha);
  SetAlpha(playNameText, alpha);
  SetAlpha(speakerNameText, alpha);
}

void DialogueEngine::SetPanelAlpha(double alpha) {
  if (panel) SetAlpha(panel->GetComponent<fc::Image>(), alpha);
}

void DialogueEngine::SetPictureAlpha(double alpha) { SetAlpha(characterBackGroundImage, alpha); }

// Applies the opacity first and then advances t, so a fade begins exactly at the curve's value for
// 0. At the default speed of 2.5 a fade lasts about 0.4 seconds: 1 / 2.5.
bool DialogueEngine::FadeFrame(double& t, const fc::Curve& curve, void (DialogueEngine::*set)(double)) {
  (this->*set)(curve.Evaluate(t));
  const fc::Runtime* runtime = fc::Runtime::Current();
  t += (runtime ? runtime->deltaTime() : 0) * anmiationSpeed;
  return t <= 1;
}

// The box is made fully transparent first, so only the background is seen fading in; the box
// follows in its own routine.
fc::Routine DialogueEngine::ShowBackGround() {
  SetBoxAlpha(0);
  for (double t = 0; FadeFrame(t, showCurve, &DialogueEngine::SetPanelAlpha);) co_await fc::NextFrame();
  StartRoutine(ShowDialogImage());
}

fc::Routine DialogueEngine::ShowDialogImage() {
  for (double t = 0; FadeFrame(t, showCurve, &DialogueEngine::SetBoxAlpha);) co_await fc::NextFrame();
  ShowContinue(true);
}

// Closing mirrors opening: the box fades first, then the background, and only then is the panel
// hidden. Continue goes first so that no press can step the script during the fade.
fc::Routine DialogueEngine::HideDialogImage() {
  ShowContinue(false);
  for (double t = 0; FadeFrame(t, hideCurve, &DialogueEngine::SetBoxAlpha);) co_await fc::NextFrame();
  StartRoutine(HideBackGround());
}

fc::Routine DialogueEngine::HideBackGround() {
  for (double t = 0; FadeFrame(t, hideCurve, &DialogueEngine::SetPanelAlpha);) co_await fc::NextFrame();
  SetShown(panel, false);
}

// The box fades out fully before the picture fades in, and continue returns only after both.
// HideCharacterBackGroundImage runs the same two steps in reverse.
fc::Routine DialogueEngine::ShowCharacterBackGroundImage() {
  ShowContinue(false);
  for (double t = 0; FadeFrame(t, hideCurve, &DialogueEngine::SetBoxAlpha);) co_await fc::NextFrame();
  for (double t = 0; FadeFrame(t, showCurve, &DialogueEngine::SetPictureAlpha);) co_await fc::NextFrame();
  ShowContinue(true);
}

fc::Routine DialogueEngine::HideCharacterBackGroundImage() {
  ShowContinue(false);
  for (double t = 0; FadeFrame(t, hideCurve, &DialogueEngine::SetPictureAlpha);) co_await fc::NextFrame();
  for (double t = 0; FadeFrame(t, showCurve, &DialogueEngine::SetBoxAlpha);) co_await fc::NextFrame();
  ShowContinue(true);
}
