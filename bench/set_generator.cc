// Channel n (from 0) is a link when n % 50 == 49, a radio channel when
// n % 5 == 4, a TV channel otherwise. The k-th channel that is no link tunes
// transponder k % transponders, whose kind (terrestrial, cable or one of 20
// satellites) and frequency follow from its number, so that there are exactly
// as many distinct tunings as transponders.
#include "set_generator.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace tovalu::bench {
namespace {

constexpr std::string_view kDeclaration =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
// Satellite configs name one of these, chosen by transponder % kSatellites.
constexpr int kSatellites = 20;
constexpr int kGenres = 30;
constexpr int kRegionals = 500;

enum class Kind { kTv, kRadio, kLink };

// The link test comes first: n = 49 is a link, although 49 % 5 == 4. n = 94 is radio.
Kind KindOf(int n) {
  if (n % 50 == 49) return Kind::kLink;
  return n % 5 == 4 ? Kind::kRadio : Kind::kTv;
}

// Appends to a string the caller owns; each operator<< returns the Writer so calls chain.
class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}
  Writer& operator<<(std::string_view text) {
    out_ += text;
    return *this;
  }
  Writer& operator<<(int value) {
    out_ += std::to_string(value);
    return *this;
  }
  void Line(std::string_view text) { out_.append(text).append("\r\n"); }

 private:
  std::string& out_;
};

// transponder % 10 picks the kind: 0 terrestrial, 1 cable, anything else satellite. Frequencies
// grow with the transponder number, so distinct transponders never share a tuning. For example, 20
// gives terrestrial 190166, 21 gives cable 121000, and 12 gives satellite 12 at position 170,
// 24500 symbol rate, "h", 10712.
void WriteDetails(Writer& w, int n, int transponder) {
  w << "      <details>\r\n";
  // Unique per item because n is.
  const int sid = 1000 + n;
  switch (transponder % 10) {
    case 0:  // terrestrial: kHz with a fraction, DVB-T2
      w << "        <config type=\"terrestrial\">\r\n"
        << "          <sid>" << sid << "</sid>\r\n"
        << "          <msys>dvb-t2</msys>\r\n"
        << "          <freq>" << (170 + transponder) * 1000 + 166
        << "</freq>\r\n          <plpid>0</plpid>\r\n"
        << "          <sisoMisoMode/>\r\n        </config>\r\n";
      break;
    case 1:  // cable
      w << "        <config type=\"cable\">\r\n"
        << "          <sid>" << sid << "</sid>\r\n"
        << "          <freq>" << (100 + transponder) * 1000 << "</freq>\r\n"
        << "          <symRate>6900</symRate>\r\n"
        << "          <mod>256</mod>\r\n        </config>\r\n";
      break;
    default: {
      const int satellite = transponder % kSatellites;
      w << "        <config type=\"satellite\">\r\n"
        << "          <sid>" << sid << "</sid>\r\n"
        << "          <msys>" << (transponder % 3 == 0 ? "dvb-s" : "dvb-s2")
        << "</msys>\r\n          <symRate>" << 22000 + transponder % 7 * 500
        << "</symRate>\r\n          <p>" << (transponder % 2 == 0 ? "h" : "v")
        << "</p>\r\n          <transponderFreq>" << 10700 + transponder
        << "</transponderFreq>\r\n          <satellite position=\""
        << satellite * 10 + 50 << "\">Satellite " << satellite
        << "</satellite>\r\n        </config>\r\n";
    }
  }
  w << "      </details>\r\n";
}

void WriteName(Writer& w, int n) {
  // Every 13th name is Cyrillic, every 17th Greek, the rest Latin.
  if (n % 13 == 0) {
    w << "\xD0\x9A\xD0\xB0\xD0\xBD\xD0\xB0\xD0\xBB " << n;
  } else if (n % 17 == 0) {
    w << "\xCE\x9A\xCE\xB1\xCE\xBD\xCE\xAC\xCE\xBB\xCE\xB9 " << n;
  } else {
    w << "Programm M\xC3\xBCnchen " << n;
  }
}

void WriteItem(Writer& w, int n, const SetShape& shape) {
  const Kind kind = KindOf(n);
  // Counts the links at or below n. For a TV or radio channel this makes n - links_before its
  // index k among non-link channels; for example n = 50 gives 49. Links compute a transponder they
  // never use.
  const int links_before = (n + 1) / 50;
  const int transponder = (n - links_before) % shape.transponders;
  const int genre = n % kGenres;
  if (kind == Kind::kLink) {
    w << "    <link id=\"" << n << "\" hideURL=\""
      << (n % 2 == 0 ? "true" : "false") << "\">\r\n"
      << "      <url>http://stream.example/" << n << "?q=1&r=2</url>\r\n"
      << "      <title>";
    WriteName(w, n);
    w << "</title>\r\n";
    // Only every third link carries a type element.
    if (n % 3 == 0) w << "      <type>website</type>\r\n";
    w << "      <genres>Genre " << genre << "</genres>\r\n"
      << "      <childrenLock></childrenLock>\r\n"
      << "      <parentLock>0</parentLock>\r\n    </link>\r\n";
    return;
  }
  const std::string_view element =
      kind == Kind::kTv ? "tvService" : "radioService";
  w << "    <" << element << " id=\"" << n << "\" epgMarked=\"" << n % 2
    << "\">\r\n      <name>";
  WriteName(w, n);
  w << "</name>\r\n      <provider>Anbieter " << n % shape.providers
    << "</provider>\r\n      <genres>Genre " << genre
    << "</genres>\r\n      <regional>";
  // Every tenth item from n = 3 gets one of 500 region texts; the rest repeat the name.
  if (n % 10 == 3) {
    w << "Region " << n % kRegionals;
  } else {
    WriteName(w, n);
  }
  w << "</regional>\r\n";
  WriteDetails(w, n, transponder);
  // Every 11th item gets children locks, and every 19th a parent lock of 1.
  w << "      <childrenLock>" << (n % 11 == 0 ? "1;3;" : "")
    << "</childrenLock>\r\n      <parentLock>" << (n % 19 == 0 ? 1 : 0)
    << "</parentLock>\r\n    </" << element << ">\r\n";
}

// The lists of channel n: n % lists and (7 n + 3) % lists.
std::vector<std::vector<int>> Members(const SetShape& shape, Kind kind) {
  std::vector<std::vector<int>> members(shape.lists);
  // Returns early with no lists, avoiding % 0 below.
  if (shape.lists == 0) return members;
  for (int n = 0; n < shape.channels; ++n) {
    if (KindOf(n) != kind) continue;
    const int first = n % shape.lists;
    const int second = (7 * n + 3) % shape.lists;
    members[first].push_back(n);
    // A channel is added once when both formulas agree. With 3 lists, n = 1 gives 1 and 10 % 3 =
    // 1.
    if (second != first) members[second].push_back(n);
  }
  return members;
}

std::string Document(const SetShape& shape, Kind kind) {
  std::string out;
  // Only a size estimate, about 700 bytes per TV channel and a third of that otherwise; the string
  // grows past it if needed.
  out.reserve(static_cast<std::size_t>(shape.channels) * 700 /
              (kind == Kind::kTv ? 1 : 3));
  Writer w(out);
  w.Line(kDeclaration);
  w.Line("<TDocument>");
  w.Line("  <items>");
  for (int n = 0; n < shape.channels; ++n) {
    if (KindOf(n) == kind) WriteItem(w, n, shape);
  }
  w.Line("  </items>");
  w.Line("  <lists>");
  const std::vector<std::vector<int>> members = Members(shape, kind);
  for (int list = 0; list < shape.lists; ++list) {
    // Link lists are all "Internet-Liste", TV lists "Liste N", and radio lists alternate between
    // "Liste N" and "Radio N".
    std::string name = kind == Kind::kLink ? "Internet-Liste"
                       : list % 2 == 0 || kind == Kind::kTv
                           ? "Liste " + std::to_string(list)
                           : "Radio " + std::to_string(list);
    w << "    <list id=\"" << list << "\" name=\"" << name << "\" lock=\""
      << (list % 9 == 0 ? "true" : "false") << "\"";
    // A list without members is written as a self-closing element.
    if (members[list].empty()) {
      w << "/>\r\n";
      continue;
    }
    w << ">\r\n";
    for (int member : members[list])
      w << "      <ref>" << member << "</ref>\r\n";
    w << "    </list>\r\n";
  }
  w.Line("  </lists>");
  w.Line("</TDocument>");
  return out;
}

}  // namespace

GeneratedSet GenerateSet(const SetShape& shape) {
  SetShape valid = shape;
  valid.channels = std::clamp(valid.channels, 0, 20000);
  // Kept at least 1 because WriteItem takes % transponders. Limited to the channel count, or 1
  // when there are no channels: channels 0 with transponders 5 gives 1.
  valid.transponders =
      std::clamp(valid.transponders, 1, std::max(1, valid.channels));
  valid.lists = std::clamp(valid.lists, 0, 100);
  // At least 1 because WriteItem takes n % providers.
  valid.providers = std::max(valid.providers, 1);
  return {Document(valid, Kind::kTv), Document(valid, Kind::kRadio),
          Document(valid, Kind::kLink)};
}

}  // namespace tovalu::bench
