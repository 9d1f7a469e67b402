/*
 * Describes the running career's record as data: for each group its size, alignment and the end of
 * its data, and for each field its place and how it is kept. Build writes the table by hand
 * through three macros, one for each kind of keeping, and takes the longer field lists from the
 * macros that the groups' own headers provide. Make and GroupOf measure the layout on default-made
 * objects, so the numbers follow the compiler's real layout. Groups builds the table once and
 * hands out the same one from then on. A new career field needs an entry here as well.
 */
#include "world/CareerFields.h"

#include "world/Career.h"

namespace career_fields {
namespace {

// A default-made record of each group type, to find where its fields lie.
template <class G>
const G& Probe() {
  // One object per type, made on first use; a group must therefore be default-constructible.
  static const G probe{};
  return probe;
}

template <class G, class M>
Field Make(M G::*member, const char* name, Kept kept, const char* where) {
  // Measures the distance from the object's start to the member on a real object, since offsetof
  // takes a member's name and not a pointer to member. For a group that begins with two 4-byte
  // ints, the first gets offset 0 and the second offset 4.
  const G& probe = Probe<G>();
  const auto offset = static_cast<std::size_t>(reinterpret_cast<const char*>(&(probe.*member)) -
                                               reinterpret_cast<const char*>(&probe));
  return Field{name, kept, where, offset, sizeof(M), alignof(M)};
}

// Adds one char behind a group to show where the group's data ends. A char needs no alignment, so
// it takes the first free byte, which may lie inside the group's tail padding where the ABI allows
// that. A group of an 8-byte pointer and a 4-byte int has size 16, but its data can end at 12. The
// group must not be final, because this derives from it.
template <class G>
struct Tail : G {
  char next = 0;
};

template <class G>
Group GroupOf(const char* name, std::vector<Field> fields) {
  static const Tail<G> tail{};
  // The distance is taken from the group's part of the object, so dataEnd counts from the same
  // start as the field offsets.
  const auto dataEnd = static_cast<std::size_t>(reinterpret_cast<const char*>(&tail.next) -
                                                reinterpret_cast<const char*>(static_cast<const G*>(&tail)));
  return Group{name, sizeof(G), alignof(G), dataEnd, std::move(fields)};
}

// The three macros differ only in the kind of keeping. #f makes the name from the member itself,
// so a renamed member stops the build here instead of leaving a stale name. The last argument is a
// file name for a saved field and a reason for the other two kinds.
#define FC_SAVED(G, f, file) Make(&G::f, #f, Kept::Saved, file)
#define FC_DERIVED(G, f, why) Make(&G::f, #f, Kept::Derived, why)
#define FC_NOT_SAVED(G, f, why) Make(&G::f, #f, Kept::NotSaved, why)

// Reasons shared by several fields are written once; kPanel serves the loop's panels, and kChoice
// serves groups further down as well.
constexpr const char* kPanel = "a panel of the career screens that the loop shows, named while the screens stand";
constexpr const char* kChoice = "a choice of the screen shown: a new career or a load starts without one";

std::vector<Group> Build() {
  std::vector<Group> groups;
  // The outer record comes first, then its groups in the order of its members. Here "group" stands
  // in place of a file name: how the values are really kept is told by each group's own entry. The
  // screens group, for example, is marked saved here although none of its fields is.
  groups.push_back(GroupOf<Career>(
      "Career", {FC_SAVED(Career, clock, "group"), FC_SAVED(Career, yearPlan, "group"),
                 FC_SAVED(Career, weekPlan, "group"), FC_SAVED(Career, world, "group"),
                 FC_SAVED(Career, league, "group"), FC_SAVED(Career, loop, "group"),
                 FC_SAVED(Career, weekly, "group"), FC_SAVED(Career, mail, "group"),
                 FC_SAVED(Career, news, "group"), FC_SAVED(Career, office, "group"),
                 FC_SAVED(Career, story, "group"), FC_SAVED(Career, offers, "group"),
                 FC_SAVED(Career, houses, "group"), FC_SAVED(Career, slots, "group"),
                 FC_SAVED(Career, screens, "group")}));
  // The whole clock goes into one file, the derived-looking indices included.
  groups.push_back(GroupOf<ClockState>(
      "clock", {FC_SAVED(ClockState, year, "time.txt"), FC_SAVED(ClockState, month, "time.txt"),
                FC_SAVED(ClockState, day, "time.txt"), FC_SAVED(ClockState, weekNumber, "time.txt"),
                FC_SAVED(ClockState, week, "time.txt"), FC_SAVED(ClockState, currentTime, "time.txt"),
                FC_SAVED(ClockState, dayOfYearIndex, "time.txt"), FC_SAVED(ClockState, weekOfYearIndex, "time.txt"),
                FC_SAVED(ClockState, monthOfYearIndex, "time.txt")}));
  groups.push_back(GroupOf<YearPlanState>("yearPlan", {FC_SAVED(YearPlanState, scheduleDates, "schedule.txt")}));
  groups.push_back(GroupOf<WeekPlanState>("weekPlan", {FC_SAVED(WeekPlanState, weekScheDules, "weekSchedule.txt")}));
  // The saved fields of this group are spread over three files, so no single file restores it.
  groups.push_back(GroupOf<WorldState>(
      "world",
      {FC_SAVED(WorldState, playerteams, "teams.txt"), FC_SAVED(WorldState, playerCharacter, "player.txt"),
       FC_SAVED(WorldState, isBeginner, "beginner.txt"),
       FC_NOT_SAVED(WorldState, clubsOwner, "which screen set's nodes hold the clubs, set when the clubs are made"),
       FC_NOT_SAVED(WorldState, builtWorld, "the nodes of a world that a developer aid or a test built directly")}));
  // Nothing in this group is stored in a slot, so after a load these values have to be made again
  // or start empty.
  groups.push_back(GroupOf<LeagueState>(
      "league",
      {FC_DERIVED(LeagueState, youthTrainingCampCompetition,
                  "made from the clubs' league places when the main screen starts after the club choice"),
       FC_DERIVED(LeagueState, youthTrainingCampCompetitionDate, "made with the fixture table from today's season"),
       FC_DERIVED(LeagueState, weather, "drawn for each round as the loop prepares it"),
       FC_NOT_SAVED(LeagueState, competitionInformation,
                    "the records of the round last played, for the live panel and the rankings until the next round"),
       FC_NOT_SAVED(LeagueState, competitionInfromationText, "the score ticker of the round last played")}));
  // The travel flag is the only saved field; the rest is remade or belongs to the screens and the
  // round in play.
  groups.push_back(GroupOf<LoopState>(
      "loop",
      {FC_SAVED(LoopState, isParticipateInPreompetitionTrainingOrTravelTime, "travel.txt"),
       FC_DERIVED(LoopState, youthTrainingCampTeamIndexList, "the league table's order, sorted anew from the clubs"),
       FC_NOT_SAVED(LoopState, isCompetition, "true from the pre-match screen until the live panel closes"),
       FC_NOT_SAVED(LoopState, playerCompetitionPanel, kPanel), FC_NOT_SAVED(LoopState, playerDialoguePanel, kPanel),
       FC_NOT_SAVED(LoopState, playerPopupPanel, kPanel), FC_NOT_SAVED(LoopState, playerEndPanel, kPanel),
       FC_NOT_SAVED(LoopState, playerBeginnerEndPanel, kPanel), FC_NOT_SAVED(LoopState, playerPlotDialoguePanel, kPanel),
       FC_NOT_SAVED(LoopState, youthTrainingCampCompetition, "a test's stand-in for the league's round driver"),
       FC_NOT_SAVED(LoopState, lastRound, "a test's stand-in for the last round's records")}));
  // One group in two files: the footballer has his own, and the matches and the money share the
  // other.
  groups.push_back(GroupOf<WeeklyState>(
      "weekly", {FC_SAVED(WeeklyState, playerCharacter, "weeklySettlement_Character.txt"),
                 FC_SAVED(WeeklyState, playerMatch, "weeklySettlement_MatchAndMoney.txt"),
                 FC_SAVED(WeeklyState, playerMoney, "weeklySettlement_MatchAndMoney.txt")}));
  groups.push_back(GroupOf<MailState>("mail", {FC_SAVED(MailState, mails, "mail.txt")}));
  groups.push_back(GroupOf<NewsState>("news", {FC_SAVED(NewsState, hotNews, "hotNew.txt")}));
  {
    std::vector<Field> fields;
// The header's list calls this macro once for each cooling time, so a field added there appears
// here without an edit. The start value is part of the list's form and is not used. The semicolon
// is in the macro because the list supplies only the calls.
#define FC_COOLING_ENTRY(field, start) fields.push_back(FC_SAVED(OfficeState, field, "coolingTime.txt"));
    FC_COOLING_TIME_FIELDS(FC_COOLING_ENTRY)
#undef FC_COOLING_ENTRY
    constexpr const char* kQuestion = "the office's question cool-down: after a load a question can be asked at once";
    // These four are not taken from the cooling-time list above, so they are entered by hand.
    fields.push_back(FC_NOT_SAVED(OfficeState, questionYear, kQuestion));
    fields.push_back(FC_NOT_SAVED(OfficeState, questionMonth, kQuestion));
    fields.push_back(FC_NOT_SAVED(OfficeState, questionDay, kQuestion));
    fields.push_back(FC_NOT_SAVED(OfficeState, dialogueTexts, "the coach dialogue box's lines; every request refills them"));
    groups.push_back(GroupOf<OfficeState>("office", std::move(fields)));
  }
  {
    std::vector<Field> fields;
// Works like the cooling-time list, but each entry brings a type and a name; the type is ignored
// because Make deduces it from the member.
#define FC_LWZ_PLOT_ENTRY(type, name) fields.push_back(FC_SAVED(StoryState, name, "lwzPlot.txt"));
    FC_LWZ_PLOT_FIELDS(FC_LWZ_PLOT_ENTRY)
#undef FC_LWZ_PLOT_ENTRY
    constexpr const char* kLine = "the next line of a dialogue panel; its trigger sets it before the panel opens";
    // The two line indices are entered by hand, after the plot fields from the list.
    fields.push_back(FC_NOT_SAVED(StoryState, characterDialogueTextIndex, kLine));
    fields.push_back(FC_NOT_SAVED(StoryState, mainDialogueTextIndex, kLine));
    groups.push_back(GroupOf<StoryState>("story", std::move(fields)));
  }
  {
    // Three fields are entered directly; the rest come from two lists that must stay apart, as one
    // is saved and the other is not.
    std::vector<Field> fields = {FC_SAVED(OfferState, negotiationCount, "contractRecommend.txt"),
                                 FC_SAVED(OfferState, isAcceptRecommend, "contractRecommend.txt"),
                                 FC_SAVED(OfferState, isAcceptContract, "contractRecommend.txt")};
#define FC_OFFER_SAVED(type, name) fields.push_back(FC_SAVED(OfferState, name, "contractRecommend.txt"));
// Same form as the saving macro, so a proposal moved between the two lists in the header changes
// its kind here by itself.
#define FC_OFFER_PROPOSAL(type, name) \
  fields.push_back(FC_NOT_SAVED(OfferState, name, "a pending proposal of the negotiation screen, made anew there"));
    FC_RECOMMEND_STATICS(FC_OFFER_SAVED)
    FC_RECOMMEND_PROPOSALS(FC_OFFER_PROPOSAL)
#undef FC_OFFER_SAVED
#undef FC_OFFER_PROPOSAL
    fields.push_back(FC_NOT_SAVED(OfferState, teamIndex, kChoice));
    groups.push_back(GroupOf<OfferState>("offers", std::move(fields)));
  }
  {
    constexpr const char* kFactor = "the lot classes' price factors: nothing changes them from 1.0";
    // The five property lists share one file. The home itself is only found again from them, so it
    // needs no place of its own in the slot.
    groups.push_back(GroupOf<HouseState>(
        "houses", {FC_NOT_SAVED(HouseState, housePricesFluctuate1, kFactor),
                   FC_NOT_SAVED(HouseState, housePricesFluctuate2, kFactor),
                   FC_NOT_SAVED(HouseState, housePricesFluctuate3, kFactor),
                   FC_NOT_SAVED(HouseState, housePricesFluctuate4, kFactor),
                   FC_NOT_SAVED(HouseState, housePricesFluctuate5, kFactor),
                   FC_NOT_SAVED(HouseState, housePricesFluctuate6, kFactor),
                   FC_NOT_SAVED(HouseState, housePricesFluctuate7, kFactor),
                   FC_SAVED(HouseState, purchasePropertyList, "houses.txt"),
                   FC_SAVED(HouseState, leasePropertyList, "houses.txt"),
                   FC_SAVED(HouseState, myPropertyList, "houses.txt"),
                   FC_SAVED(HouseState, mySellingPropertyList, "houses.txt"),
                   FC_SAVED(HouseState, myLeasePropertyList, "houses.txt"),
                   FC_DERIVED(HouseState, house, "the home, found anew in the lists when the home screen opens"),
                   FC_NOT_SAVED(HouseState, changeNutritionPlanIndex, kChoice)}));
  }
  // None of these is written to a slot: they say which slot is in use and hold what was read from
  // it.
  groups.push_back(GroupOf<SlotState>(
      "slots", {FC_NOT_SAVED(SlotState, index, "the slot the slot screen chose"),
                FC_NOT_SAVED(SlotState, loadOrSavaIndex, "the slot the running career came from"),
                FC_DERIVED(SlotState, IsCreate, "a slot that holds only a footballer and his start date"),
                FC_NOT_SAVED(SlotState, loaded, "a slot read whole, until the career screens take it")}));
  // Every field here shares one reason, so a new career or a load must leave the whole group at
  // its defaults.
  groups.push_back(GroupOf<ScreenChoices>(
      "screens",
      {FC_NOT_SAVED(ScreenChoices, mainTeamIndex, kChoice), FC_NOT_SAVED(ScreenChoices, otherMemberTeamIndex, kChoice),
       FC_NOT_SAVED(ScreenChoices, otherMemberMemberIndex, kChoice),
       FC_NOT_SAVED(ScreenChoices, otherMemberPlayerTeamIndex, kChoice),
       FC_NOT_SAVED(ScreenChoices, otherMemberPlayerMemberIndex, kChoice),
       FC_NOT_SAVED(ScreenChoices, otherMemberClubTeamIndex, kChoice),
       FC_NOT_SAVED(ScreenChoices, otherMemberClubMemberIndex, kChoice),
       FC_NOT_SAVED(ScreenChoices, competitionTeam1Index, kChoice),
       FC_NOT_SAVED(ScreenChoices, competitionTeam2Index, kChoice),
       FC_NOT_SAVED(ScreenChoices, isQuickSimulation, kChoice), FC_NOT_SAVED(ScreenChoices, position1, kChoice),
       FC_NOT_SAVED(ScreenChoices, position2, kChoice), FC_NOT_SAVED(ScreenChoices, position3, kChoice),
       FC_NOT_SAVED(ScreenChoices, countryIndex, kChoice), FC_NOT_SAVED(ScreenChoices, editorTeam, kChoice)}));
  return groups;
}

}  // namespace

const std::vector<Group>& Groups() {
  // Built on the first call, which the language makes happen once even with several threads; the
  // reference stays valid until the program ends.
  static const std::vector<Group> groups = Build();
  return groups;
}

}  // namespace career_fields
