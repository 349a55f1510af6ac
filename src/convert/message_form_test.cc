/*
 * Checks the message form helpers against a fake host form whose callbacks record each call made
 * to them. One test covers the font chosen for each language index, one the size and position
 * worked out from the label's measured size, and one which of the label, message and show
 * callbacks run for a modal, modeless or already visible form.
 */
#include "convert/message_form.h"

#include <string>
#include <vector>

#include "gtest/gtest.h"

namespace tovalu {
namespace {

// A form whose label is 7 pixels per character and 13 high, recording what
// the plug-in does with it.
struct RecordingForm {
  // Value-initialised, so every field a test does not set starts at 0.
  TovaluMessageForm form{};
  std::vector<std::string> calls;
  int32_t charset = 0;
  std::string face, text;
  bool visible = false;

  RecordingForm() {
    // The callbacks are captureless lambdas and find the recorder only through host_data, so a
    // copied or moved recorder would still point at the original.
    form.host_data = this;
    // Stands in for the host measuring the label: 7 pixels per character and 13 high, so "x"
    // measures 7 and 40 characters measure 280.
    form.set_label = [](TovaluMessageForm* f, int32_t charset, const char* face,
                        const char* text) {
      auto* self = static_cast<RecordingForm*>(f->host_data);
      self->calls.push_back("label");
      self->charset = charset;
      self->face = face;
      self->text = text;
      f->label_width = 7 * static_cast<int32_t>(self->text.size());
      f->label_height = 13;
    };
    form.process_messages = [](TovaluMessageForm* f) {
      static_cast<RecordingForm*>(f->host_data)->calls.push_back("messages");
    };
    // Lets a test pretend the form is already on screen.
    form.is_visible = [](TovaluMessageForm* f) -> int32_t {
      return static_cast<RecordingForm*>(f->host_data)->visible;
    };
    form.show = [](TovaluMessageForm* f, int32_t modal) {
      static_cast<RecordingForm*>(f->host_data)
          ->calls.push_back(modal ? "modal" : "modeless");
    };
  }
};

// Language indices not listed here, such as 0, 1 and -3, fall to charset 1 with "MS Sans Serif".
TEST(LabelFontFor, FollowsTheLanguage) {
  struct Case {
    int32_t language, charset;
    const char* face;
  } const cases[] = {
      {7, 161, "arial"},       {8, 238, "arial"},       {9, 238, "arial"},
      {12, 238, "arial"},      {19, 238, "arial"},      {20, 238, "arial"},
      {11, 204, "arial"},      {15, 162, "arial"},      {0, 1, "MS Sans Serif"},
      {1, 1, "MS Sans Serif"}, {-3, 1, "MS Sans Serif"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    const LabelFont font = LabelFontFor(c.language);
    EXPECT_EQ(font.charset, c.charset);
    EXPECT_EQ(font.face, c.face);
  }
}

TEST(ShowInMessageForm, SizesAndCentresTheForm) {
  RecordingForm r;
  TovaluMessageForm& f = r.form;
  // Tag 11 is expected to pick the same charset and face as LabelFontFor(11).
  f.tag = 11;
  f.area_left = 100, f.area_top = 50, f.area_width = 801, f.area_height = 600;
  f.height = 200, f.client_height = 170;  // a 30-pixel frame
  f.label_top = 8;
  f.control_height = 25;
  f.button_visible = 1;
  ShowInMessageForm(&f, std::string(40, 'x'));

  EXPECT_EQ(r.charset, 204);
  EXPECT_EQ(r.face, "arial");
  EXPECT_EQ(r.text, std::string(40, 'x'));
  // The control sits 10 pixels under the label: 8 + 13 + 10 = 31.
  EXPECT_EQ(f.control_top, 8 + 13 + 10);
  // Control top 31, control 25, frame 30 and a 5-pixel margin give 91.
  EXPECT_EQ(f.height, 31 + 25 + 30 + 5);
  EXPECT_EQ(f.client_height, f.height - 30);
  // The width is the label's 280 plus 30.
  EXPECT_EQ(f.width, 280 + 30);
  // Integer halves: left 100 + 491 / 2 = 345 and top 50 + 509 / 2 = 304.
  EXPECT_EQ(f.left, 100 + (801 - 310) / 2);
  EXPECT_EQ(f.top, 50 + (600 - 91) / 2);
  EXPECT_EQ(f.button_visible, 0);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"label", "messages", "modal"}));
}

TEST(ShowInMessageForm, ShowsWithoutWaitingWhenTheControlHasATag) {
  RecordingForm r;
  r.form.control_tag = 1;
  ShowInMessageForm(&r.form, "x");
  // One character is 7 + 30 = 37 wide, which is raised to the 150 minimum.
  EXPECT_EQ(r.form.width, 150);  // at least 150
  EXPECT_EQ(r.calls,
            (std::vector<std::string>{"label", "messages", "modeless"}));

  r.calls.clear();
  r.visible = true;  // already shown: only the messages run
  ShowInMessageForm(&r.form, "x");
  EXPECT_EQ(r.calls, (std::vector<std::string>{"label", "messages"}));

  r.calls.clear();
  r.form.control_tag = 0;  // shown and modal: nothing more to do
  ShowInMessageForm(&r.form, "x");
  EXPECT_EQ(r.calls, (std::vector<std::string>{"label"}));
  ShowInMessageForm(nullptr, "x");  // no form: nothing happens
}

}  // namespace
}  // namespace tovalu
