// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/reference/FrameDescription.h"
#include "tests/reference/PartDatabase.h"

namespace quintarel {
namespace {

// The shapes the real file uses: programmers around the parts, comments after values,
// instructions split over strings, a part that inherits and overrides.
constexpr const char* kDatabase = R"(# a comment line
programmer
    id                     = "first", "second";
    type                   = "serbb";
    prog_modes             = PM_TPI | PM_ISP;
    reset                  = ~4;
;

part
    desc                   = "ATbase";
    id                     = "base";
    chip_erase_delay       = 9000;    # microseconds
    signature              = 0x1e 0x93 0x07;
    hvsp_controlstack      =
        0x4c, 0x0c, 0x1c, 0x2c;
    chip_erase             = "1010.1100--100x.xxxx--xxxx.xxxx--xxxx.xxxx";
    pgm_enable             = "1010.1100", "0101.0011", "xxxx.xxxx", "xxxx.xxxx";

    memory "flash"
        paged              = yes;
        size               = 0x2000;
        page_size          = 64;
        num_pages          = 128;
        min_write_delay    = 4000;
        max_write_delay    = 4500;
        read_lo            = "0010.0000--0000.aaaa--aaaa.aaaa--oooo.oooo";
        writepage          = "0100.1100--0000.aaaa--aaxx.xxxx--xxxx.xxxx";
    ;

    memory "efuse"
        size               = 1;
    ;

    memory "lock"
        size               = 1;
        max_write_delay    = 2000;
        write              = "1010.1100--111x.xxxx--xxxx.xxxx--11ii.iiii";
    ;

    memory "wdtcfg"
        alias "lock";
    ;
;

part parent "base"
    desc                   = "ATchild";
    id                     = "child";
    signature              = 0x1e 0x93 0x0a;
    chip_erase             = NULL;

    memory "flash"
        size               = 16384;
        writepage          = NULL;
    ;

    memory "efuse" = NULL;
;
)";

TEST(PartDatabase, ReadsThePartsAndTheirMemories) {
  const PartDatabase database = ParsePartDatabase(kDatabase);
  ASSERT_EQ(database.parts.size(), 2u);
  const Part& base = database.parts[0];
  EXPECT_EQ(base.id, "base");
  EXPECT_EQ(base.desc, "ATbase");
  EXPECT_EQ(base.signature, (std::array<std::uint8_t, 3>{0x1E, 0x93, 0x07}));
  EXPECT_EQ(base.chipEraseDelay, 9000);
  ASSERT_NE(base.Instruction("pgm_enable"), nullptr);
  EXPECT_TRUE(base.Instruction("pgm_enable")->Accepts({0xAC, 0x53, 0x12, 0x34}));
  EXPECT_FALSE(base.Instruction("pgm_enable")->Accepts({0xAC, 0x80, 0x00, 0x00}));

  const PartMemory* flash = base.Memory("flash");
  ASSERT_NE(flash, nullptr);
  EXPECT_TRUE(flash->paged);
  EXPECT_EQ(flash->size, 0x2000);
  EXPECT_EQ(flash->pageSize, 64);
  EXPECT_EQ(flash->numPages, 128);
  EXPECT_EQ(flash->minWriteDelay, 4000);
  EXPECT_EQ(flash->maxWriteDelay, 4500);
  EXPECT_NE(flash->Instruction("read_lo"), nullptr);
  EXPECT_EQ(flash->Instruction("read_hi"), nullptr);
  ASSERT_NE(base.Memory("lock"), nullptr);
  EXPECT_EQ(base.Memory("lock")->maxWriteDelay, 2000);
}

TEST(PartDatabase, AChildOverridesMergesAndRemovesWhatItInherits) {
  const PartDatabase database = ParsePartDatabase(kDatabase);
  const Part* child = database.FindById("child");
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->desc, "ATchild");
  EXPECT_EQ(child->signature, (std::array<std::uint8_t, 3>{0x1E, 0x93, 0x0A}));
  EXPECT_EQ(child->chipEraseDelay, 9000);
  EXPECT_NE(child->Instruction("pgm_enable"), nullptr);
  EXPECT_EQ(child->Instruction("chip_erase"), nullptr);

  const PartMemory* flash = child->Memory("flash");
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->size, 16384);
  EXPECT_EQ(flash->pageSize, 64);
  EXPECT_NE(flash->Instruction("read_lo"), nullptr);
  EXPECT_EQ(flash->Instruction("writepage"), nullptr);
  EXPECT_EQ(child->Memory("efuse"), nullptr);
  EXPECT_NE(child->Memory("lock"), nullptr);
  // The parent keeps its own.
  EXPECT_NE(database.FindById("base")->Memory("efuse"), nullptr);
}

TEST(PartDatabase, MalformedTextIsRejectedWithItsLine) {
  struct Case {
    const char* text;
    const char* line;
  };
  for (const Case& c : {
           Case{"part\n  id = \"a\";\n  memory \"flash\"\n    size = 12k;\n  ;\n;\n", "line 4"},
           Case{"part\n  id = \"a\";\n  memory \"lock\"\n    read = \"0101.0000\";\n  ;\n;\n",
                "line 4"},
           Case{"part parent \"none\"\n  id = \"a\";\n;\n", "line 1"},
           Case{"part\n  id = \"a\";\n", "line 1"},
       }) {
    try {
      ParsePartDatabase(c.text);
      ADD_FAILURE() << "accepted:\n" << c.text;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(c.line), std::string::npos)
          << error.what() << "\nfor:\n"
          << c.text;
    }
  }
}

TEST(FrameDescription, NamesTheInstructionAFrameIs) {
  const PartDatabase database = ParsePartDatabase(kDatabase);
  const Part& base = database.parts[0];
  EXPECT_EQ(DescribeFrame(base, {0xAC, 0x53, 0x00, 0x00}), "pgm_enable");
  EXPECT_EQ(DescribeFrame(base, {0xAC, 0x80, 0x00, 0x00}), "chip_erase");
  EXPECT_EQ(DescribeFrame(base, {0x20, 0x01, 0x02, 0x00}), "flash read_lo");
  EXPECT_EQ(DescribeFrame(base, {0xAC, 0xE0, 0x00, 0xFC}), "lock write");
  EXPECT_EQ(DescribeFrame(base, {0x28, 0x00, 0x00, 0x00}), "undefined");
  EXPECT_EQ(DescribeFrame(*database.FindById("child"), {0xAC, 0x80, 0x00, 0x00}), "undefined");
}

}  // namespace
}  // namespace quintarel
