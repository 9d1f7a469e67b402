/*
 * Builds the whole contract offer screen: invitation, offer cards, letter, negotiation,
 * confirmation dialogs and the success and failure panels. The builders create nodes and hand
 * their pointers to the interface components, which hold the behaviour. Building order matters,
 * because later builders copy pointers that earlier ones stored in RecommendInterface.
 * BuildEndPanel comes last and makes the links that cross between panels. The developer set adds a
 * status line and a simple dialogue panel to follow the flow by eye.
 */
#include "offers/OffersScreen.h"

#include <string>

#include "calendar/GameDate.h"
#include "career/GameMainInterfaceDialogue.h"
#include "footballer/Character.h"
#include "offers/AcceptContractSuccessInterface.h"
#include "offers/DetailedContractInterface.h"
#include "offers/EndPanelInterface.h"
#include "offers/NegotiationInterface.h"
#include "offers/RecommendInterface.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"
#include "world/DevWorld.h"
#include "game/LoadPlayer.h"

namespace offers_screen {
namespace {

using fc::Hidden;

// Sizes given in a single call, such as 20 or 28 below, take the place of this default of 24.
const fc::Kit kit = fc::Kit().TextSize(24).ButtonSize(24);

// Captions of the nine card texts and of the eight terms.
const char* const kCardCaptions[] = {"国家", "俱乐部", "等级", "赛事", "所在地", "球场", "容量", "主教练", "阵型"};
// Term order is shared by these captions, kTermNames, the letter's term list and the Step numbers
// in NegotiationInterface; changing it in one place would label a value wrongly.
const char* const kTermCaptions[] = {"合约年限", "周薪", "进球奖金", "助攻奖金", "防守奖金", "黄牌罚款", "红牌罚款", "禁赛罚款"};
// These become node names: the letter has contractYear, the negotiation panel termYear, and so on.
const char* const kTermNames[] = {"Year", "Amount", "GoalBonus", "AssistBonus", "DefensiveBonus",
                                  "YellowCardFine", "RedCardFine", "SuspensionFine"};

// Stores one card's widgets in the members numbered n, so card 2 is bound by case 1. The macro
// relies on the local names emblem, texts, letter, accept, marker, isNew and brokeDown in
// BuildCard, and the indexes into texts follow kCardCaptions.
#define FC_BIND_CARD(n)                                                                                     \
  case n - 1:                                                                                               \
    offers.mainPanelTeam##n##Emblem = emblem;                                                               \
    offers.mainPanelTeam##n##CountryText = texts[0];                                                        \
    offers.mainPanelTeam##n##NameText = texts[1];                                                           \
    offers.mainPanelTeam##n##GradeText = texts[2];                                                          \
    offers.mainPanelTeam##n##CompetitionTypeText = texts[3];                                                \
    offers.mainPanelTeam##n##LocationText = texts[4];                                                       \
    offers.mainPanelTeam##n##StadiumText = texts[5];                                                        \
    offers.mainPanelTeam##n##StadiumCapacityText = texts[6];                                                \
    offers.mainPanelTeam##n##CoachNameText = texts[7];                                                      \
    offers.mainPanelTeam##n##LineupText = texts[8];                                                         \
    offers.team##n##DetailedContractBtn = letter;                                                           \
    offers.team##n##AcceptContractBtn = accept;                                                             \
    offers.team##n##SubmitProposalBtn = marker;                                                             \
    offers.team##n##NewImage = isNew;                                                                       \
    offers.team##n##NegotiationBrokeDownImage = brokeDown;                                                  \
    break;

// Builds the card of one offer, with club counted from 0 while node names and members count from
// 1: club 0 becomes team1Card. An index outside 0 to 2 would still create the nodes but bind none
// of them.
void BuildCard(fc::Node& cards, RecommendInterface& offers, int club) {
  fc::Node* card = kit.Box(cards, "team" + std::to_string(club + 1) + "Card", "column");
  fc::Fill(*card, fc::Color::White());
  fc::Node* head = kit.Box(*card, "head", "row");
  fc::Image* emblem = kit.Image(*head, "emblem", "emblem/0");
  // The new mark, the broken-down mark and the proposal marker start hidden; their nodes are bound
  // below so that the interfaces can show them later.
  fc::Node* isNew = Hidden(kit.Image(*head, "newImage", "mark/new")->node());
  kit.Label(*isNew, "新", 20);
  fc::Node* brokeDown = Hidden(kit.Image(*head, "negotiationBrokeDownImage", "mark/broken")->node());
  kit.Label(*brokeDown, "谈判破裂", 20);
  std::array<fc::Text*, 9> texts{};
  for (size_t i = 0; i < texts.size(); ++i) {
    texts[i] = kit.Field(*card, "row" + std::to_string(i), std::string(kCardCaptions[i]) + "：", "value", 20);
  }
  fc::Node* buttons = kit.Box(*card, "buttons", "row");
  // The club index is captured by value because it is a parameter that ends with this call; offers
  // is captured by reference and must outlive the button.
  fc::Node* letter = kit.Button(*buttons, "detailedContractBtn", "查看合约",
                               [&offers, club] { offers.OpenDetailedContractPanel(club); }, "icon/letter");
  fc::Node* accept = kit.Button(*buttons, "acceptContractBtn", "签约", [&offers] { offers.AcceptContract(); });
  fc::Node* marker = Hidden(kit.Image(*buttons, "submitProposalBtn", "icon/proposal")->node());
  kit.Label(*marker, "待提交", 20);
  // The marker takes part in pressing but is given no action here.
  fc::Pressable(*marker, {});
  switch (club) {
    FC_BIND_CARD(1)
    FC_BIND_CARD(2)
    FC_BIND_CARD(3)
    default: break;
  }
}
#undef FC_BIND_CARD

// Builds two hidden dialogs and leaves it to RecommendInterface to show them. The first asks
// whether to submit the proposals, the second warns that leaving gives up the offers. Only the
// answers that change something call into offers; staying just uses a closer.
void BuildConfirmPanels(fc::Node& panel, RecommendInterface& offers) {
  fc::Node* change = kit.Panel(panel, "ChangeContractPanel", "dialog");
  kit.Text(*change, "text", "是否向俱乐部提交你的合约提议？", 28);
  kit.Button(*change, "yesBtn", "提交", [&offers] { offers.ChangeContractYesBtn(); });
  kit.Button(*change, "noBtn", "放弃", [&offers] { offers.ChangeContractNoBtn(); });
  offers.ChangeContractPanel = change;

  fc::Node* back = kit.Panel(panel, "backBtnPanel", "dialog");
  kit.Text(*back, "text", "谈判次数已用完，离开将放弃所有报价。", 28);
  kit.Button(*back, "noBtn", "放弃报价", [&offers] { offers.BackPanelNoBtn(); });
  kit.Closer(*back, "stayBtn", "继续考虑");
  offers.backBtnPanel = back;
}

// Builds the letter and stores its panel in offers, where BuildNegotiation picks it up. The
// component's negotiationPanel and successPanel remain null here, since those panels do not exist
// yet; BuildEndPanel sets them.
void BuildLetter(fc::Node& panel, RecommendInterface& offers) {
  fc::Node* letter = kit.Panel(panel, "detailedContractPanel", "popup");
  auto* ui = letter->AddComponent<DetailedContractInterface>();
  ui->playerNameText = kit.Text(*letter, "playerNameText", "", 28);
  ui->contextText = kit.Text(*letter, "contextText", "", 22);
  // Addresses of the members, in term order, let the loop below fill each one with the text of its
  // row.
  std::array<fc::Text**, 8> terms = {&ui->contractYearText,          &ui->contractAmountText,
                                     &ui->contractGoalBonusText,     &ui->contractAssistBonusText,
                                     &ui->contractDefensiveBonusText, &ui->contractYellowCardFineText,
                                     &ui->contractRedCardFineText,   &ui->contractSuspensionFineText};
  for (size_t i = 0; i < terms.size(); ++i) {
    fc::Node* row = kit.Box(*letter, std::string("contract") + kTermNames[i], "row");
    kit.Text(*row, "caption", std::string(kTermCaptions[i]) + "：", 22);
    *terms[i] = kit.Text(*row, "value", "", 22);
  }
  ui->formTeamNameText = kit.Text(*letter, "formTeamNameText", "", 24);
  fc::Node* buttons = kit.Box(*letter, "buttons", "row");
  kit.Button(*buttons, "backBtn", "返回", [ui] { ui->BackBtn(); });
  ui->negotiationBtn = kit.Button(*buttons, "negotiationBtn", "谈判", [ui] { ui->OpenNegotiationPanel(); },
                                 "icon/negotiate");
  // The first image equals the button's starting icon; the second is shown once three rounds are
  // used.
  ui->negotiationBtnImages = {"icon/negotiate", "icon/negotiate-used"};
  kit.Button(*buttons, "acceptContractBtn", "签约", [ui] { ui->AcceptContract(); });
  ui->detailedContractPanel = letter;
  offers.detailedContractPanel = letter;
}

// Sub and Add are template parameters because each lambda has its own type. The widget pointers
// are taken by reference, so the component's members are assigned directly.
template <class Sub, class Add>
void BuildTermRow(fc::Node& parent, int term, fc::Text*& current, fc::Image*& arrow, fc::Text*& result,
                  fc::Text*& change, Sub sub, Add add) {
  fc::Node* row = kit.Box(parent, std::string("term") + kTermNames[term], "row");
  kit.Text(*row, "caption", kTermCaptions[term], 22);
  current = kit.Text(*row, "current", "", 22);
  // The answer image starts transparent with no sprite, the same look that an answer of zero gives
  // on refresh.
  arrow = kit.Image(*row, "answer", "", fc::Color::Clear());
  kit.Button(*row, "subBtn", "－", sub);
  change = kit.Text(*row, "change", "", 22);
  kit.Button(*row, "addBtn", "＋", add);
  result = kit.Text(*row, "result", "", 22);
}

// Ties a term's number to its widgets and step methods by name: row 2 with GoalBonus binds
// contractGoalBonusText and calls SubContractGoalBonus, which steps term 2. Number and name must
// agree, since the number picks the caption and the name picks the behaviour.
#define FC_TERM_ROW(i, Term)                                                                              \
  BuildTermRow(*negotiation, i, ui->contract##Term##Text, ui->contract##Term##Image,                       \
               ui->contract##Term##NewText, ui->chooseContract##Term##Text, [ui] { ui->SubContract##Term(); }, \
               [ui] { ui->AddContract##Term(); });

// Needs the cards, the back and submit buttons and the letter to be built first, because it copies
// their pointers out of offers. Built earlier, it would keep null pointers, as nothing updates the
// copies afterwards.
void BuildNegotiation(fc::Node& panel, RecommendInterface& offers) {
  fc::Node* negotiation = kit.Panel(panel, "negotiationPanel", "dialog");
  auto* ui = negotiation->AddComponent<NegotiationInterface>();
  kit.Text(*negotiation, "title", "合约谈判", 30);
  FC_TERM_ROW(0, Year)
  FC_TERM_ROW(1, Amount)
  FC_TERM_ROW(2, GoalBonus)
  FC_TERM_ROW(3, AssistBonus)
  FC_TERM_ROW(4, DefensiveBonus)
  FC_TERM_ROW(5, YellowCardFine)
  FC_TERM_ROW(6, RedCardFine)
  FC_TERM_ROW(7, SuspensionFine)
  fc::Node* buttons = kit.Box(*negotiation, "buttons", "row");
  kit.Button(*buttons, "backBtn", "返回", [ui] { ui->BackBtn(); });
  kit.Button(*buttons, "confirmBtn", "确认", [ui] { ui->ConfirmBtn(); });
  ui->addOrSubimages = {"icon/up", "icon/down"};
  ui->negotiationPanel = negotiation;
  ui->detailedContractPanel = offers.detailedContractPanel;
  // Indexed by club from 0, so the first entry belongs to team 1; ConfirmBtn uses the same index
  // for all three arrays.
  ui->detailedContractBtns = {offers.team1DetailedContractBtn, offers.team2DetailedContractBtn,
                              offers.team3DetailedContractBtn};
  ui->acceptContractBtns = {offers.team1AcceptContractBtn, offers.team2AcceptContractBtn,
                            offers.team3AcceptContractBtn};
  ui->submitProposalBtns = {offers.team1SubmitProposalBtn, offers.team2SubmitProposalBtn,
                            offers.team3SubmitProposalBtn};
  ui->mainInterfaceConfirmSubmitProposalBtn = offers.confirmSubmitProposalBtn;
  ui->mainInterfaceBackBtn = offers.backBtn;
  // Copied by value, so the images have to be set in offers before this runs; ConfirmBtn uses the
  // second for a letter that can no longer be opened.
  ui->detailedContractImages = offers.detailedContractImages;
  offers.negotiationPanel = negotiation;
}
#undef FC_TERM_ROW

// Sets the images first, then builds the cards, the bottom buttons, the confirmation dialogs, the
// letter and the negotiation panel, each step using what the earlier ones left in offers. The
// success, failure and end panels are linked later by the caller.
fc::Node* BuildRecommendPanel(fc::Node& endPanel) {
  fc::Node* panel = kit.Panel(endPanel, "recommendPanel", "column");
  auto* offers = panel->AddComponent<RecommendInterface>();
  // Makes one emblem name per offer row, from emblem/0 up to kOfferRows - 1.
  for (int row = 0; row < RecommendInterface::kOfferRows; ++row)
    offers->countryImages.push_back("emblem/" + std::to_string(row));
  offers->detailedContractImages = {"icon/letter", "icon/letter-used"};
  offers->submitProposalImages = {"icon/proposal", "icon/proposal-answered"};
  offers->captionText = kit.Box(*panel, "captionText", "row");
  kit.Text(*offers->captionText, "text", "三家职业俱乐部向你发出了合约报价。", 26);
  offers->mainPanel = kit.Box(*panel, "mainPanel", "row");
  for (int club = 0; club < 3; ++club) BuildCard(*offers->mainPanel, *offers, club);
  fc::Node* buttons = kit.Box(*panel, "buttons", "row");
  offers->backBtn = kit.Button(*buttons, "backBtn", "返回", [offers] { offers->BackBtn(); });
  // Starts hidden beside the back button. Confirming a proposal in the negotiation panel shows
  // this one and hides the other, so the user is led to submit.
  offers->confirmSubmitProposalBtn = Hidden(
      kit.Button(*buttons, "confirmSubmitProposalBtn", "提交提议", [offers] { offers->ConfirmSubmitProposalBtn(); }));
  BuildConfirmPanels(*panel, *offers);
  BuildLetter(*panel, *offers);
  BuildNegotiation(*panel, *offers);
  return panel;
}

// The developer set's stand-in for the main-screen dialogue: the line it
// would start from.
class DevDialoguePanel : public fc::Component {
 public:
  // May be null; OnShow then writes nothing.
  fc::Text* lineText = nullptr;
  void OnShow() override {
    // Reads the index at the moment of showing, so AcceptContractSuccessInterface::CloseBtn has to
    // set it before it shows this panel. After a signing the line names 69.
    if (lineText) lineText->text = "主界面对话从第" + std::to_string(GameMainInterfaceDialogue::textIndex) + "句开始";
  }
};

// The developer set's status line: date, slot, stamina and rounds used.
class DevOfferStatus : public fc::Component {
 public:
  fc::Text* statusText = nullptr;
  // Rebuilds the line from the current game state on each update, so no part of the offer flow has
  // to notify it. Without a player the stamina reads 0.
  void Update(double) override {
    const Character* user = LoadPlayer::playerCharacter;
    std::string text = std::to_string(GameDate::year) + "-" + std::to_string(GameDate::month) + "-" +
                       std::to_string(GameDate::day) + " 时段" + std::to_string(GameDate::currentTime) +
                       " 体力" + std::to_string(user ? user->brawn : 0) + " 谈判次数" +
                       std::to_string(EndPanelInterface::negotiationCount) +
                       (EndPanelInterface::isAcceptContract ? " 已签约" : "");
    // The text is assigned only when it differs, which leaves the widget untouched on updates
    // where nothing changed.
    if (statusText && statusText->text != text) statusText->text = text;
  }
};

}  // namespace

// Creates the panels first and links them afterwards, since several refer to each other.
// dialoguePanel may be null: closing the success panel then only hides the end panel and sets the
// dialogue line.
fc::Node* BuildEndPanel(fc::Node& parent, fc::Node* dialoguePanel) {
  fc::Node* endPanel = kit.Panel(parent, "endPanel", "column");
  auto* end = endPanel->AddComponent<EndPanelInterface>();
  fc::Node* intro = kit.Panel(*endPanel, "mainInterfacePanel", "column");
  kit.Text(*intro, "text", "青训营生涯即将结束，职业俱乐部希望与你签约。是否查看报价？", 28);
  fc::Node* introButtons = kit.Box(*intro, "buttons", "row");
  kit.Button(*introButtons, "acceptRecommendBtn", "查看报价", [end] { end->AcceptRecommendBtn(); });
  kit.Button(*introButtons, "rejectionRecommendBtn", "拒绝", [end] { end->RejectionRecommendBtn(); });
  kit.Button(*introButtons, "helpBtn", "帮助", [end] { end->OpenHelpPanel(); });
  fc::Node* help = kit.Panel(*endPanel, "helpPanel", "popup");
  kit.Text(*help, "text",
          "每次谈判、提交提议或签约都会用掉一个时段并消耗10点体力。"
          "提议降低薪资和奖金会被接受，提高罚款会被接受；要求更改禁赛罚款可能导致谈判破裂。",
          24);
  kit.Closer(*help, "closeBtn", "关闭");

  fc::Node* recommend = BuildRecommendPanel(*endPanel);
  auto* offers = recommend->GetComponent<RecommendInterface>();

  fc::Node* success = kit.Panel(*endPanel, "SuccessPanel", "dialog");
  auto* successUi = success->AddComponent<AcceptContractSuccessInterface>();
  kit.Text(*success, "text", "恭喜你签下了职业合约！", 30);
  kit.Button(*success, "closeBtn", "确定", [successUi] { successUi->CloseBtn(); });
  // The success panel's close button acts on the whole end panel, not just on its own dialog, and
  // then opens the dialogue.
  successUi->endPanel = endPanel;
  successUi->dialoguePanel = dialoguePanel;

  fc::Node* failure = kit.Panel(*endPanel, "failurePanel", "dialog");
  kit.Text(*failure, "text", "这一次没有签下职业合约。", 30);
  // The closer is given endPanel as its target, so confirming a failure leaves the whole offer
  // screen, whereas the help closer above names no target.
  kit.Closer(*failure, "closeBtn", "确定", endPanel);

  // EndPanelInterface::OnShow hides these five and then picks one, so they must be linked before
  // endPanel is first shown.
  end->mainInterfacePanel = intro;
  end->helpPanel = help;
  end->recommendPanel = recommend;
  end->SuccessPanel = success;
  end->failurePanel = failure;
  offers->successPanel = success;
  offers->failurePanel = failure;
  offers->endPanel = endPanel;
  // The letter is found by its node name, so renaming detailedContractPanel in BuildLetter means
  // changing it here too. Without these links the letter's signing and negotiation buttons would
  // have no panel to open.
  recommend->FindChild("detailedContractPanel")->GetComponent<DetailedContractInterface>()->successPanel = success;
  recommend->FindChild("detailedContractPanel")->GetComponent<DetailedContractInterface>()->negotiationPanel =
      offers->negotiationPanel;
  return endPanel;
}

void BuildDevScreenSet(fc::Node& root) {
  // A world is built only when there is no player yet, so a running one is kept. It comes before
  // the panels, which read the player and the date when shown or updated.
  if (!LoadPlayer::playerCharacter) DevWorld::Build(2022, 1);
  root.AddComponent<fc::Layout>("screen");
  root.AddComponent<fc::Image>("bg/office", fc::Color::White());
  fc::Node* bar = kit.Box(root, "toolBar", "row");
  kit.Text(*bar, "title", "合约报价", 36);
  auto* status = bar->AddComponent<DevOfferStatus>();
  status->statusText = kit.Text(*bar, "statusText", "", 24);
  // Built before the end panel because its pointer is passed on as the dialogue to open after a
  // signing.
  fc::Node* dialogue = kit.Panel(root, "dialoguePanel", "popup");
  dialogue->AddComponent<DevDialoguePanel>()->lineText = kit.Text(*dialogue, "lineText", "", 28);
  kit.Closer(*dialogue, "closeBtn", "关闭");
  fc::Node* endPanel = BuildEndPanel(root, dialogue);
  // The end panel stays hidden until this button is pressed. It can be pressed again later, and
  // with rounds already used it opens directly on the offers.
  kit.Button(*bar, "openEndPanelBtn", "打开报价", [endPanel] { endPanel->Show(); });
}

}  // namespace offers_screen
