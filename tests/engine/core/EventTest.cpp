/*
 * Checks what an event promises when its handlers change or destroy it during a raise, and how the
 * formatter fills numbered holes. A raise works on the handlers present when it began, but skips
 * those removed since.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Format.h"

namespace {

TEST(EventTest, RaiseWalksASnapshot) {
  engine::Event<int> ev;
  std::vector<std::string> calls;
  engine::EventToken second = 0, added = 0;
  // The handler captures the second token by reference, since that token is only assigned after
  // this lambda is built.
  engine::EventToken first = ev.Subscribe([&](int v) {
    calls.push_back("first" + std::to_string(v));
    ev.Unsubscribe(second);  // removed during the raise: skipped
    added = ev.Subscribe([&](int) { calls.push_back("added"); });  // added during it: not called
  });
  second = ev.Subscribe([&](int) { calls.push_back("second"); });
  ev.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first1"}));
  // Unsubscribing also clears the caller's token to 0.
  EXPECT_EQ(second, 0u);
  calls.clear();
  // The first handler has to go before the second raise, or it would run again and subscribe
  // another "added".
  ev.Unsubscribe(first);
  ev.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST(EventTest, HandlerMayDestroyTheEventOwner) {
  auto owner = std::make_unique<engine::Event<>>();
  int n = 0;
  // The counter is reached through the lambda's own captures after the event is gone, so the raise
  // must keep its handlers alive until it ends.
  owner->Subscribe([&] { owner.reset(); ++n; });
  owner->Subscribe([&] { ++n; });
  owner->Raise();
  EXPECT_EQ(n, 2);
  EXPECT_EQ(owner, nullptr);
}

TEST(FormatTest, NumberedHolesAndNumbers) {
  struct Case {
    std::string got, want;
  } cases[] = {
      {engine::Format("{0} |{1}", "Bullet", 0), "Bullet |0"},
      {engine::Format("{1}-{0}-{1}", 1, 2), "2-1-2"},
      {engine::Format("{0}", 0.5f), "0.5"},
      {engine::Format("{0}", 3.0f), "3"},
      {engine::Format("{0:F2}", 1.005), "1.01"},
      {engine::Format("{0:F1}", 2.25f), "2.3"},
      {engine::Format("{{{0}}}", 7), "{7}"},
      {engine::Format("{0}", true), "True"},
  };
  // Rounding takes halves away from zero on the decimal value: 2.25 gives 2.3, and 1.005 gives
  // 1.01 although its double lies just below. Doubled braces stand for one literal brace.
  for (auto& c : cases) EXPECT_EQ(c.got, c.want);
  EXPECT_THROW(engine::Format("{2}", 1), std::out_of_range);
}

}  // namespace
