/*
 * Folds and unfolds a group by switching its rows on and off, turning its icon and fitting the
 * field holder's height to what is left. ToggleFold adds the layout work after that: the group at
 * once, then the whole window through its CallRebuild.
 */
#include "devtools/MobileDebugger/Minion.h"

#include "devtools/MobileDebugger/Agent.h"
#include "devtools/MobileDebugger/MobileDebuggerGUI.h"
#include "engine/object/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace CorvalleTools::MobileDebugger {

GM_REGISTER(Minion, "CorvalleTools.MobileDebugger.Minion") {
  t.Field("_ui", &Minion::_ui);
  t.Field("Title", &Minion::Title);
  t.Field("Self", &Minion::Self);
  t.Field("FieldHolder", &Minion::FieldHolder);
  t.Field("FieldLayout", &Minion::FieldLayout);
  t.Field("FoldIconRT", &Minion::FoldIconRT);
  t.Field("FoldIconImage", &Minion::FoldIconImage);
  t.Field("_folded", &Minion::_folded);
  t.Method("Fold", &Minion::Fold);
  t.Method("ToggleFold", &Minion::ToggleFold);
}

// Rows have to be switched before FitFields runs, because the height it takes comes from the grid
// of shown rows.
void Minion::Fold(bool folded) {
  for (auto& a : agents)
    if (Agent* agent = a.get()) agent->gameObject()->SetActive(!folded);
  _folded = folded;
  if (FoldIconRT) FoldIconRT->SetLocalEulerAngles({0.f, 0.f, folded ? 0.f : -90.f});
  FitFields();
}

void Minion::FitFields() {
  engine::RectTransform* holder = FieldHolder.get();
  if (!holder || !FieldLayout) return;
  engine::Vector2 size = holder->sizeDelta();
  size.y = FieldLayout->preferredHeight();
  holder->SetSizeDelta(size);
}

void Minion::ToggleFold() {
  Fold(!_folded);
  if (Self) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*Self);
  if (MobileDebuggerGUI* ui = _ui.get()) ui->CallRebuild();
}

}  // namespace CorvalleTools::MobileDebugger
