#pragma once
// The national-team tab of another footballer's information screen: the same
// panels whatever footballer is shown, without the retire/resume button.
#include "info/CountryTeamTab.h"

class OtherMemberCountryInformationInterface : public CountryTeamTab {};
