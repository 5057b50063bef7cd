// The byte-order readers and writers, with bytes whose top bit is set.
#include "audio/byte_order.h"

#include <gtest/gtest.h>

namespace jadeink::audio {
namespace {

TEST(ByteOrder, ReadsBackWhatItWritesEitherWayRound) {
  const std::string bytes = "\x12\xF4\x80\xFF";
  EXPECT_EQ(ReadBigEndian(bytes, 0, 4), 0x12F480FFU);
  EXPECT_EQ(ReadLittleEndian(bytes, 0, 4), 0xFF80F412U);
  EXPECT_EQ(ReadBigEndian(bytes, 1, 2), 0xF480U);
  EXPECT_EQ(ReadLittleEndian(bytes, 2, 2), 0xFF80U);
  EXPECT_EQ(BigEndianBytes(0x12F480FFU, 4), bytes);
  EXPECT_EQ(LittleEndianBytes(0xFF80F412U, 4), bytes);
  EXPECT_EQ(BigEndianBytes(0x12F480FFU, 2), "\x80\xFF");
  std::string written = "abcdef";
  PutLittleEndian(written, 2, 0xF480U, 2);
  EXPECT_EQ(written,
            "ab\x80\xF4"
            "ef");
}

}  // namespace
}  // namespace jadeink::audio
