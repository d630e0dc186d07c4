/*
 * Checks the parser that turns a text script into timed input events. A line holds a time in
 * seconds, an action word and its arguments; # starts a comment, and blank lines are skipped but
 * still count in line numbers. Good lines go into events and bad ones into errors, so a bad line
 * does not stop the rest, and ok() holds only without errors. Times may not go backwards, so
 * events come out in playing order.
 */
#include "platform/input/input_script.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

TEST(InputScript, ParsesEveryActionWithCommentsAndBlankLines) {
  // The layout varies on purpose between lines: double spaces, a tab after the time, a \r\n
  // ending, and a last line without a newline all have to parse.
  const InputScript script = ParseInputScript(
      "# a level-1 run\n"
      "\n"
      "0.50 tap Box_3\n"
      "0.75 tap  New Game Object   # names may hold spaces\n"
      "1 click 10.5 20\r\n"
      "2.0 down 270 480\n"
      "2.05\tmove 300 500\n"
      "2.1 up 300 500\n"
      "3 key Space\n"
      "3 keydown LeftShift\n"
      "3.5 keyup LeftShift\n"
      "4 scroll -1.5");
  // The message is evaluated only when the assertion fails, and then errors has a front element to
  // show.
  ASSERT_TRUE(script.ok()) << script.errors.front();
  ASSERT_EQ(script.events.size(), 10u);
  const auto& e = script.events;
  EXPECT_EQ(e[0].action, ScriptedAction::TapObject);
  EXPECT_EQ(e[0].object, "Box_3");
  EXPECT_EQ(e[0].time, 0.5);
  EXPECT_EQ(e[0].line, 3);
  // Spaces inside the name are kept, while those before it and before the # are trimmed.
  EXPECT_EQ(e[1].object, "New Game Object");
  EXPECT_EQ(e[2].action, ScriptedAction::Click);
  EXPECT_EQ(e[2].point, (Vec2{10.5f, 20}));
  EXPECT_EQ(e[3].action, ScriptedAction::Down);
  EXPECT_EQ(e[4].action, ScriptedAction::Move);
  EXPECT_EQ(e[4].point, (Vec2{300, 500}));
  EXPECT_EQ(e[5].action, ScriptedAction::Up);
  EXPECT_EQ(e[6].action, ScriptedAction::Key);
  EXPECT_EQ(e[6].key, KeyCode::Space);
  EXPECT_EQ(e[7].action, ScriptedAction::KeyDown);
  EXPECT_EQ(e[8].action, ScriptedAction::KeyUp);
  EXPECT_EQ(e[9].action, ScriptedAction::Scroll);
  EXPECT_EQ(e[9].scroll, -1.5f);
  EXPECT_EQ(e[9].line, 12);
  // A shift is in whole seconds with a required sign: a day forward, then three hours back.
  const InputScript clock = ParseInputScript("1 clock +86400\n2 clock -10800");
  ASSERT_TRUE(clock.ok()) << clock.errors.front();
  EXPECT_EQ(clock.events[0].action, ScriptedAction::Clock);
  EXPECT_EQ(clock.events[0].clock_shift, 86400);
  EXPECT_EQ(clock.events[1].clock_shift, -10800);
  const InputScript type = ParseInputScript("1 type  two words  # a comment\n");
  ASSERT_TRUE(type.ok()) << type.errors.front();
  EXPECT_EQ(type.events[0].action, ScriptedAction::Type);
  EXPECT_EQ(type.events[0].text, "two words");
  EXPECT_TRUE(ParseInputScript("").ok());
  EXPECT_TRUE(ParseInputScript("# only a comment").events.empty());
}

// A faulty line and the full message expected for it, compared word for word.
struct BadLine {
  const char* text;
  const char* error;
};

TEST(InputScript, BadLinesGiveTheirLineNumberAndWhatIsWrong) {
  // A time must be a finite number that fills its whole word, so "nan", the overflowing "1e999"
  // and "0.5s" all fail. Action words are case-sensitive, and a comment after the action counts as
  // no argument. A clock shift fails without a sign, with a fraction, with two signs, or beyond a
  // century, which is about 3.2 billion seconds. The last case is a valid line whose 0.1 comes
  // before the 0.2 of the line above it.
  const BadLine cases[] = {
      {"abc tap Box", "line 2: \"abc\" is not a time in seconds (a number from 0 up)"},
      {"-1 tap Box", "line 2: \"-1\" is not a time in seconds (a number from 0 up)"},
      {"nan tap Box", "line 2: \"nan\" is not a time in seconds (a number from 0 up)"},
      {"1e999 tap Box", "line 2: \"1e999\" is not a time in seconds (a number from 0 up)"},
      {"0.5s tap Box", "line 2: \"0.5s\" is not a time in seconds (a number from 0 up)"},
      {"0.5", "line 2: missing action after the time (expected tap, click, down, up, move, key, keydown, keyup, scroll, clock, type)"},
      {"0.5 jump", "line 2: unknown action \"jump\" (expected tap, click, down, up, move, key, keydown, keyup, scroll, clock, type)"},
      {"0.5 TAP Box", "line 2: unknown action \"TAP\" (expected tap, click, down, up, move, key, keydown, keyup, scroll, clock, type)"},
      {"0.5 tap", "line 2: tap needs an object name: tap NAME"},
      {"0.5 type   # nothing", "line 2: type needs the text to type: type TEXT"},
      {"0.5 tap   # no name", "line 2: tap needs an object name: tap NAME"},
      {"0.5 down 270", "line 2: down needs a screen point in pixels: down X Y"},
      {"0.5 up 270 480 1", "line 2: up needs a screen point in pixels: up X Y"},
      {"0.5 click x 480", "line 2: click needs a screen point in pixels: click X Y"},
      {"0.5 move 1 inf", "line 2: move needs a screen point in pixels: move X Y"},
      {"0.5 key", "line 2: key needs one key name, e.g. key Space"},
      {"0.5 keydown Space Return", "line 2: keydown needs one key name, e.g. keydown Space"},
      {"0.5 keyup Spacebar", "line 2: unknown key \"Spacebar\""},
      {"0.5 key None", "line 2: unknown key \"None\""},
      {"0.5 scroll", "line 2: scroll needs one number of wheel notches: scroll -1"},
      {"0.5 scroll up", "line 2: scroll needs one number of wheel notches: scroll -1"},
      {"0.5 clock 3600", "line 2: clock needs signed whole seconds up to a century: clock +86400 or clock -3600"},
      {"0.5 clock +1.5", "line 2: clock needs signed whole seconds up to a century: clock +86400 or clock -3600"},
      {"0.5 clock +-5", "line 2: clock needs signed whole seconds up to a century: clock +86400 or clock -3600"},
      {"0.5 clock -99999999999", "line 2: clock needs signed whole seconds up to a century: clock +86400 or clock -3600"},
      {"0.1 tap Box", "line 2: time 0.1 is earlier than the event before it"},
  };
  for (const BadLine& c : cases) {
    const InputScript script = ParseInputScript(std::string("0.2 click 1 1\n") + c.text + "\n0.9 click 2 2\n");
    // An assertion and not an expectation, since errors[0] is read next.
    ASSERT_EQ(script.errors.size(), 1u) << c.text;
    EXPECT_EQ(script.errors[0], c.error);
    EXPECT_FALSE(script.ok());
    EXPECT_EQ(script.events.size(), 2u) << "good lines around a bad one still parse: " << c.text;
  }
}

TEST(InputScript, EveryBadLineIsReported) {
  const InputScript script = ParseInputScript("x\n1 tap A\ny\n\n0.5 tap B\n");
  ASSERT_EQ(script.errors.size(), 3u);
  // rfind from position 0 can match only at the start, so this tests the prefix and leaves the
  // rest of the message open.
  EXPECT_EQ(script.errors[0].rfind("line 1: ", 0), 0u);
  EXPECT_EQ(script.errors[1].rfind("line 3: ", 0), 0u);
  EXPECT_EQ(script.errors[2], "line 5: time 0.5 is earlier than the event before it");
}

TEST(InputScript, MissingFileIsAnError) {
  // An unreadable file is reported through errors like a bad line, but with no line number. This
  // keeps it apart from an empty script, which is valid.
  const InputScript script = LoadInputScript("/nonexistent/dir/run.input");
  ASSERT_EQ(script.errors.size(), 1u);
  EXPECT_EQ(script.errors[0], "cannot read input script \"/nonexistent/dir/run.input\"");
}

}  // namespace
}  // namespace plat
