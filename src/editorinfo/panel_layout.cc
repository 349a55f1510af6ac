// Building the whole panel layout and releasing its strings.
#include "editorinfo/panel_layout.h"

namespace tovalu {
namespace {

// Views the bytes of one panel part at the offset that `where` names. The static_assert rejects a
// field whose byte size differs from the part's own size, so the view covers exactly that part's
// span.
template <typename Part, std::size_t O, std::size_t S>
RecordView<Part> PartOf(RecordView<TPanelLayOut> layout,
                        ByteField<TPanelLayOut, O, S> where) {
  static_assert(S == Part::kSize);
  return RecordView<Part>(layout.Bytes(where).data());
}

// Releases the item Strings of every choice group in one part. The groups are found at the offsets
// in Part::kGroups, counted from the part's first byte.
template <typename Part, std::size_t O, std::size_t S>
void ReleaseGroupsOf(RecordView<TPanelLayOut> layout,
                     ByteField<TPanelLayOut, O, S> where) {
  const RecordView<Part> part = PartOf<Part>(layout, where);
  for (std::size_t offset : Part::kGroups) {
    ReleaseChoiceItems(ChoiceGroupView(part.data() + offset));
  }
}

}  // namespace

// Each part fills its own span of the layout, so the four builders are independent. Only the
// satellite panel adds to `lines`. The end flag at 20252 is set last.
void BuildPanelLayout(const FieldModel& model, const PreviousCallFacts& previous,
                      std::vector<std::string>& lines, uint8_t* layout) {
  const RecordView<TPanelLayOut> view(layout);
  BuildConfigPanel(model, PartOf<TConfig>(view, panel_layout::kConfig));
  BuildChannelPanel(model, previous,
                    PartOf<TChData>(view, panel_layout::kChannel));
  BuildTransponderPanel(model, previous,
                        PartOf<TTrData>(view, panel_layout::kTransponder));
  BuildSatellitePanel(model, lines,
                      PartOf<TSatData>(view, panel_layout::kSatellite));
  view.Set(panel_layout::kEndFlag, 1);
}

void ReleasePanelLayoutStrings(uint8_t* layout) {
  const RecordView<TPanelLayOut> view(layout);
  ReleaseGroupsOf<TChData>(view, panel_layout::kChannel);
  ReleaseGroupsOf<TTrData>(view, panel_layout::kTransponder);
  ReleaseGroupsOf<TSatData>(view, panel_layout::kSatellite);
  // The configuration area's strings are 4-byte String fields laid end to end. The test clears the
  // last of the 40 at config offset 388 + 4 * 39.
  const auto strings =
      PartOf<TConfig>(view, panel_layout::kConfig).Bytes(config::kStrings);
  for (std::size_t at = 0; at < strings.size(); at += 4) {
    ReleaseStringField(strings.data() + at);
  }
}

}  // namespace tovalu
