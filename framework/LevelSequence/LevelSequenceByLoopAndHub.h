#pragma once
#include "framework/LevelSequence/LevelSequenceByLoop.h"

namespace CorvalleFramework {

// A looping level list with a hub level beside it.
class LevelSequenceByLoopAndHub : public LevelSequenceByLoop {
  GM_OBJECT(LevelSequenceByLoopAndHub, LevelSequenceByLoop)
 public:
  engine::Ref<ContentData> _hubData;

  ContentData* GetHub() const { return _hubData.get(); }
};

}  // namespace CorvalleFramework
