/*
 * Builds the text documents for saving a set from a settings record, and reads the XML declaration
 * from a base file. BuildSetDocuments changes the record in place: it cuts the transponder count,
 * regroups channels and assigns entry ids, then has one DocumentWriter build each document kind.
 * For a stored set, a FirstChannelOnly guard shows the writer just the first channel. The guard's
 * destructor then puts back the channel count and four host counts.
 */
#include "document/set_save.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "document/channel_regrouping.h"
#include "document/document_set.h"
#include "document/document_writer.h"
#include "platform/platform.h"
#include "support/errors.h"

namespace tovalu {
namespace {

// The stored set is built from the first channel alone; the host's channel
// table and the counts the regrouping sets are put back afterwards.
class FirstChannelOnly {
 public:
  // The host information bytes are copied before any change so that the destructor has the earlier
  // counts to restore; the clamp turns a count of 5 into 1 and leaves 0 as 0.
  explicit FirstChannelOnly(SettingsRecordView<> settings)
      : settings_(settings),
        channel_count_(settings.Channels().Count()),
        information_(settings.HostInformation().AllBytes().begin(),
                     settings.HostInformation().AllBytes().end()) {
    settings.Channels().SetCount(std::min<uint16_t>(channel_count_, 1));
  }
  // Only the channel count and these four 16-bit fields are restored; other host information bytes
  // changed meanwhile stay changed.
  ~FirstChannelOnly() {
    settings_.Channels().SetCount(channel_count_);
    const auto information = settings_.HostInformation();
    for (const std::size_t offset :
         {host_information::kTvChannelCount.kOffset,
          host_information::kRadioChannelCount.kOffset,
          host_information::kTvCountNoData.kOffset,
          host_information::kRadioCountNoData.kOffset}) {
      std::memcpy(information.data() + offset, information_.data() + offset,
                  sizeof(uint16_t));
    }
  }
  // A copy would restore the same counts a second time from its own destructor.
  FirstChannelOnly(const FirstChannelOnly&) = delete;
  FirstChannelOnly& operator=(const FirstChannelOnly&) = delete;

 private:
  SettingsRecordView<> settings_;
  uint16_t channel_count_;
  std::vector<uint8_t> information_;
};

}  // namespace

std::vector<std::string> BuildSetDocuments(SettingsRecordView<> settings,
                                           const ReaderLists& lists,
                                           std::string_view xml_declaration,
                                           SaveLimits limits, bool stored_set) {
  // The guard outlives the writer and is destroyed at return, after every document has been built.
  std::optional<FirstChannelOnly> first_channel_only;
  if (stored_set) first_channel_only.emplace(settings);
  const auto transponders = settings.Transponders();
  // A count of 300 with a limit of 200 becomes 200; this cut is not undone.
  transponders.SetCount(static_cast<uint16_t>(
      std::min<uint32_t>(transponders.Count(), limits.transponders)));
  RegroupChannels(settings);
  AssignEntryIds(settings);

  std::vector<std::string> documents;
  try {
    const DocumentWriter writer(settings, lists, xml_declaration,
                                limits.channels);
    // The stored set is the TV document: it holds the config and list lines
    // that the satellite load reads.
    for (const DocumentKind kind : kDocumentKinds) {
      if (stored_set && kind != DocumentKind::kTv) break;
      documents.push_back(writer.Build(kind));
    }
  } catch (const std::exception&) {
  }
  return documents;
}

std::optional<std::string> BaseDeclaration(Platform& platform,
                                           const std::string& base) {
  const std::optional<std::string> text = platform.ReadWholeFile(base);
  if (!text) throw IoError("cannot open \"" + base + "\": no such file");
  // With no CR or LF in the file, the whole text is taken as the line.
  std::string line = text->substr(0, text->find_first_of("\r\n"));
  if (line.find(kXmlMark) == std::string::npos) return std::nullopt;
  return line;
}

}  // namespace tovalu
