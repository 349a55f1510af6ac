// ConvertProcedure: another receiver's settings turned into STC settings, in
// place in the host's records.
#ifndef TOVALU_CONVERT_CONVERT_PROCEDURE_H_
#define TOVALU_CONVERT_CONVERT_PROCEDURE_H_

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "convert/conversion_settings.h"
#include "records/settings_layout.h"

namespace tovalu {

class Platform;
struct WorkingFolders;

// The window message that carries the progress markers to the host's log
// window, and the markers in the order they are sent.
inline constexpr uint32_t kProgressMessage = 5735;
inline constexpr char kMarkerStart[] = "ConvLoigSl.cr";
inline constexpr char kMarkerCopied[] = "UnskToSki";
inline constexpr char kMarkerSatellites[] = "CalcSat";
inline constexpr char kMarkerRepointing[] = "EN10";
inline constexpr char kMarkerChannelDrops[] = "EN12";
inline constexpr char kMarkerGroupingsDone[] = "EN26";
inline constexpr char kMarkerEnd[] = "ConvFim";

// Hosts from this build on hand over the full counts and the option word.
inline constexpr int kFirstBuildWithFullCounts = 133;

// What a conversion needs of the plug-in and the host besides the records.
struct ConversionHost {
  Platform& platform;
  const WorkingFolders& folders;
  std::function<void(const char* marker)> send_marker;
  // Runs the satellite load on the host context (mode -1).
  std::function<void(HostContextView<>)> load_satellites;
  // Shows a text in the host's message form.
  std::function<void(const std::string& text)> show_in_form;
};

// The conversion between its first and its last marker: from the copy of
// `host` into `settings` to the copy back. `host_build` is the remembered
// host build. Throws what a step throws; the transponder rebuild and the
// satellite load catch their own failures.
void ConvertSettings(HostContextView<> host, SettingsRecordView<> settings,
                     int host_build, int32_t tolerance,
                     const ConversionSettings& conversion, ConversionHost& io);

}  // namespace tovalu

#endif  // TOVALU_CONVERT_CONVERT_PROCEDURE_H_
