// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "DealNumber.h"
#include "FakeClock.h"

namespace virsella {
namespace {

TEST(DealNumber, FromTheClock) {
    struct Case { int weekday, day, hour, minute, second; double dealNo; const char* what; };
    const Case cases[] = {
        {6, 13, 0, 0, 0, 13, "Friday the 13th at midnight"},
        {6, 13, 0, 59, 59, 13, "the whole first hour of Friday the 13th"},
        {6, 13, 1, 0, 0, 1, "Friday the 13th at one o'clock"},
        {7, 13, 0, 30, 15, 450, "Saturday the 13th"},
        {6, 12, 0, 30, 15, 450, "Friday the 12th"},
        {3, 5, 13, 20, 0, 31.13, "13:20:00"},
        {3, 5, 13, 20, 59, 31.13, "13:20:59"},
        {6, 13, 13, 20, 30, 31.13, "13:20 on Friday the 13th"},
        {3, 5, 13, 21, 0, 21, "13:21:00"},
        {3, 5, 1, 20, 2, 40, "01:20:02"},
        {3, 5, 12, 0, 0, 1, "12:00:00"},
        {3, 5, 12, 59, 59, 3481, "12:59:59"},
        {3, 5, 10, 7, 0, 7, "10:07:00"},
        {3, 5, 10, 0, 42, 42, "10:00:42"},
    };
    for (const Case& c : cases) {
        test::FakeClock clock;
        clock.weekdayValue = c.weekday;
        clock.dayValue = c.day;
        clock.hourValue = c.hour;
        clock.minuteValue = c.minute;
        clock.secondValue = c.second;
        EXPECT_EQ(dealNumberFromClock(clock), c.dealNo) << c.what;
        EXPECT_EQ(clock.readings, 1) << "one moment, read once";
    }
}

TEST(DealNumber, SystemClockGivesANumberFromTheRule) {
    SystemClock clock;
    const double dealNo = dealNumberFromClock(clock);
    EXPECT_TRUE(dealNo == 13 || dealNo == 31.13 || (dealNo >= 1 && dealNo <= 3481 && dealNo == std::trunc(dealNo)));
}

TEST(DealNumber, DialogEntries) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case { std::string text; double dealNo; bool accepted; };
    const Case cases[] = {
        {"1998", 1998, true},
        {"1", 1, true},
        {"3600", 3600, true},
        {"3600.5", 3600.5, false},
        {"3601", 3601, false},
        {"25.9", 25, true},
        {"525.252", 525.252, true},
        {"31.13", 31.13, true},
        {"31.130", 31.13, true},
        {"31.1300001", 31, true},
        {"-7", 49, true},
        {"-1.5", 2, true},
        {"-60", 3600, true},
        {"-60.5", 3660.25, false},
        {"0", 0, true},
        {"0.5", 0, true},
        {"-0.5", 0, true},
        {"", 0, true},
        {"abc", 0, true},
        {"nan", 0, true},
        {"inf", 0, true},
        {"  1 2 ", 12, true},
        {"1e3", 1000, true},
        {"1E3", 1000, true},
        {"1e", 1, true},
        {"12abc", 12, true},
        {"1.2.3", 1, true},
        {".5e4", 5000, false},
        {"+13", 13, true},
        {"1,5", 1, true},
        {"0x10", 0, true},
        {"1e400", inf, false},
        {"-1e400", inf, false},
        {"1e-400", 0, true},
        {"1e99999999999999999999", inf, false},
        {std::string(10000, '9'), inf, false},
        {std::string(10000, ' ') + "7", 7, true},
        {"0." + std::string(10000, '0') + "1", 0, true},
    };
    for (const Case& c : cases) {
        const DealEntry entry = evaluateDealEntry(c.text);
        EXPECT_EQ(entry.dealNo, c.dealNo) << '"' << c.text.substr(0, 40) << '"';
        EXPECT_EQ(entry.accepted, c.accepted) << '"' << c.text.substr(0, 40) << '"';
    }
}

TEST(DealNumber, TextForm) {
    struct Case { double dealNo; const char* text; };
    const Case cases[] = {{1998, " 1998"}, {31.13, " 31.13"}, {525.252, " 525.252"}, {0, " 0"},
                          {3600.5, " 3600.5"}, {3660.25, " 3660.25"}, {-7, "-7"}, {1e20, " 1e+20"}};
    for (const Case& c : cases) EXPECT_EQ(dealNumberText(c.dealNo), c.text) << c.dealNo;
}

// The reading the command-line tool takes: the dialog's number, and whether
// the text holds nothing else.
TEST(DealNumber, ATextIsANumberFromStartToEndOrNot) {
    struct Case {
        const char* text;
        double value;
        bool whole;
    };
    const Case cases[] = {
        {"7", 7, true},       {"+7", 7, true},     {"  7", 7, true},  {"7 ", 7, true},     {"1 2", 12, true},
        {"-0.5", -0.5, true}, {"1e3", 1000, true}, {"12x", 12, false}, {"abc", 0, false}, {"", 0, false},
        {"1e", 1, false},     {"nan", 0, false},   {".5", 0.5, true},  {"+", 0, false},   {"7.", 7, true},
    };
    for (const Case& c : cases) {
        const TextNumber number = readNumber(c.text);
        EXPECT_EQ(number.value, c.value) << c.text;
        EXPECT_EQ(number.whole, c.whole) << c.text;
        EXPECT_EQ(valueOfText(c.text), c.value) << c.text;
    }
}

}  // namespace
}  // namespace virsella
