// The block copies between the settings record and the host context that end
// (and, for the conversion, start) every operation on the settings.
#ifndef TOVALU_RECORDS_RECORD_COPY_H_
#define TOVALU_RECORDS_RECORD_COPY_H_

#include "records/settings_layout.h"

namespace tovalu {

// Copies the tables of `settings` into `host` as whole areas and sets the
// host's counts, cut to its limits. The host keeps its information area (which
// is first copied into `settings`), its channel slot 0 (where its Language byte
// lives), its UrlList and a TransponderCount of 12345.
void CopySettingsToHost(HostContextView<> host, SettingsRecordView<> settings);

// Copies the host's tables (its information area included) into `settings` as
// whole areas, the host-owned byte after them, and sets the settings counts,
// cut to the settings limits. Settings slots beyond the host's tables keep
// their content.
void CopyHostToSettings(ConstHostContextView host,
                        SettingsRecordView<> settings);

}  // namespace tovalu

#endif  // TOVALU_RECORDS_RECORD_COPY_H_
