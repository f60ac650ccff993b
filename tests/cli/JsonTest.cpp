// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "cli/DeviceListing.h"
#include "cli/JsonWriter.h"
#include "devices/DeviceTable.h"

namespace quintarel {
namespace {

TEST(JsonWriter, StringsAreEscapedSoThatAnyTextStaysOneValue) {
  struct Case {
    std::string text;
    std::string json;
  };
  const Case cases[] = {
      {"plain", R"("plain")"},
      {R"(say "hi")", R"("say \"hi\"")"},
      {R"(C:\dir)", R"("C:\\dir")"},
      {"a\nb\tc\rd", R"("a\nb\tc\rd")"},
      {std::string("nul\0x", 5), R"("nul\u0000x")"},
      {"\x1f\x7f", "\"\\u001f\x7f\""},
      {"caf\xc3\xa9", "\"caf\xc3\xa9\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JsonWriter().String(c.text).Text(), c.json);
  }
}

TEST(JsonWriter, NestedValuesGetTheirCommas) {
  JsonWriter json;
  json.BeginArray();
  json.BeginObject().Key("a").Number(-1).Key("b").BeginArray().Bool(true).Bool(false).EndArray();
  json.Key("c").BeginObject().EndObject().EndObject();
  json.BeginArray().EndArray().String("z");
  json.EndArray();
  EXPECT_EQ(json.Text(), R"([{"a":-1,"b":[true,false],"c":{}},[],"z"])");
}

TEST(DeviceListing, JsonGivesEachDeviceWithItsBitsSevenFirst) {
  JsonWriter writer;
  WriteDeviceList(writer);
  const std::string& json = writer.Text();
  EXPECT_TRUE(json.starts_with(R"([{"name":"ATTiny12",)"));
  EXPECT_TRUE(json.ends_with("}]"));
  const std::string atmega8 =
      R"({"name":"ATMega8","parts":["ATmega8","ATmega8A"],"signature":[30,147,7],)"
      R"("flash_size":8192,"flash_page_words":32,)"
      R"("flash_pages":128,"eeprom_size":512,"eeprom_page_size":4,"eeprom_pages":128,)"
      R"("cal_count":4,"defaults":{"lf":225,"hf":217,"ef":255},)"
      R"("bits":{"lf":["BODLEVEL","BODEN","SUT1","SUT0","CKSEL3","CKSEL2","CKSEL1","CKSEL0"],)"
      R"("hf":["RSTDISBL","WDTON","SPIEN","CKOPT","EESAVE","BOOTSZ1","BOOTSZ0","BOOTRST"],)"
      R"("ef":["","","","","","","",""],)"
      R"("lb":["","","BOOTLOCKBIT12","BOOTLOCKBIT11","BOOTLOCKBIT02","BOOTLOCKBIT01",)"
      R"("LOCKBIT2","LOCKBIT1"]},)"
      R"("enabled":{"lf":[true,true,true,true,true,true,true,true],)"
      R"("hf":[true,true,false,true,true,true,true,true],)"
      R"("ef":[false,false,false,false,false,false,false,false],)"
      R"("lb":[false,false,true,true,true,true,true,true],"hf_edit":true,"ef_edit":false},)"
      R"("pinned":["HF5"]})";
  EXPECT_NE(json.find(atmega8), std::string::npos) << json;
  EXPECT_EQ(json.find(":-1"), std::string::npos) << "every default is a byte";
}

TEST(DeviceListing, TextGivesOneLinePerDevice) {
  const std::string text = DeviceListText();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::ptrdiff_t(DeviceTable().size()) - 1);
  EXPECT_NE(
      text.find("\nATMega8         1E9307  flash   8192  eeprom  512  parts ATmega8 ATmega8A\n"),
      std::string::npos);
}

}  // namespace
}  // namespace quintarel
