// The update check: asks whether a newer host build exists. These machines have
// no internet, so the default does nothing; the exports still call it.
#ifndef TOVALU_SUPPORT_UPDATE_CHECK_H_
#define TOVALU_SUPPORT_UPDATE_CHECK_H_

#include <string_view>

namespace tovalu {

// What a caller hands the check; the caller uses no result of it.
struct UpdateCheckRequest {
  std::string_view plugin_name;
  int host_build = 0;
  int language_index = 1;
  std::string_view
      host_version;  // from the editor information, when the caller has it
};

class UpdateCheck {
 public:
  virtual ~UpdateCheck() = default;
  virtual void Check(const UpdateCheckRequest& request) = 0;
};

// The check that does nothing.
UpdateCheck& NoUpdateCheck();

}  // namespace tovalu

#endif  // TOVALU_SUPPORT_UPDATE_CHECK_H_
