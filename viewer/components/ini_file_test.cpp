/*
 * Checks how IniFile reads strings and integers. Each test writes raw text to a temporary file,
 * opens an IniFile on it and compares what it reads with the expected value; the fixture deletes
 * the file afterwards. The integer forms run as one parameterised test, with 2 as the default, so
 * a result of 2 means the text was refused.
 */
#include "components/ini_file.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>

namespace {

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        // The process id keeps test programs running at the same time from sharing a file.
        path_ = std::string(temp) + "tesmera-ini-" + std::to_string(GetCurrentProcessId()) + ".ini";
    }
    void TearDown() override { DeleteFileA(path_.c_str()); }
    IniFile Write(const std::string& text) {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // IniFile opens it. Binary mode keeps each \r\n as written.
        std::ofstream(path_, std::ios::binary) << text;
        return IniFile(path_);
    }
    std::string path_;
};

TEST_F(IniFileTest, MissingFileSectionOrKeyGivesTheDefault) {
    EXPECT_EQ(IniFile(path_ + ".none").ReadString("SKIN", "Titre", "Varkel View"), "Varkel View");
    IniFile ini = Write("[SKIN]\r\nTitre=Essai\r\n");
    EXPECT_EQ(ini.ReadString("FILE", "Titre", "d"), "d");
    EXPECT_EQ(ini.ReadString("SKIN", "Autre", ""), "");
    EXPECT_EQ(ini.ReadInteger("SKIN", "Autre", 2), 2);
}

TEST_F(IniFileTest, SectionsAndKeysMatchWithoutRegardToCase) {
    IniFile ini = Write("[skin]\r\nTITRE=Essai\r\n");
    EXPECT_EQ(ini.ReadString("SKIN", "Titre", ""), "Essai");
}

TEST_F(IniFileTest, AValueCountsUpTo2047Characters) {
    IniFile ini = Write("[SKIN]\r\nTitre=" + std::string(3000, 'a') + "\r\n");
    EXPECT_EQ(ini.ReadString("SKIN", "Titre", ""), std::string(2047, 'a'));
}

struct IntegerCase {
    const char* text;
    int32_t value;
};

class IniInteger : public IniFileTest, public ::testing::WithParamInterface<IntegerCase> {};

TEST_P(IniInteger, ReadsTheNumberOrTheDefault) {
    IniFile ini = Write(std::string("[SKIN]\r\nTailleBord=") + GetParam().text + "\r\n");
    EXPECT_EQ(ini.ReadInteger("SKIN", "TailleBord", 2), GetParam().value);
}

// Hexadecimal is accepted with 0x or $, so "$A" gives 10. A bare "0x", letters, empty text and
// 4294967296, which is one more than 32 bits can hold, give the default.
INSTANTIATE_TEST_SUITE_P(Forms, IniInteger,
                         ::testing::Values(IntegerCase{"0x4", 4}, IntegerCase{"abc", 2}, IntegerCase{"12", 12},
                                           IntegerCase{"$A", 10}, IntegerCase{"-3", -3}, IntegerCase{"0x", 2},
                                           IntegerCase{"", 2}, IntegerCase{"4294967296", 2}));

}  // namespace
