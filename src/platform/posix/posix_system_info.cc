// The POSIX platform's system information: the processor clock as the kernel
// reports it, and the computer's name and addresses.
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "platform/posix/posix_platform.h"

namespace tovalu {
namespace {

// Takes the first "cpu MHz" line whose value after the colon parses as a positive number. On a
// machine with several processors, that is the first one listed.
std::optional<double> CpuInfoMhz(const std::string& cpuinfo) {
  std::string_view rest = cpuinfo;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view()
                                         : rest.substr(end + 1);
    if (!line.starts_with("cpu MHz")) continue;
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    // The value is copied so that strtod reads a zero-terminated text. strtod skips the blanks
    // after the colon.
    const std::string value(line.substr(colon + 1));
    char* parsed_end = nullptr;
    const double mhz = std::strtod(value.c_str(), &parsed_end);
    // A line with no number, or with zero, is passed over for the next line.
    if (parsed_end != value.c_str() && mhz > 0) return mhz;
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> PosixPlatform::ProcessorClockMhz() {
  try {
    if (auto cpuinfo = ReadWholeFile("/proc/cpuinfo")) {
      if (auto mhz = CpuInfoMhz(*cpuinfo)) return mhz;
    }
    // Processors whose cpuinfo has no clock line: the frequency driver, in kHz.
    if (auto khz = ReadWholeFile(
            "/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq")) {
      // cpuinfo_max_freq is in kHz, so 2400000 gives 2400 MHz. Text that does not parse gives 0
      // and is ignored.
      const double value = std::strtod(khz->c_str(), nullptr);
      if (value > 0) return value / 1000.0;
    }
  } catch (const std::exception&) {
    // unreadable: no report
  }
  return std::nullopt;
}

std::optional<ComputerIdentity> PosixPlatform::Identity() {
  char name[256] = {};
  // One byte is held back so the name stays zero-terminated even when cut. An empty name counts as
  // no identity.
  if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') {
    return std::nullopt;
  }
  ComputerIdentity identity;
  identity.host_name = name;
  ifaddrs* interfaces = nullptr;
  // Without an interface list, the host name alone is returned.
  if (::getifaddrs(&interfaces) != 0) return identity;
  for (const ifaddrs* i = interfaces; i != nullptr; i = i->ifa_next) {
    if (i->ifa_addr == nullptr || i->ifa_addr->sa_family != AF_INET) continue;
    const auto* address = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
    // After ntohl, the top byte is the address's first number, so all of 127.x.x.x is skipped.
    if (ntohl(address->sin_addr.s_addr) >> 24 == 127) continue;  // loopback
    char dotted[INET_ADDRSTRLEN];
    if (::inet_ntop(AF_INET, &address->sin_addr, dotted, sizeof dotted)) {
      identity.addresses.emplace_back(dotted);
    }
  }
  ::freeifaddrs(interfaces);
  return identity;
}

}  // namespace tovalu
