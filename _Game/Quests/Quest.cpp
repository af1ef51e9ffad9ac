/*
 * Registers the fields of a quest step and its jump condition, and supplies two small helpers for
 * reading them: whether a location is named, and how progress is written.
 */
#include "_Game/Quests/Quest.h"

#include <algorithm>
#include <cctype>

namespace Gravelmarch {

GM_REGISTER(Quest::JumpCondition, "Gravelmarch.Quest.JumpCondition") {
  t.Field("Type", &JumpCondition::Type);
  t.Field("JumpToIndex", &JumpCondition::JumpToIndex);
  t.Field("Count", &JumpCondition::Count);
}

GM_REGISTER(Quest, "Gravelmarch.Quest") {
  t.Field("Description", &Quest::Description);
  t.Field("Type", &Quest::Type);
  t.Field("Icon", &Quest::Icon);
  t.Field("Count", &Quest::Count);
  t.Field("HideCount", &Quest::HideCount);
  t.Field("LocationName", &Quest::LocationName);
  t.Field("EnemyTargetName", &Quest::EnemyTargetName);
  t.Field("ObjectName", &Quest::ObjectName);
  t.Field("OpenPortalOnCompletion", &Quest::OpenPortalOnCompletion);
  t.Field("Condition", &Quest::Condition);
}

// A name made only of spaces counts as no location. The unsigned char matters because std::isspace
// is undefined for negative values.
bool Quest::UseLocation() const {
  return std::any_of(LocationName.begin(), LocationName.end(), [](unsigned char c) { return !std::isspace(c); });
}

// The value is not clamped: with a Count of 10, 12 gives "12 / 10".
std::string Quest::CountString(int value) const { return std::to_string(value) + " / " + std::to_string(Count); }

}  // namespace Gravelmarch
