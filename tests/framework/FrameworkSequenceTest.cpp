/*
 * Tests the handler chain behind the framework's sequences: building it, running it, suspending
 * it, interrupting it and replacing it. Small handlers write their names to a shared journal, and
 * a subscriber to End adds a label, so a single list shows both what ran and in which order.
 * Creating a chain records it as LastSequence and ends the one recorded before; ending a chain
 * clears that record.
 */
#include "framework/FrameworkSequence.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/runtime/Engine.h"

namespace {

using CorvalleFramework::FrameworkHandler;
using CorvalleFramework::FrameworkSequence;

using Journal = std::shared_ptr<std::vector<std::string>>;

// Notes its name and continues at once.
class Immediate : public FrameworkHandler {
 public:
  Immediate(std::string name, Journal journal) : name_(std::move(name)), journal_(std::move(journal)) {}
  void Execute() override {
    journal_->push_back(name_);
    Continue();
  }

 private:
  std::string name_;
  Journal journal_;
};

// Notes its name and waits until told to go on.
class Waiting : public FrameworkHandler {
 public:
  Waiting(std::string name, Journal journal) : name_(std::move(name)), journal_(std::move(journal)) {}
  void Execute() override {
    journal_->push_back(name_);
    // Execute returns without continuing, which suspends the chain; the test resumes it later by
    // calling done. Until Execute has run, done is empty and must not be called.
    done = ContinueLater();
  }
  std::function<void()> done;

 private:
  std::string name_;
  Journal journal_;
};

// Behaves like Immediate, but has a type of its own, so that insertion by handler class can pick
// out one place in a chain.
class Marker : public Immediate {
 public:
  using Immediate::Immediate;
};

// Ends its chain from within Execute instead of continuing, so the handlers after it do not run.
class Stopper : public FrameworkHandler {
 public:
  explicit Stopper(Journal journal) : journal_(std::move(journal)) {}
  void Execute() override {
    journal_->push_back("stop");
    Interrupt();
  }

 private:
  Journal journal_;
};

class FrameworkSequenceTest : public ::testing::Test {
 protected:
  engine::Engine eng;
  // Shared ownership lets handlers and End subscribers keep writing to the journal even when the
  // test no longer holds their chain.
  Journal journal = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<FrameworkHandler> Now(const std::string& name) { return std::make_shared<Immediate>(name, journal); }
  std::shared_ptr<Waiting> Later(const std::string& name) { return std::make_shared<Waiting>(name, journal); }
  std::shared_ptr<FrameworkHandler> Stop() { return std::make_shared<Stopper>(journal); }
  // The callback copies the journal pointer and the label, so it depends on neither this fixture
  // nor the caller's string.
  void NoteEnd(FrameworkSequence& s, const std::string& label = "End") {
    s.End().Subscribe([j = journal, label] { j->push_back(label); });
  }
  std::vector<std::string> Log() const { return *journal; }
  using V = std::vector<std::string>;
};

TEST_F(FrameworkSequenceTest, UnnamedChainIsDefaultAndASecondOneEndsTheFirst) {
  engine::LogCapture cap;
  auto first = FrameworkSequence::Create();
  EXPECT_EQ(first->Name(), "Default");
  EXPECT_EQ(FrameworkSequence::LastSequence(), first);
  NoteEnd(*first, "first ended");
  // Create itself ends the chain on record and raises its End, although that chain was never
  // started.
  auto second = FrameworkSequence::Create("");
  EXPECT_EQ(second->Name(), "Default");
  EXPECT_TRUE(cap.Contains(engine::LogType::Warning,
                           "[Framework] Interrupt previous sequence because another one has started, current = Default, "
                           "previous = Default"));
  EXPECT_EQ(Log(), V{"first ended"});
  EXPECT_EQ(FrameworkSequence::LastSequence(), second);
}

TEST_F(FrameworkSequenceTest, WarningNamesTheNewAndThePreviousChain) {
  engine::LogCapture cap;
  // The returned chain is not kept here, so the next Create has to learn its name from the record.
  FrameworkSequence::Create("Start");
  FrameworkSequence::Create("LevelEnd");
  EXPECT_EQ(cap.Texts(engine::LogType::Warning),
            V{"[Framework] Interrupt previous sequence because another one has started, current = LevelEnd, previous = Start"});
}

TEST_F(FrameworkSequenceTest, StartOnAnEmptyChainDoesNothing) {
  auto s = FrameworkSequence::Create("Empty");
  NoteEnd(*s);
  // Without handlers, Start does not count as a run: End is not raised and the chain stays on
  // record.
  s->Start();
  EXPECT_TRUE(Log().empty());
  EXPECT_EQ(FrameworkSequence::LastSequence(), s);
}

TEST_F(FrameworkSequenceTest, ImmediateHandlersAllRunInsideStartAndEndIsRaisedOnceAfterTheLast) {
  auto s = FrameworkSequence::Create("Boot");
  s->Next(Now("a")).Next(Now("b")).Next(Now("c"));
  NoteEnd(*s);
  // No frame is stepped: each handler continues at once, so the whole chain and its End finish
  // before Start returns.
  s->Start();
  EXPECT_EQ(Log(), (V{"a", "b", "c", "End"}));
  EXPECT_EQ(FrameworkSequence::LastSequence(), nullptr);
}

TEST_F(FrameworkSequenceTest, ChainRecordedOnlyByLastSequenceSurvivesItsOwnStart) {
  // No variable holds this chain, and the record is cleared when it ends, while Start is still
  // running; both handlers must run all the same.
  FrameworkSequence::Create("Boot")->Next(Now("a")).Next(Now("b")).Start();
  EXPECT_EQ(Log(), (V{"a", "b"}));
  EXPECT_EQ(FrameworkSequence::LastSequence(), nullptr);
}

TEST_F(FrameworkSequenceTest, WaitingHandlerSuspendsTheChainUntilItContinues) {
  auto s = FrameworkSequence::Create("Load");
  auto wait = Later("wait");
  s->Next(Now("a")).Next(wait).Next(Now("c"));
  NoteEnd(*s);
  s->Start();
  EXPECT_EQ(Log(), (V{"a", "wait"}));
  // Continuing runs the remaining handlers and raises End inside this call.
  wait->done();
  wait->done();  // a completion that fires twice continues once
  EXPECT_EQ(Log(), (V{"a", "wait", "c", "End"}));
}

TEST_F(FrameworkSequenceTest, InterruptEndsTheChainAndSkipsTheRest) {
  auto s = FrameworkSequence::Create("Fail");
  // An interrupted chain still raises End, so subscribers cannot tell from End alone that all
  // handlers ran.
  s->Next(Stop()).Next(Now("never"));
  NoteEnd(*s);
  s->Start();
  EXPECT_EQ(Log(), (V{"stop", "End"}));
  EXPECT_EQ(FrameworkSequence::LastSequence(), nullptr);
}

TEST_F(FrameworkSequenceTest, InsertPlacesHandlersAndRelinksThem) {
  // The chain is a, m, b; m is a Marker, a and b are Immediate.
  struct Case {
    const char* what;
    std::function<void(FrameworkSequence&, std::shared_ptr<FrameworkHandler>)> edit;
    V expected;
  } cases[] = {
      {"after marker", [](FrameworkSequence& s, auto x) { s.InsertAfter<Marker>(x); }, {"a", "m", "x", "b"}},
      {"before marker", [](FrameworkSequence& s, auto x) { s.InsertBefore<Marker>(x); }, {"a", "x", "m", "b"}},
      {"after exact class", [](FrameworkSequence& s, auto x) { s.InsertAfter<Immediate>(x); }, {"a", "x", "m", "b"}},
      {"before first", [](FrameworkSequence& s, auto x) { s.InsertBefore<Immediate>(x); }, {"x", "a", "m", "b"}},
      {"index 0", [](FrameworkSequence& s, auto x) { s.Insert(0, x); }, {"x", "a", "m", "b"}},
      {"index past end", [](FrameworkSequence& s, auto x) { s.Insert(99, x); }, {"a", "m", "b", "x"}},
      {"next", [](FrameworkSequence& s, auto x) { s.Next(x); }, {"a", "m", "b", "x"}},
  };
  // With a class given, the place is the first handler that matches: inserting after Immediate
  // puts x behind a, although b is an Immediate too. An index past the end, such as 99 in a chain
  // of three, appends.
  for (auto& c : cases) {
    // Emptied, not replaced, because the handlers made by the helpers write to this same vector.
    journal->clear();
    auto s = FrameworkSequence::Create(c.what);
    s->Next(Now("a")).Next(std::make_shared<Marker>("m", journal)).Next(Now("b"));
    c.edit(*s, Now("x"));
    NoteEnd(*s);
    s->Start();
    V expected = c.expected;
    expected.push_back("End");
    EXPECT_EQ(Log(), expected) << c.what;
  }
}

TEST_F(FrameworkSequenceTest, InsertNextToAMissingClassLogsAndChangesNothing) {
  engine::LogCapture cap;
  auto s = FrameworkSequence::Create("Boot");
  s->Next(Now("a"));
  // Neither class is in the chain, so each call logs one error and drops its handler, but still
  // returns the chain for further calls.
  s->InsertAfter<Stopper>(Now("x")).InsertBefore<Waiting>(Now("y"));
  EXPECT_EQ(cap.Count(engine::LogType::Error), 2);
  EXPECT_TRUE(cap.Contains(engine::LogType::Error, "[Framework] Cant insert handler because specified type is not found"));
  EXPECT_EQ(s->handlers().size(), 1u);
  s->Start();
  EXPECT_EQ(Log(), V{"a"});
}

TEST_F(FrameworkSequenceTest, StoppedChainsWaitingHandlerStillContinuesLater) {
  auto old = FrameworkSequence::Create("Old");
  auto wait = Later("old wait");
  old->Next(wait).Next(Now("old next"));
  NoteEnd(*old, "old End");
  old->Start();
  auto fresh = FrameworkSequence::Create("New");  // ends "Old" while its handler waits
  EXPECT_EQ(Log(), (V{"old wait", "old End"}));
  // From here on the waiting handler's continuation has to keep the chain alive, or done below
  // would have nothing to continue.
  old.reset();  // nobody holds the old chain any more
  // The old chain goes on despite having been ended: it runs its next handler and raises End a
  // second time, once for being replaced and once for reaching its end. That second end also
  // clears the record, which by then names the new chain.
  wait->done();
  EXPECT_EQ(Log(), (V{"old wait", "old End", "old next", "old End"}));
  // Stopping clears the record whichever chain it names.
  EXPECT_EQ(FrameworkSequence::LastSequence(), nullptr);
}

}  // namespace
