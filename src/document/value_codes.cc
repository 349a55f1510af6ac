/*
 * Maps the msys and cable mod texts to delivery-system and Modulation codes by exact comparison;
 * an unknown msys gives nullopt and an unknown mod gives 0.
 */
#include "document/value_codes.h"

namespace tovalu {

std::optional<uint8_t> DeliverySystemOfMsys(std::string_view msys) {
  if (msys == "dvb-s") return 0;
  if (msys == "dvb-s2") return 9;
  if (msys == "dvb-t") return 1;
  if (msys == "dvb-t2") return 10;
  if (msys == "dvb-c") return kCableSystem;
  return std::nullopt;
}

uint8_t ModulationOfMod(std::string_view mod) {
  if (mod == "256") return 12;
  if (mod == "128") return 11;
  if (mod == "64") return 10;
  if (mod == "32") return 9;
  if (mod == "16") return 8;
  return 0;
}

}  // namespace tovalu
