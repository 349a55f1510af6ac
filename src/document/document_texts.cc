/*
 * Builds the user-facing texts for opening, reading and saving a set. Each function takes a
 * language index, where 0 selects German and any other value English. Count-based messages return
 * an empty string for a zero count, so callers can skip showing them. The helpers Enumeration and
 * CountedWords join counted nouns for SaveShortfallMessage.
 */
#include "document/document_texts.h"

#include <vector>

#include "document/document_set.h"
#include "document/document_walk.h"
#include "document/save_shortfall.h"

namespace tovalu {

std::string TooManyChannelsMessage(uint32_t item_count, int language_index) {
  const std::string count = std::to_string(item_count);
  const std::string limit = std::to_string(kMaxChannels);
  if (language_index == 0) {
    // A hex escape keeps taking hex digits, so the literal is split where a letter such as "c" or
    // "f" follows the escape; the split ends the escape there.
    return "Diese Liste enth\xE4lt " + count +
           " Kan\xE4le; der Receiver nimmt h\xF6"
           "chstens " +
           limit +
           " auf. Die Liste wurde nicht ge\xF6"
           "ffnet.";
  }
  return "This set holds " + count + " channels; the receiver takes at most " +
         limit + ". The set was not opened.";
}

std::string FileFindingMessage(const FileFinding& finding, int language_index) {
  const bool german = language_index == 0;
  // The kind decides which content the message says is missing: TV channels and favourite lists,
  // radio channels, or internet links.
  const char* const what = finding.kind == DocumentKind::kTv
                               ? (german ? "TV-Kan\xE4le und Favoritenlisten"
                                         : "TV channels and favourite lists")
                           : finding.kind == DocumentKind::kRadio
                               ? (german ? "Radiokan\xE4le" : "radio channels")
                               : (german ? "Internet-Links" : "internet links");
  switch (finding.fault) {
    case FileFault::kCutShort:
      return german
                 ? "Die Datei " + finding.path +
                       " ist abgeschnitten (es fehlt </TDocument>): " + what +
                       " nach der Schnittstelle fehlen."
                 : "The file " + finding.path +
                       " is cut short (</TDocument> is missing): " + what +
                       " after the cut are missing.";
    case FileFault::kNoDeclaration:
      return german ? "Die Datei " + finding.path +
                          " beginnt nicht mit einer XML-Deklaration: ihre " +
                          what + " fehlen."
                    : "The file " + finding.path +
                          " does not begin with an XML declaration: its " +
                          what + " are missing.";
    case FileFault::kMissing:
      return german ? "Die Datei " + finding.path +
                          " fehlt: die Liste hat keine " + what + "."
                    : "The file " + finding.path +
                          " is missing: the set has no " + what + ".";
  }
  // This is reached only for a fault value outside the three cases, and gives an empty text.
  return {};
}

std::string RefusedFileMessage(const RefusedFile& refused, int language_index) {
  const bool german = language_index == 0;
  if (refused.reason() == RefusedFile::Reason::kNotRegular) {
    return german ? "Die Datei " + refused.path() +
                        " ist keine gew\xF6hnliche Datei. Die Liste wurde "
                        "nicht ge\xF6"
                        "ffnet."
                  : "The file " + refused.path() +
                        " is not a regular file. The set was not opened.";
  }
  // The limit is shown in MiB: 128 MiB shifted right by 20 gives "128".
  const std::string bound = std::to_string(kLargestDocumentFile >> 20);
  return german ? "Die Datei " + refused.path() +
                      " ist gr\xF6\xDF"
                      "er als " +
                      bound +
                      " MiB, mehr als jede Liste mit 20000 Kan\xE4len. Die "
                      "Liste wurde nicht ge\xF6"
                      "ffnet."
                : "The file " + refused.path() + " is larger than " + bound +
                      " MiB, more than any set of 20000 channels. The set was "
                      "not opened.";
}

std::string NamesChangedMessage(uint32_t count, int language_index) {
  // A zero count gives no message at all.
  if (count == 0) return {};
  const std::string n = std::to_string(count);
  if (language_index == 0) {
    return n + (count == 1 ? " Kanalname enthielt" : " Kanalnamen enthielten") +
           " Zeichen, die der Receiver nicht darstellen kann; sie wurden durch "
           "die n\xE4"
           "chsten Buchstaben oder \"?\" ersetzt.";
  }
  return n + (count == 1 ? " channel name held" : " channel names held") +
         " characters the receiver cannot show; they were replaced by the "
         "nearest letters or \"?\".";
}

std::string ListNamesCutMessage(uint32_t count, int language_index) {
  if (count == 0) return {};
  const std::string n = std::to_string(count);
  if (language_index == 0) {
    return n + (count == 1 ? " Favoritenliste hat" : " Favoritenlisten haben") +
           " einen TV- und Radionamen, die zusammen l\xE4nger als 40 Zeichen "
           "sind; sie wurden gek\xFCrzt.";
  }
  return n + (count == 1 ? " favourite list has" : " favourite lists have") +
         " a TV and a radio name longer than 40 characters together; they "
         "were cut.";
}

std::string NamesUnreadableMessage(uint32_t count, int language_index) {
  if (count == 0) return {};
  const std::string n = std::to_string(count);
  if (language_index == 0) {
    return n + (count == 1 ? " Kanalname konnte" : " Kanalnamen konnten") +
           " nicht gelesen werden, weil das End-Tag in der Zeile fehlt; " +
           (count == 1 ? "er blieb" : "sie blieben") + " leer.";
  }
  return n + (count == 1 ? " channel name" : " channel names") +
         " could not be read because " + (count == 1 ? "its" : "their") +
         " line has no end tag; " + (count == 1 ? "it was" : "they were") +
         " left empty.";
}

std::string ListFindingsMessage(const ListFindings& findings,
                                int language_index) {
  const bool german = language_index == 0;
  // For example, counted(1, "favourite list", "favourite lists") gives "1 favourite list".
  const auto counted = [](uint32_t count, std::string_view one,
                          std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
  };
  std::string text;
  // Joins the sentences with single spaces, and adds nothing before the first one.
  const auto add = [&text](const std::string& sentence) {
    if (!text.empty()) text += " ";
    text += sentence;
  };
  // With left_out 1 and memberships_left_out 3, the English text reads "1 favourite list had an id
  // outside 0 to 99 and was left out, with 3 channel memberships." The text is empty when all
  // three counts are zero.
  if (const uint32_t n = findings.left_out; n != 0) {
    add(german ? counted(n, "Favoritenliste hatte", "Favoritenlisten hatten") +
                     " eine ID au\xDF"
                     "erhalb von 0 bis 99 und wurde" +
                     (n == 1 ? "" : "n") + " weggelassen, mit " +
                     counted(findings.memberships_left_out, "Kanalzuordnung",
                             "Kanalzuordnungen") +
                     "."
               : counted(n, "favourite list", "favourite lists") +
                     " had an id outside 0 to 99 and " +
                     (n == 1 ? "was" : "were") + " left out, with " +
                     counted(findings.memberships_left_out,
                             "channel membership", "channel memberships") +
                     ".");
  }
  if (const uint32_t n = findings.merged; n != 0) {
    add(german ? counted(n, "Favoritenliste wiederholte",
                         "Favoritenlisten wiederholten") +
                     " die ID einer fr\xFCheren Liste derselben Datei; ihre "
                     "Kan\xE4le kamen in jene Liste."
               : counted(n, "favourite list repeated",
                         "favourite lists repeated") +
                     " the id of an earlier list in the same file; " +
                     (n == 1 ? "its" : "their") +
                     " channels were put into that list.");
  }
  if (const uint32_t n = findings.refs_without_item; n != 0) {
    add(german ? counted(n, "Favoritenlisten-Eintrag nennt",
                         "Favoritenlisten-Eintr\xE4ge nennen") +
                     " keinen Kanal der Liste; " +
                     (n == 1 ? "er wurde" : "sie wurden") + " weggelassen."
               : counted(n, "favourite-list entry names",
                         "favourite-list entries name") +
                     " no channel of the set; " +
                     (n == 1 ? "it was" : "they were") + " left out.");
  }
  return text;
}

// This text has no German form and takes no language index.
std::string ProblemChannelMessage(std::size_t channel) {
  return "Channel " + std::to_string(channel) +
         " makes some problems, please sent me your settings and this "
         "channel number by email";
}

namespace {

// "a", "a and b", "a, b and c".
std::string Enumeration(const std::vector<std::string>& parts,
                        std::string_view and_word) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The and_word brings its own spaces. With {"a","b","c"} and " and ", the result is "a, b and
    // c"; one part is returned alone and no parts give an empty string.
    if (i > 0) text += i + 1 == parts.size() ? and_word : ", ";
    text += parts[i];
  }
  return text;
}

struct CountedWord {
  uint32_t count;
  const char* one;
  const char* many;
};

std::vector<std::string> CountedWords(
    std::initializer_list<CountedWord> words) {
  std::vector<std::string> parts;
  for (const CountedWord& word : words) {
    // Zero counts are dropped, so an enumeration names only what is actually short.
    if (word.count == 0) continue;
    parts.push_back(std::to_string(word.count) + " " +
                    (word.count == 1 ? word.one : word.many));
  }
  return parts;
}

}  // namespace

std::string SaveShortfallMessage(const SaveShortfall& s, uint32_t channel_limit,
                                 int language_index) {
  // A shortfall with nothing in it gives an empty text.
  if (!s.Any()) return {};
  const bool german = language_index == 0;
  // For example, 2 TV channels, 0 radio channels and 1 link give the parts "2 TV channels" and "1
  // link", enumerated as "2 TV channels and 1 link".
  const std::vector<std::string> channels =
      german
          ? CountedWords({{s.tv_channels, "TV-Kanal", "TV-Kan\xE4le"},
                          {s.radio_channels, "Radiokanal", "Radiokan\xE4le"},
                          {s.links, "Link", "Links"}})
          : CountedWords({{s.tv_channels, "TV channel", "TV channels"},
                          {s.radio_channels, "radio channel", "radio channels"},
                          {s.links, "link", "links"}});
  const std::vector<std::string> others =
      german ? CountedWords(
                   {{s.favourite_lists, "Favoritenliste", "Favoritenlisten"},
                    {s.providers, "Anbieter", "Anbieter"},
                    {s.regionals, "Regionaltext", "Regionaltexte"},
                    {s.satellites, "Satellit", "Satelliten"}})
             : CountedWords(
                   {{s.favourite_lists, "favourite list", "favourite lists"},
                    {s.providers, "provider", "providers"},
                    {s.regionals, "regional text", "regional texts"},
                    {s.satellites, "satellite", "satellites"}});
  const std::string limit = std::to_string(channel_limit);
  std::string text;
  if (german) {
    if (!channels.empty()) {
      text =
          "Der Receiver nimmt h\xF6"
          "chstens " +
          limit + " Kan\xE4le auf: " + Enumeration(channels, " und ") +
          " werden nicht gespeichert.";
    }
    if (!others.empty()) {
      // When both sentences are present they are separated by one space; either one may appear
      // alone.
      if (!text.empty()) text += ' ';
      text += "Nicht gespeichert werden auch " + Enumeration(others, " und ") +
              " (Favoritenlisten nach Liste 100; Anbieter, Regionaltexte und "
              "Satelliten nur dieser Kan\xE4le).";
    }
    return text;
  }
  if (!channels.empty()) {
    text = "The receiver takes at most " + limit +
           " channels: " + Enumeration(channels, " and ") +
           " will not be saved.";
  }
  if (!others.empty()) {
    if (!text.empty()) text += ' ';
    text += "Also not saved: " + Enumeration(others, " and ") +
            " (favourite lists after list 100; providers, regional texts and "
            "satellites of those channels only).";
  }
  return text;
}

std::string SaveFailedMessage(std::string_view target) {
  return "File " + std::string(target) +
         " could not be saved to disk. Please check write permissions";
}

// This overload names the failing file and its cause, and states that the set on disk was left
// unchanged.
std::string SaveFailedMessage(std::string_view file, std::string_view cause) {
  return "File " + std::string(file) + " could not be saved to disk (" +
         std::string(cause) + "). The set on disk was left as it was.";
}

}  // namespace tovalu
