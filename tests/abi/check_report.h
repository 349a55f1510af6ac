// One line per check and the closing "N passed, M failed" line of the ABI
// test programs.
#ifndef TOVALU_TESTS_ABI_CHECK_REPORT_H_
#define TOVALU_TESTS_ABI_CHECK_REPORT_H_

#include <cstdio>
#include <string>

namespace tovalu::abi {

class CheckReport {
 public:
  // Prints "ok   <what>" or "FAIL <what>: <detail>"; returns `passed`.
  bool Check(bool passed, const std::string& what,
             const std::string& detail = "") {
    if (passed) {
      ++passed_;
      std::printf("ok   %s\n", what.c_str());
    } else {
      ++failed_;
      std::printf("FAIL %s%s%s\n", what.c_str(), detail.empty() ? "" : ": ",
                  detail.c_str());
    }
    std::fflush(stdout);
    return passed;
  }

  // Prints the summary; the program's exit code.
  int Finish() const {
    std::printf("%d passed, %d failed\n", passed_, failed_);
    std::fflush(stdout);
    return failed_ == 0 ? 0 : 1;
  }

 private:
  int passed_ = 0;
  int failed_ = 0;
};

inline std::string Hex(unsigned long value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08lX", value);
  return text;
}

}  // namespace tovalu::abi

#endif  // TOVALU_TESTS_ABI_CHECK_REPORT_H_
