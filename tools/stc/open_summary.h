// What stc open prints of a settings record: a summary of the set.
#ifndef TOVALU_TOOLS_STC_OPEN_SUMMARY_H_
#define TOVALU_TOOLS_STC_OPEN_SUMMARY_H_

#include <cstdio>
#include <string>

#include "records/settings_layout.h"

namespace tovalu::stc {

// Channels by kind, satellites, transponders, favourite lists with their TV
// and radio names and member counts, providers and regionals.
void PrintSummary(std::FILE* out, const std::string& set_name,
                  ConstSettingsRecordView settings);

}  // namespace tovalu::stc

#endif  // TOVALU_TOOLS_STC_OPEN_SUMMARY_H_
