// The update check that does nothing.
#include "support/update_check.h"

namespace tovalu {
namespace {

class NoCheck final : public UpdateCheck {
 public:
  void Check(const UpdateCheckRequest&) override {}
};

}  // namespace

UpdateCheck& NoUpdateCheck() {
  static NoCheck check;
  return check;
}

}  // namespace tovalu
