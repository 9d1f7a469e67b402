/*
 * Moves through the wizard's pages one at a time, carrying the tab highlight along with the
 * visible page. ContinueBtn asks PageComplete, shows its message on refusal, and otherwise runs
 * the page's onLeave step before Switch; BackBtn goes to Switch without either. They share
 * currentInterface, which indexes the per-page arrays.
 */
#include "creation/InterfaceOption.h"

#include "creation/NameRule.h"
#include "platform/Dropdown.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace {

bool Blank(const fc::InputField* input) { return input == nullptr || name_rule::Trim(input->text()).empty(); }
bool Blank(const fc::Text* label) { return label == nullptr || name_rule::Trim(label->text).empty(); }

}  // namespace

void InterfaceOption::Awake() {
  for (int i = 0; i < kPages; ++i)
    if (interfaceOptions[i] != nullptr) interfaceOptions[i]->sprite = backGround[i];
  if (interfaceOptions[currentInterface] != nullptr)
    interfaceOptions[currentInterface]->sprite = selectbackGround[currentInterface];
}

// The message is filled in even for a page that passes, so read it only when the result is false.
// Pages 3 and 5 have no condition.
bool InterfaceOption::PageComplete(int page, std::string& message) const {
  switch (page) {
    case 0:
      message = "请完成当前页面的所有选择后再点击继续";
      return !Blank(palyername) && !Blank(reach) && !Blank(areaText) && day != nullptr && day->OptionCount() > 1 &&
             !Blank(palyerHeight) && !Blank(palyerWeight) && !Blank(position1) && !Blank(position2) &&
             !Blank(position3);
    case 1:
      message = "请完成父亲或母亲名字的填写后，再点击继续";
      return !Blank(fatherName) && !Blank(motherName);
    case 2:
      message = "请把属性点分配完后，再点击继续";
      return skeletonProp != nullptr && name_rule::Trim(skeletonProp->text) == "0";
    case 4:
      message = "请把属性点分配完后，再点击继续";
      return skillProp != nullptr && name_rule::Trim(skillProp->text) == "0";
    default:
      return true;
  }
}

void InterfaceOption::ContinueBtn(int page) {
  // A press from a page other than the current one is ignored, and the last page has no next.
  if (page != currentInterface || page >= kPages - 1) return;
  std::string message;
  if (!PageComplete(page, message)) {
    if (text != nullptr) text->text = message;
    if (panel != nullptr) panel->Show();
    return;
  }
  // Runs again each time the page is left forwards, also after a step back.
  if (onLeave[page]) onLeave[page]();
  Switch(page + 1);
}

void InterfaceOption::BackBtn(int page) {
  if (page != currentInterface || page <= 0) return;
  Switch(page - 1);
}

// The old tab and page are reset before currentInterface changes, since both are found through it.
void InterfaceOption::Switch(int to) {
  if (interfaceOptions[currentInterface] != nullptr)
    interfaceOptions[currentInterface]->sprite = backGround[currentInterface];
  if (options[currentInterface] != nullptr) options[currentInterface]->Hide();
  currentInterface = to;
  if (interfaceOptions[currentInterface] != nullptr)
    interfaceOptions[currentInterface]->sprite = selectbackGround[currentInterface];
  if (options[currentInterface] != nullptr) options[currentInterface]->Show();
}
