/*
 * Tests the log file format from both sides: helpers build and unpack zlib streams with plain
 * zlib, independent of the encoder, so its output can be checked directly and the decoder can be
 * fed hand-made content. The cases cover the level-nine header, the count-then-text layout, round
 * trips of empty, binary and one-mebibyte texts, bad files with the reason each error must name,
 * every truncation of a real file, and writing and reading through a fake platform.
 */
#include "support/log_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>

#include "platform/fake/fake_platform.h"
#include "support/errors.h"
#include "support/le.h"

namespace tovalu {
namespace {

using testing::HasSubstr;

// Deflates `content` with plain zlib, independent of the code under test.
std::string Zlib(std::string_view content) {
  // compressBound gives the largest possible output, and compress2 sets size to the bytes it
  // actually wrote, so the string is cut to that.
  uLongf size = compressBound(static_cast<uLong>(content.size()));
  std::string out(size, '\0');
  EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                      reinterpret_cast<const Bytef*>(content.data()),
                      static_cast<uLong>(content.size()), 9),
            Z_OK);
  out.resize(size);
  return out;
}

// The uncompressed content of a log file: count, then text.
std::string Content(uint32_t count, std::string_view text) {
  // The count is stored apart from the text so that a test can claim more or fewer bytes than
  // actually follow.
  std::string content(4, '\0');
  StoreLe32(content.data(), count);
  return content.append(text);
}

// Inflates with plain zlib; `capacity` must cover the content.
std::string Unzlib(std::string_view stream, std::size_t capacity) {
  // uncompress fails with Z_BUF_ERROR when the capacity is too small, which the expectation
  // reports; on success size becomes the real content length.
  uLongf size = static_cast<uLongf>(capacity);
  std::string out(capacity, '\0');
  EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                       reinterpret_cast<const Bytef*>(stream.data()),
                       static_cast<uLong>(stream.size())),
            Z_OK);
  out.resize(size);
  return out;
}

TEST(LogFile, EmptyLogIsFourZeroBytesInALevelNineZlibStream) {
  const std::string file = EncodeLogFile("");
  ASSERT_GE(file.size(), 2u);
  EXPECT_EQ(static_cast<uint8_t>(file[0]), 0x78);  // deflate, 32 KiB window
  EXPECT_EQ(static_cast<uint8_t>(file[1]), 0xDA);  // maximum compression
  // Four zero bytes are the count of an empty text, with nothing after them.
  EXPECT_EQ(Unzlib(file, 64), std::string(4, '\0'));
}

TEST(LogFile, ContentIsLittleEndianCountThenText) {
  // The text is 30 bytes, so the content is the count 30 followed by the text.
  const std::string text = "14:03:07.045 Abbruch reached\r\n";
  EXPECT_EQ(Unzlib(EncodeLogFile(text), 256), Content(30, text));
}

TEST(LogFile, RoundTripKeepsEveryByte) {
  std::string all_bytes;
  for (int i = 0; i < 256; ++i) all_bytes.push_back(static_cast<char>(i));
  std::string large;
  uint32_t seed = 12345;
  // The top byte of each generator step gives one mebibyte of repeatable bytes; being larger than
  // the decoder's 64 KiB first part, it is read in parts of 64, 64, 128, 256 and 512 KiB.
  for (int i = 0; i < (1 << 20); ++i) {
    seed = seed * 1103515245u + 12345u;
    large.push_back(static_cast<char>(seed >> 24));
  }
  for (const std::string& text :
       {std::string(), std::string("a\r\nb\r\n"), all_bytes, large}) {
    SCOPED_TRACE(text.size());
    EXPECT_EQ(DecodeLogFile(EncodeLogFile(text)), text);
  }
}

TEST(LogFile, RejectsBadFilesWithAReason) {
  // Flipping the low bit of the last byte spoils the Adler-32 checksum that ends a zlib stream,
  // while the deflated data before it still inflates.
  std::string wrong_checksum = Zlib(Content(3, "abc"));
  wrong_checksum.back() ^= 0x01;
  struct Case {
    std::string bytes;
    std::string reason;
  };
  // For the limit-sized claim the count is accepted, the first part asks for 65536 bytes and the
  // stream gives 3, so the error reads 3 of 268435456; claims above the limit fail before any text
  // is read.
  const Case cases[] = {
      {"", "truncated"},                          // empty file
      {"plain text, not compressed", "corrupt"},  // no zlib header
      {std::string("\x78\x20\0\0\0\1\3\0", 8),
       "dictionary"},                       // preset dictionary
      {Zlib(""), "inside the byte count"},  // no count at all
      {Zlib(std::string(3, '\0')), "inside the byte count"},  // short count
      {Zlib(Content(10, "abc")), "inside the log text"},      // count too large
      {Zlib(Content(10, "abc")), "(3 of 10 bytes)"},
      // A large claim is read as far as the stream goes, not allocated first.
      {Zlib(Content(kMaxLogFileText, "abc")),
       "inside the log text (3 of " + std::to_string(kMaxLogFileText) +
           " bytes)"},
      {Zlib(Content(2, "abc")), "longer than its byte count"},  // too small
      {Zlib(Content(0xFFFFFFFF, "abc")), "more than a log file holds"},
      {Zlib(Content(kMaxLogFileText + 1, "")), "more than a log file holds"},
      {wrong_checksum, "corrupt"},                          // Adler-32 mismatch
      {Zlib(Content(3, "abc")) + "junk", "after the end"},  // trailing bytes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    try {
      DecodeLogFile(c.bytes);
      // ADD_FAILURE records the fault without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "accepted a bad log file";
    } catch (const FormatError& error) {
      EXPECT_THAT(error.what(), HasSubstr(c.reason));
    }
  }
}

TEST(LogFile, RejectsEveryTruncation) {
  const std::string file = EncodeLogFile("14:03:07.045 Abbruch reached\r\n");
  // Every proper prefix, from empty to one byte short, must fail; the last bytes belong to the
  // checksum, so even dropping one of them is caught.
  for (std::size_t length = 0; length < file.size(); ++length) {
    SCOPED_TRACE(length);
    EXPECT_THROW(DecodeLogFile(std::string_view(file).substr(0, length)),
                 FormatError);
  }
}

class LogFileOnDiskTest : public testing::Test {
 protected:
  // Only the folder exists, so each test starts with no log file.
  LogFileOnDiskTest() { platform_.folders.insert("/data"); }
  FakePlatform platform_;
};

TEST_F(LogFileOnDiskTest, WriteThenReadGivesTheText) {
  WriteLogFile(platform_, "/data/TovaluSTCread.logc", "entry\r\n");
  EXPECT_EQ(ReadLogFile(platform_, "/data/TovaluSTCread.logc"), "entry\r\n");
}

TEST_F(LogFileOnDiskTest, WriteReplacesTheOldFile) {
  WriteLogFile(platform_, "/data/TovaluSTCwrite.logc", "old");
  WriteLogFile(platform_, "/data/TovaluSTCwrite.logc", "new");
  EXPECT_EQ(ReadLogFile(platform_, "/data/TovaluSTCwrite.logc"), "new");
}

TEST_F(LogFileOnDiskTest, WriteFailureReachesTheCaller) {
  // WriteLogFile tries to remove the file after the failed write, then rethrows the same IoError.
  platform_.unwritable.insert("/data/TovaluSTCread.logc");
  EXPECT_THROW(WriteLogFile(platform_, "/data/TovaluSTCread.logc", "x"),
               IoError);
}

TEST_F(LogFileOnDiskTest, MissingFileIsAnIoError) {
  // ReadLogFile turns a missing file into an IoError rather than an empty text.
  EXPECT_THROW(ReadLogFile(platform_, "/data/none.logc"), IoError);
}

TEST_F(LogFileOnDiskTest, BadFileNamesThePath) {
  // These bytes are no zlib stream; ReadLogFile puts the path in front of the decoder's reason.
  platform_.files["/data/bad.logc"] = "garbage";
  try {
    ReadLogFile(platform_, "/data/bad.logc");
    ADD_FAILURE() << "accepted a bad log file";
  } catch (const FormatError& error) {
    EXPECT_THAT(error.what(), HasSubstr("/data/bad.logc"));
  }
}

}  // namespace
}  // namespace tovalu
