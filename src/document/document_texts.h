// What the open and the save of a document set tell the user. German for
// language index 0, English otherwise, where a text has both.
#ifndef TOVALU_DOCUMENT_DOCUMENT_TEXTS_H_
#define TOVALU_DOCUMENT_DOCUMENT_TEXTS_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace tovalu {

struct FileFinding;
struct ListFindings;
struct SaveShortfall;
class RefusedFile;

inline constexpr std::string_view kBaseNotFoundMessage = "Base file not found";

// A set with more items than the channel table holds.
[[nodiscard]] std::string TooManyChannelsMessage(uint32_t item_count,
                                                 int language_index);

// What an open found wrong with a file of the set, naming the file and what
// is missing.
[[nodiscard]] std::string FileFindingMessage(const FileFinding& finding,
                                             int language_index);

// A file the open refused; the open changed nothing.
[[nodiscard]] std::string RefusedFileMessage(const RefusedFile& refused,
                                             int language_index);

// The message for favourite lists whose TV and radio names did not fit their
// one name field together; empty for none.
[[nodiscard]] std::string ListNamesCutMessage(uint32_t count,
                                              int language_index);
// Favourite lists the open left out because their id names no list, with
// the memberships they held, lists whose repeated id merged them into an
// earlier list of the same file, and list entries that name no channel;
// empty for none.
[[nodiscard]] std::string ListFindingsMessage(const ListFindings& findings,
                                              int language_index);
// How many channel names the open could not read because their line has no
// end tag; empty for none.
[[nodiscard]] std::string NamesUnreadableMessage(uint32_t count,
                                                 int language_index);
// How many channel names the open had to change; empty for none.
[[nodiscard]] std::string NamesChangedMessage(uint32_t count,
                                              int language_index);

// A channel whose transponder number lies outside the transponder table.
[[nodiscard]] std::string ProblemChannelMessage(std::size_t channel);

// What a save leaves out, told before it writes. Empty when it leaves out
// nothing.
[[nodiscard]] std::string SaveShortfallMessage(const SaveShortfall& shortfall,
                                               uint32_t channel_limit,
                                               int language_index);

// A document that could not be saved.
[[nodiscard]] std::string SaveFailedMessage(std::string_view target);
// The same, naming the file that failed and the cause; the set on disk is
// as it was.
[[nodiscard]] std::string SaveFailedMessage(std::string_view file,
                                            std::string_view cause);

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_DOCUMENT_TEXTS_H_
