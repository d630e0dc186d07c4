/*
 * Checks how many characters of tagged text show, and how they appear over time. A table of
 * strings fixes what counts as a tag and what as a visible character. The typewriter tests build
 * on that count: the writer raises the visible limit of the label on the same object as frames
 * pass. The toast test counts frames too.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/log/log.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text.h"
#include "platform/ui/toast.h"
#include "platform/ui/typewriter.h"
#include "platform/world/world.h"

namespace plat {
namespace {

TEST(RichText, CountsOnlyWhatShows) {
  struct Case {
    const char* text;
    int visible;
    const char* plain;
  };
  // The visible count can exceed the length of the stripped text: a sprite counts as one but
  // leaves nothing behind, so the fifth row gives 5 visible and 4 plain characters.
  const Case cases[] = {
      {"COMBO x2", 8, "COMBO x2"},
      {"<color=#FFD700>+50</color>", 3, "+50"},
      {"<size=120%><b>Great</b></size>!", 6, "Great!"},
      {"<#ff0000>red</color>", 3, "red"},
      {"a <sprite=0> b", 5, "a  b"},            // the sprite shows as one character
      {"3 < 4 and 5 > 2", 15, "3 < 4 and 5 > 2"},  // not tags
      {"<unknown>x", 10, "<unknown>x"},
      {"Lên cấp", 7, "Lên cấp"},  // code points, not bytes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RichText::VisibleLength(c.text), c.visible) << c.text;
    EXPECT_EQ(RichText::StripTags(c.text), c.plain) << c.text;
  }
  EXPECT_EQ(RichText::FirstVisible("<b>Hi</b> there", 1), "<b>H</b>") << "tags stay, characters are cut";
}

class TypewriterTest : public ::testing::Test {
 protected:
  TypewriterTest() {
    GameObject* go = world.CreateGameObject("Combo");
    label = go->AddComponent<Text>();
    writer = go->AddComponent<Typewriter>();
    writer->SetCharactersPerSecond(30);  // two frames a character at 60 fps
  }
  World world;
  Text* label;
  Typewriter* writer;
};

// Frames since ShowText, at two a character after the starting one: frame 1 shows none, frame 3
// one, frame 7 three, frame 9 all four.
TEST_F(TypewriterTest, RevealsCharactersOverTimeSkippingTags) {
  int finished = 0;
  writer->onFinished().AddListener(*writer, [&] { ++finished; });
  writer->ShowText("<color=red>GOOD</color>");
  world.Step();  // the first frame only starts it
  EXPECT_EQ(label->VisibleText(), "<color=red></color>");
  world.RunFrames(2);
  EXPECT_EQ(label->VisibleText(), "<color=red>G</color>");
  world.RunFrames(4);
  EXPECT_EQ(label->maxVisibleCharacters(), 3);
  world.RunFrames(2);
  EXPECT_FALSE(writer->isPlaying());
  // At the end the limit returns to -1, meaning no limit, instead of staying at 4.
  EXPECT_EQ(label->maxVisibleCharacters(), -1);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(label->text(), "<color=red>GOOD</color>") << "the tags stay in the text";
}

TEST_F(TypewriterTest, PlayRestartsAndSkipShowsAll) {
  label->SetText("AMAZING");
  writer->Play();
  world.RunFrames(6);
  EXPECT_GT(label->maxVisibleCharacters(), 0);
  writer->Play();
  EXPECT_EQ(label->maxVisibleCharacters(), 0) << "from the beginning";
  writer->Skip();
  EXPECT_EQ(label->VisibleText(), "AMAZING");
  EXPECT_FALSE(writer->isPlaying());
}

TEST(ToastTest, ShowsForItsDurationAndIsLogged) {
  World world;
  // The capture has to exist before the toast is shown, or it would miss the log line.
  LogCapture log;
  Toast::Show("Failed to load Reward Ad!");
  EXPECT_TRUE(log.Contains("Failed to load Reward Ad!"));
  ASSERT_TRUE(Toast::current());
  EXPECT_EQ(Toast::current()->text, "Failed to load Reward Ad!");
  // Two seconds are 120 frames, so the checks fall one frame before and one after that point.
  world.RunFrames(119);
  EXPECT_TRUE(Toast::current());
  world.RunFrames(2);
  EXPECT_FALSE(Toast::current()) << "gone after two seconds";
}

}  // namespace
}  // namespace plat
