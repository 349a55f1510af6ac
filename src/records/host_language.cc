/*
 * Reads the host's Language byte as the plug-in's language index, but only when the host
 * information area vouches for it; otherwise it falls back to 1.
 */
#include "records/host_language.h"

namespace tovalu {
namespace {

constexpr int kFirstBuildWithLanguage = 68;

}  // namespace

int HostLanguageIndex(ConstHostContextView host) {
  const auto information = host.HostInformation();
  if (information.Get(host_information::kLanguageValid) ==
          host_information::kLanguageValidMarker &&
      information.Get(host_information::kHostBuild) >=
          kFirstBuildWithLanguage) {
    return host.Get(host_context::kLanguage);
  }
  return 1;
}

}  // namespace tovalu
