/*
 * Tests the message dialog's pieces against FakePlatform: text splitting, layout arithmetic, drive
 * labelling, result encoding, and the whole ShowMessageDialog path through the fake's recorded
 * dialogs and measured fonts. The layout numbers follow from the fake's 6 pixels per character and
 * 13 per line. Expected values are written as sums so that each can be traced to a constant or
 * step in the layout.
 */
#include "transfer/message_dialog.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_platform.h"

namespace tovalu {
namespace {

TEST(PrepareDialogText, CutsTheLinkThenTheCancelMarker) {
  const DialogText text =
      PrepareDialogText("One\r\nTwo\rThree\nFour\r\n***cancel***https://v/x");
  EXPECT_EQ(text.link, "https://v/x");
  EXPECT_TRUE(text.has_cancel);
  // The message keeps its final CR LF, but no empty line results from it.
  EXPECT_EQ(text.message, "One\r\nTwo\rThree\nFour\r\n");
  EXPECT_EQ(text.lines,
            (std::vector<std::string>{"One", "Two", "Three", "Four"}));

  // An empty line between two CR LF pairs is kept as "".
  const DialogText plain = PrepareDialogText("Just this\r\n\r\nand that");
  EXPECT_FALSE(plain.has_cancel);
  EXPECT_EQ(plain.link, "");
  EXPECT_EQ(plain.lines,
            (std::vector<std::string>{"Just this", "", "and that"}));
}

// A measure of 6 pixels per character and 13 per line (the fake's).
class MessageDialogLayoutTest : public testing::Test {
 protected:
  DialogWindow Layout(const MessageDialogRequest& request,
                      int language_index = 1) {
    return LayoutMessageDialog(request, language_index,
                               *platform_.MeasureText(DialogFont{}),
                               platform_.Screen());
  }
  static MessageDialogRequest Request(std::string message) {
    MessageDialogRequest request;
    request.message = std::move(message);
    request.caption = "TovaluSTC";
    request.left = 300;
    request.top = 200;
    request.width = 1000;
    request.height = 700;
    return request;
  }
  FakePlatform platform_;
};

TEST_F(MessageDialogLayoutTest, PlainMessageHasOnlyOkWhichEscapeAnswers) {
  const DialogWindow window = Layout(Request("Hello\r\nWorld"));
  EXPECT_FALSE(window.cancel);
  EXPECT_FALSE(window.video);
  EXPECT_FALSE(window.check_box);
  EXPECT_FALSE(window.choice);
  EXPECT_EQ(window.escape_result, 1);
  EXPECT_EQ(window.ok.caption, u"OK");
  EXPECT_EQ(window.caption, u"TovaluSTC");
  // The label is the message followed by five spaces.
  EXPECT_EQ(window.label, u"Hello\r\nWorld     ");
  // Two lines of 13: OK at 26 + 25; the outer size is 150 by OK top + 60.
  EXPECT_EQ(window.ok.rect, (DialogRect{5, 51, 65, 25}));
  EXPECT_EQ(window.client_width, 150 - 6);
  EXPECT_EQ(window.client_height, 51 + 60 - 25);
  // Centred on the host window.
  EXPECT_EQ(window.left, 300 + (1000 - 150) / 2);
  // 111 is the outer height: OK's top of 51 plus 60.
  EXPECT_EQ(window.top, 200 + (700 - 111) / 2);
}

TEST_F(MessageDialogLayoutTest, MarkerAddsCancelAndLinkAddsVideo) {
  const DialogWindow window =
      Layout(Request("Go\r\n***cancel***https://example/v"), 0);
  ASSERT_TRUE(window.cancel);
  EXPECT_EQ(window.cancel->caption, u"Abbruch");
  EXPECT_EQ(window.cancel->result, kDialogCancelled);
  EXPECT_EQ(window.cancel->rect.left, 85);
  EXPECT_EQ(window.escape_result, kDialogCancelled);
  ASSERT_TRUE(window.video);
  // The video button follows the cancel button at 85 + 80.
  EXPECT_EQ(window.video->left, 165);
  EXPECT_EQ(window.link, "https://example/v");
  // Both the link and the marker are cut from the shown label.
  EXPECT_EQ(window.label, u"Go\r\n     ");

  const DialogWindow link_only = Layout(Request("See https://example/v"));
  EXPECT_FALSE(link_only.cancel);
  ASSERT_TRUE(link_only.video);
  // With no cancel button, the video button takes the first slot at 85.
  EXPECT_EQ(link_only.video->left, 85);
}

TEST_F(MessageDialogLayoutTest, WideLineCountsTwiceAndWidthStaysAt400) {
  // 167 characters of 6 pixels: 1,002 pixels.
  const DialogWindow window = Layout(Request(std::string(167, 'x')));
  EXPECT_EQ(window.client_width, 400 - 6);
  // The over-wide line counts as two 13-pixel lines, while the width stays capped.
  EXPECT_EQ(window.ok.rect.top, 2 * 13 + 25);
}

TEST_F(MessageDialogLayoutTest, HostRectangleIsClampedBeforeCentring) {
  MessageDialogRequest request = Request("Hi");
  request.left = 0;
  request.top = 0;
  request.width = 100;
  request.height = 5000;
  const DialogWindow window = Layout(request);
  const int outer_width = window.client_width + 6;
  const int outer_height = window.client_height + 25;
  // The host rectangle is clamped to left 100, top 100, width 640 and height 1000 before centring.
  EXPECT_EQ(window.left, 100 + (640 - outer_width) / 2);
  EXPECT_EQ(window.top, 100 + (1000 - outer_height) / 2);
}

TEST_F(MessageDialogLayoutTest, CheckBoxReservesRoomBelowOk) {
  MessageDialogRequest request = Request("Hi");
  request.show_check_box = true;
  request.language = 0;
  const DialogWindow window = Layout(request);
  ASSERT_TRUE(window.check_box);
  EXPECT_EQ(window.check_box_caption, u"Diese Meldung nicht mehr anzeigen");
  // The check box's reserve does not move OK (13 + 25); it only makes the window taller.
  EXPECT_EQ(window.ok.rect.top, 13 + 25);
  EXPECT_EQ(window.client_height, window.ok.rect.top + 20 + 60 - 25);
  EXPECT_GE(window.check_box->top, window.ok.rect.top + window.ok.rect.height);
}

TEST_F(MessageDialogLayoutTest, ChoiceSitsInAGroupRightOfOk) {
  MessageDialogRequest request = Request(std::string(60, 'x'));
  request.choices = std::vector<std::string>{"E", "G:\\  STICK"};
  const DialogWindow window = Layout(request);
  ASSERT_TRUE(window.choice);
  const DialogChoice& choice = *window.choice;
  // The group's left is 5 + 65 + 10, its height is 25 + 16, and its width leaves 80 on the left
  // and 10 on the right.
  EXPECT_EQ(choice.group.left, 80);
  EXPECT_EQ(choice.group.top, window.ok.rect.top - 12);
  EXPECT_EQ(choice.group.height, 41);
  EXPECT_EQ(choice.group.width, window.client_width - 90);
  EXPECT_EQ(choice.list.left, 88);
  EXPECT_EQ(choice.list.width, choice.group.width - 16);
  // The layout does not label drives; it only converts the items it is given.
  EXPECT_EQ(choice.items, (std::vector<std::u16string>{u"E", u"G:\\  STICK"}));
}

TEST(LabelDriveChoices, LabelsOneLetterLinesThatHaveALabel) {
  const auto labelled = LabelDriveChoices(
      {"E", "F", "G:\\x.tvtpp"},
      [](char letter) { return letter == 'E' ? "STICK" : ""; });
  EXPECT_EQ(labelled,
            (std::vector<std::string>{"E:\\  STICK", "F", "G:\\x.tvtpp"}));
}

TEST(EncodeDialogResult, EncodesButtonCheckBoxAndChoice) {
  DialogWindow with_all;
  with_all.check_box = DialogRect{};
  with_all.choice = DialogChoice{{}, {}, {u"D", u"E", u"F"}};
  DialogWindow plain;
  struct Case {
    const DialogWindow* window;
    DialogAnswer answer;
    int32_t result;
  };
  const Case cases[] = {
      {&with_all, {1, false, 2}, 524289},  // third of three drives
      {&with_all, {1, true, 0}, 1 + 0x100},
      {&with_all, {2, true, 1}, 2},   // cancel adds nothing
      {&plain, {1, true, -1}, 1},     // no check box shown
      {&plain, {1, false, 3}, 1},     // no choices offered
      {&with_all, {1, false, 7}, 1},  // no such item
      {&with_all, {1, false, -1}, 1 - (1 << 18)},  // nothing chosen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    EXPECT_EQ(EncodeDialogResult(*c.window, c.answer), c.result);
  }
  EXPECT_EQ(ChoiceOf(524289), 2);
  // An arithmetic right shift brings the "nothing chosen" result back to -1.
  EXPECT_EQ(ChoiceOf(1 - (1 << 18)), -1);
}

TEST(ShowMessageDialog, LabelsDrivesMeasuresInTheLanguagesFontAndAnswers) {
  FakePlatform platform;
  platform.volumes['E'] = VolumeDescription{'E', "STICK", 0, ""};
  platform.dialog_answers.push_back(DialogAnswer{1, false, 1});
  MessageDialogRequest request;
  // With language 11, the byte 0xFC appears in the label as U+044C, as the expectation below
  // states.
  request.message = "Choose\xFC";
  request.language = 11;
  request.choices = std::vector<std::string>{"D", "E"};
  // Choosing index 1 encodes as 1 + (1 << 18).
  EXPECT_EQ(ShowMessageDialog(platform, request, 1), 1 + (1 << 18));
  ASSERT_EQ(platform.dialogs.size(), 1u);
  EXPECT_EQ(platform.dialogs[0].choice->items,
            (std::vector<std::u16string>{u"D", u"E:\\  STICK"}));
  EXPECT_EQ(platform.dialogs[0].label, u"Choose\u044C     ");
  // The fake records the font it was asked to measure, which is DialogFontFor(11).
  EXPECT_EQ(platform.measured_fonts.back(), (DialogFont{"MS Sans Serif", 204}));
}

}  // namespace
}  // namespace tovalu
