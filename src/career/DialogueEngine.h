#pragma once
// The scripted-dialogue player shared by the story panel and the main screen's
// dialogue panel. Both read the same script layout (a header line, then lines
// of comma-separated fields: kind, id, ...), find lines by id, show one line
// per press of continue and fade the panel in and out; a `DialogueConfig`
// says what one panel's script may do beyond that (answer buttons, the story
// character's full picture, story flags, placeholders, which effects).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Curve.h"
#include "platform/NodeTemplate.h"
#include "platform/Routine.h"

namespace fc {
class Image;
class Node;
class ScrollView;
class Text;
}  // namespace fc
class Character;

struct DialogueConfig {
  // The name the log lines give the script.
  const char* scriptName = "";
  // The fields a "#" line must have.
  size_t spokenFields = 8;
  // Background keys and the picture index each selects.
  std::vector<std::pair<std::string, int>> backgrounds;
  // The speaker key that shows the other party's portrait, and the name label
  // it shows (null: the key itself).
  std::string partnerSpeaker;
  std::string (*partnerName)() = nullptr;
  // Story extras: answer buttons ("&"), the full picture ("Character0/1"),
  // story flags ([7]) and the {0}/{1} placeholders.
  bool choices = false;
  bool pictures = false;
  bool flags = false;
  bool placeholders = false;
  // Effects: a list of entries joined by "、" (story) or one entry (main screen).
  bool effectList = false;
  // Applies one named effect to the footballer; unknown names do nothing.
  void (*applyEffect)(Character& user, const std::string& name, int value) = nullptr;
  // Sets the story flag of a key ("2", "3"); unknown keys do nothing.
  void (*setFlag)(const std::string& key, bool value) = nullptr;
};

class DialogueEngine : public fc::Component {
 public:
  // A fault of the script met while handling a line: the step stops there.
  // The answer styles, in the order of their pictures in `chooseImages`.
  static constexpr std::array<std::string_view, 8> kAnswerStyles{
      "摇头拒绝", "从善如流", "本本分分", "奋力狡辩", "心不在焉", "花言巧语", "奋起反驳", "逆来顺受"};

  struct ScriptError {
    int line;
    std::string what;
  };

  fc::Curve showCurve = fc::Curve::Linear(0, 0, 1, 1);
  fc::Curve hideCurve = fc::Curve::Linear(0, 1, 1, 0);
  float anmiationSpeed = 2.5f;
  fc::Node* panel = nullptr;  // its own image is the background and fades
  std::string textAsset;      // the script's text
  fc::Text* conTextText = nullptr;
  fc::Node* playerImage = nullptr;
  fc::Text* playNameText = nullptr;
  fc::Text* speakerNameText = nullptr;  // the speaker name label
  fc::Node* partnerImage = nullptr;     // the other party's portrait beside the box
  fc::ScrollView* scrollView = nullptr;
  fc::Node* continueBtn = nullptr;
  std::vector<fc::Image*> colors;  // the dialogue box's images, faded with the labels
  std::vector<std::string> backgroundImages;
  std::vector<std::string> textStr;
  std::vector<std::string> contextStr;
  std::vector<std::string> allCharacterImages;
  // Story only: the answer-style pictures, the container of answer buttons,
  // their template (a button with an image), and the full picture.
  std::vector<std::string> chooseImages;
  fc::Node* choosePanel = nullptr;
  fc::NodeTemplate chooseBtnTemplate;
  fc::Image* characterBackGroundImage = nullptr;

  DialogueEngine(const DialogueConfig& config, int& textIndex) : config_(config), textIndex_(textIndex) {}

  void OnShow() override;
  // The continue button: handles the line with id `textIndex`.
  // When the step before found no way on (it stored no next id), asking
  // again would change nothing: the panel closes instead.
  void GetText();
  // Finds the first line with id `index` and handles it.
  void GetTextContext(int index);
  // An answer button: shows the continue button, then handles line `index`.
  void ChooseBtnContext(int index);
  // Builds the answer buttons from line number `index` (a position) onwards.
  void GetChooseBtn(int index);

  // Splits at every `separator`, keeping empty pieces.
  static std::vector<std::string> Split(const std::string& text, const std::string& separator);
  // A decimal integer, white space around it allowed; false otherwise.
  static bool ParseInt(const std::string& field, int& value);
  // Fills {0} and {1}; doubled braces stand for one. False when malformed.
  static bool Format(const std::string& text, const std::string& arg0, const std::string& arg1, std::string& out);

 private:
  // The position of the first line with id `index`, or -1 (throws ScriptError).
  int Find(int index);
  void Handle(int position, bool fromPicture);
  void ShowSpoken(int position);
  void SetSpeaker(const std::string& speaker);
  void ApplyEffects(int position, const std::string& field);
  void ApplyFlags(int position, const std::string& field);
  void ClearChoices();
  void SetBoxAlpha(double alpha);
  void SetPanelAlpha(double alpha);
  void SetPictureAlpha(double alpha);
  void ShowContinue(bool shown);
  // One frame of a fade: the opacity from the curve at t, then t moves on by
  // frame time × speed; false once t has passed 1.
  bool FadeFrame(double& t, const fc::Curve& curve, void (DialogueEngine::*set)(double));

  fc::Routine ShowBackGround();
  fc::Routine ShowDialogImage();
  fc::Routine HideDialogImage();
  fc::Routine HideBackGround();
  fc::Routine ShowCharacterBackGroundImage();
  fc::Routine HideCharacterBackGroundImage();

  static constexpr int kNoStall = -2147483647 - 1;

  const DialogueConfig& config_;
  int& textIndex_;
  // The id the last step stayed at without a way on (kNoStall: it had one),
  // and whether the step under way has stored its next id or led on.
  int stalledAt_ = kNoStall;
  bool moved_ = false;
};
