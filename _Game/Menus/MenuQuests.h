/*
 * Declares a panel whose quest log handlers start routines that share the displayed figure and a
 * flag, by which a new quest waits for a running completion.
 */
#pragma once
#include <string>

#include "CorvalleTools/MenuManager/Menu.h"
#include "CorvalleTools/MenuManager/UiAnimation/AnimationComponents.h"
#include "_Game/Quests/QuestLog.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Gravelmarch::Menus {

// The heads-up panel of the current quest: description, icon and, for counted quests, the
// advancement counting up; a completion holds the old quest two seconds before the next.
class MenuQuests : public CorvalleTools::Menus::Menu {
  GM_OBJECT(MenuQuests, CorvalleTools::Menus::Menu)
 public:
  // Serves twice: as the length of a count and as the pause before the completion animation, which
  // gives the last count time to finish.
  static constexpr float REFRESH_DURATION = 0.5f;
  static constexpr float COMPLETE_DURATION = 1.5f;

  engine::Ref<engine::Text> _questDescriptionText;
  engine::Ref<engine::Image> _questCountIcon;
  engine::Ref<engine::Image> _questNoCountIcon;
  engine::Ref<engine::Text> _questCountText;
  engine::Ref<CorvalleTools::Menus::AnimationPlayer> _completeAnimation;

  static inline engine::Ref<MenuQuests> m_instance;
  static MenuQuests* Instance();

  static std::string CountString(int count, int total);
  bool IsCompleting() const { return isCompleting_; }

  void OnQuestInitialized(const QuestLog::QuestAdvancement& data);
  void OnQuestProgressed(const QuestLog::QuestAdvancement& data);
  void OnQuestCompleted(const QuestLog::QuestAdvancement& data);
  void OnAllQuestsFinished();

  void Awake() override;

 protected:
  void OnShowStart() override;
  void OnHideStart() override;

 private:
  QuestLog* Log();
  void RefreshAtOnce();
  void Unsubscribe();
  engine::Routine CountingUp(int target, int total);
  engine::Routine Completing();
  engine::Routine NewQuest();
  void PlayCompleteAnimation();

  // Kept from the first lookup, so that Unsubscribe reaches the log the tokens came from.
  engine::Ref<QuestLog> questLog_;
  engine::RoutineHandle refresher_;
  // The figure last shown, possibly mid-count, and the start of the next count.
  int value_ = 0;
  bool isCompleting_ = false;
  // Zero stands for no subscription; Unsubscribe sets all four back to it.
  engine::EventToken initToken_ = 0, progressToken_ = 0, completeToken_ = 0, finishedToken_ = 0;
};

}  // namespace Gravelmarch::Menus
