// Building the menu switches.
#include "editorinfo/menus.h"

namespace tovalu {
namespace {

template <std::size_t Offset>
using MenuByte = Field<TMyMenus, uint8_t, Offset>;

// Switches that are on for this family whatever the model says.
constexpr std::size_t kConstantSwitches[] = {
    0,  1,  2,  3,  4,   7,   9,   10,  11,  17,  18,  22, 23,
    24, 25, 27, 28, 29,  31,  32,  33,  34,  35,  36,  37, 39,
    40, 44, 45, 54, 200, 208, 210, 211, 212, 501, 503, 504};
static_assert([] {
  for (std::size_t offset : kConstantSwitches) {
    if (offset >= TMyMenus::kSize) return false;
  }
  return true;
}());

// Switches that follow the model or the previous call.
constexpr std::size_t kSatelliteRecordSwitches[] = {8, 15, 16};
inline constexpr MenuByte<12> kSatelliteWord0Switch{};
constexpr std::size_t kSatelliteSwitches[] = {13, 14};
inline constexpr MenuByte<26> kValueSetSwitch{};
// On when the model lists no encryption systems.
inline constexpr MenuByte<61> kNoEncryptionSystems{};
inline constexpr Field<TMyMenus, int16_t, 55> kWord55{};

void SetAll(RecordView<TMyMenus> menus, const auto& offsets) {
  for (std::size_t offset : offsets) menus.data()[offset] = 1;
}

}  // namespace

void BuildMenus(const FieldModel& model, const PreviousCallFacts& previous,
                uint8_t* menus) {
  const RecordView<TMyMenus> view(menus);
  const ModelSwitches& switches = model.switches();
  SetAll(view, kConstantSwitches);
  if (switches.satellite_record_size != 0) {
    SetAll(view, kSatelliteRecordSwitches);
  }
  if (model.IsPresent(FieldSlot::kSatelliteWord0)) {
    view.Set(kSatelliteWord0Switch, 1);
  }
  if (switches.satellite_switch == 1) SetAll(view, kSatelliteSwitches);
  if (!previous.value_set.IsEmpty()) view.Set(kValueSetSwitch, 1);
  if (model.list(FieldSlot::kChannelEncryptionSystem).ShownCount() == 0) {
    view.Set(kNoEncryptionSystems, 1);
  }
  view.Set(kWord55, 257);
}

}  // namespace tovalu
