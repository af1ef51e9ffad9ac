/*
 * Shows how components join the debugger console: they register marked fields and methods, then
 * subscribe themselves. Each class pairs Subscribe with an UnSubscribe in OnDestroy, so the
 * console does not keep a component that is gone.
 */
#include "devtools/Examples/Dummy.h"

#include <cstdio>

#include "devtools/MobileDebugger/MobileDebugger.h"
#include "engine/core/Debug.h"

namespace CorvalleTools {

using Command = MobileDebugger::MobileDebugger::Command;
using Registry = MobileDebugger::MobileDebugger;

GM_REGISTER(Dummy, "CorvalleTools.Dummy") {
  t.Method("TeleportCoord", &Dummy::TeleportCoord, {Command("Teleport player on grid").Attribute()},
           engine::MethodOptions::Params({{"coord", std::nullopt}}));
}

GM_REGISTER(Dummy2, "CorvalleTools.Dummy2") {
  t.Field("euh", &Dummy2::euh).Attr(Command::kName, Command().ToJson());
  t.Field("coord", &Dummy2::coord).Attr(Command::kName, Command().ToJson());
  t.Field("pos", &Dummy2::pos).Attr(Command::kName, Command().ToJson());
  // Test is named by string, so it must also be registered as a method below.
  t.Field("color", &Dummy2::color).Attr(Command::kName, Command("Test").ToJson());
  t.Method("Test", &Dummy2::Test);
}

namespace {
// Gives two decimals, so (1, 2.5) becomes "(1.00, 2.50)". Text too long for the buffer is cut, not
// overrun.
std::string Text(engine::Vector2 v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", v.x, v.y);
  return buf;
}
}  // namespace

void Dummy::Awake() { Registry::Subscribe(this); }
void Dummy::OnDestroy() { Registry::UnSubscribe(this); }
void Dummy::TeleportCoord(engine::Vector2 coord) { engine::Debug::Log("Teleport player at " + Text(coord)); }

void Dummy2::Start() { Registry::Subscribe(this); }
void Dummy2::OnDestroy() { Registry::UnSubscribe(this); }
void Dummy2::Test() {
  char buf[96];
  // The default white prints as RGBA(1.000, 1.000, 1.000, 1.000).
  std::snprintf(buf, sizeof buf, "RGBA(%.3f, %.3f, %.3f, %.3f)", color.r, color.g, color.b, color.a);
  engine::Debug::Log(buf);
}

}  // namespace CorvalleTools
