/*
 * Follows the quest log of the current level by events while shown. Progress restarts a routine
 * that counts the figure up; completion and initialization each start a routine of their own,
 * linked by the isCompleting_ flag, so the next quest's texts wait until the completion hold is
 * over. Showing without a current quest hides the panel at once and subscribes to nothing. The
 * figure on display is carried in value_ from one count to the next.
 */
#include "_Game/Menus/MenuQuests.h"

#include <cmath>

#include "_Game/Level/LevelController.h"
#include "_Game/Menus/GameScreen.h"
#include "_Game/Quests/Quest.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "framework/Seams/Seam.h"

namespace Gravelmarch::Menus {

namespace Screens = CorvalleFramework::Screens;

GM_REGISTER(MenuQuests, "Gravelmarch.Menus.MenuQuests") {
  t.Field("_questDescriptionText", &MenuQuests::_questDescriptionText);
  t.Field("_questCountIcon", &MenuQuests::_questCountIcon);
  t.Field("_questNoCountIcon", &MenuQuests::_questNoCountIcon);
  t.Field("_questCountText", &MenuQuests::_questCountText);
  t.Field("_completeAnimation", &MenuQuests::_completeAnimation);
}

namespace {
[[maybe_unused]] const auto seam = CorvalleFramework::Seam::Provide<Screens::Menu>(
    Screens::Names::MenuQuests, [] { return static_cast<Screens::Menu*>(MenuQuests::Instance()); });

void SetText(engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.get()) t->SetText(value);
}
void SetActive(engine::Component* c, bool active) {
  if (c) c->gameObject()->SetActive(active);
}
}  // namespace

MenuQuests* MenuQuests::Instance() { return ScreenInstance(m_instance); }
void MenuQuests::Awake() { m_instance = this; }

std::string MenuQuests::CountString(int count, int total) {
  return std::to_string(count) + " / " + std::to_string(total);
}

// The log is kept after the first find; while none is held, each call looks again, so a panel used
// before a level exists can still find it later.
QuestLog* MenuQuests::Log() {
  if (!questLog_)
    if (LevelController* level = LevelController::Instance()) questLog_ = level->QuestLog.get();
  return questLog_.get();
}

void MenuQuests::OnShowStart() {
  QuestLog* log = Log();
  if (!log || !log->HasCurrentQuest()) {
    HideImmediately();
    return;
  }
  Unsubscribe();
  initToken_ = log->QuestInitialized.Subscribe([this](const QuestLog::QuestAdvancement& d) { OnQuestInitialized(d); });
  progressToken_ = log->QuestProgressed.Subscribe([this](const QuestLog::QuestAdvancement& d) { OnQuestProgressed(d); });
  completeToken_ = log->QuestCompleted.Subscribe([this](const QuestLog::QuestAdvancement& d) { OnQuestCompleted(d); });
  finishedToken_ = log->AllQuestsFinished.Subscribe([this] { OnAllQuestsFinished(); });
  RefreshAtOnce();
}

void MenuQuests::RefreshAtOnce() {
  QuestLog* log = Log();
  Quest* quest = log ? log->CurrentQuest.get() : nullptr;
  if (!quest) return;
  SetText(_questDescriptionText, quest->Description);
  if (engine::Image* i = _questCountIcon.get()) i->sprite = quest->Icon;
  if (engine::Image* i = _questNoCountIcon.get()) i->sprite = quest->Icon;
  // A quest with a count may still hide it; then the count icon and text go off and the plain icon
  // takes their place.
  const bool counted = quest->HasCount() && !quest->HideCount;
  SetActive(_questCountIcon.get(), counted);
  SetActive(_questCountText.get(), counted);
  SetActive(_questNoCountIcon.get(), !counted);
  if (counted) {
    // Sets the figure from which the next CountingUp starts; without an advancement that is 0.
    value_ = log->Advancement ? log->Advancement->Advancement : 0;
    SetText(_questCountText, log->GetAdvancementString());
  }
}

void MenuQuests::OnQuestProgressed(const QuestLog::QuestAdvancement& data) {
  QuestLog* log = Log();
  if (!log || !log->CurrentQuest || !log->CurrentQuest->HasCount()) return;
  const auto [advancement, count] = data.Figures();
  StopRoutine(refresher_);
  refresher_ = StartRoutine(CountingUp(advancement, count));
}

engine::Routine MenuQuests::CountingUp(int target, int total) {
  const int from = value_;
  float elapsed = 0.f;
  while (elapsed < REFRESH_DURATION) {
    // Rounding up shows a figure as soon as the count leaves the one before: from 2 to 5, a
    // quarter second in, 3.5 shows as 4. From 2 to 3 the first frame shows 2 and the next already
    // 3.
    const int shown = static_cast<int>(
        std::ceil(engine::Mathf::Lerp(static_cast<float>(from), static_cast<float>(target), elapsed / REFRESH_DURATION)));
    // Stored on every frame so that a count restarted midway goes on from the figure on display.
    value_ = shown;
    SetText(_questCountText, CountString(shown, total));
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
  }
  value_ = target;
  SetText(_questCountText, CountString(target, total));
}

void MenuQuests::OnQuestCompleted(const QuestLog::QuestAdvancement&) { StartRoutine(Completing()); }

engine::Routine MenuQuests::Completing() {
  isCompleting_ = true;
  co_await engine::WaitForSeconds(REFRESH_DURATION);
  PlayCompleteAnimation();
  co_await engine::WaitForSeconds(COMPLETE_DURATION);
  isCompleting_ = false;
}

void MenuQuests::OnQuestInitialized(const QuestLog::QuestAdvancement&) { StartRoutine(NewQuest()); }

// The next quest may be initialized while the old one is still held; replacing the texts then
// would cut the completion short.
engine::Routine MenuQuests::NewQuest() {
  while (isCompleting_) co_await engine::NextFrame();
  RefreshAtOnce();
  PlayCompleteAnimation();
}

void MenuQuests::PlayCompleteAnimation() {
  if (CorvalleTools::Menus::AnimationPlayer* player = _completeAnimation.get()) player->Play();
}

void MenuQuests::OnAllQuestsFinished() { Hide(); }

void MenuQuests::Unsubscribe() {
  // Uses the stored log, not Log(), since the tokens belong to the log they were taken from and no
  // new one should be looked up here.
  if (QuestLog* log = questLog_.get()) {
    log->QuestInitialized.Unsubscribe(initToken_);
    log->QuestProgressed.Unsubscribe(progressToken_);
    log->QuestCompleted.Unsubscribe(completeToken_);
    log->AllQuestsFinished.Unsubscribe(finishedToken_);
  }
  initToken_ = progressToken_ = completeToken_ = finishedToken_ = 0;
}

void MenuQuests::OnHideStart() {
  StopRoutine(refresher_);
  Unsubscribe();
}

}  // namespace Gravelmarch::Menus
