// What stc diff compares of an opened set: its channels with the identity
// that finds a channel again in another set, its favourite lists with their
// members in order, its satellites and its transponders.
#ifndef TOVALU_TOOLS_STC_SET_CONTENTS_H_
#define TOVALU_TOOLS_STC_SET_CONTENTS_H_

#include <string>
#include <vector>

#include "channel_rows.h"
#include "records/settings_layout.h"

namespace tovalu::stc {

struct ListContents {
  uint16_t number = 0;
  std::string name;                  // the TV name
  std::vector<std::string> members;  // channel identities, by position
};

struct SetContents {
  std::vector<ChannelRow> channels;
  // The identity of each channel: service id, satellite and transponder
  // (links: their URL), made unique within the set by an occurrence number.
  std::vector<std::string> identities;
  // The same without the transponder: what stays when a channel moves to
  // another transponder.
  std::vector<std::string> places;
  std::vector<ListContents> lists;
  std::vector<std::string> satellites;    // "name (position)"
  std::vector<std::string> transponders;  // "satellite frequency pol symrate"
};

SetContents ReadSetContents(ConstSettingsRecordView settings,
                            const std::vector<std::string>& urls);

// The transponder part of a channel's row: "11494 H".
std::string TransponderText(const ChannelRow& row);

}  // namespace tovalu::stc

#endif  // TOVALU_TOOLS_STC_SET_CONTENTS_H_
