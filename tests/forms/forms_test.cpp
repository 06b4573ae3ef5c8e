// The forms layer's own rules, whatever the backend.
#include "design.h"
#include "fake_runtime.h"
#include "forms.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

// Checks the rules that hold under any backend, with the fake runtime standing in where a number
// has to be read from text. Numbers are taken to text and back through tables of pairs, then once
// more under a locale whose decimal point is a comma. Small forms declared beside their tests show
// when a set runs a handler and how option buttons share one choice. The last tests hold the
// design to its own geometry and to the form it is applied to.
TEST(NumberText, NumbersArePlainDigitsNeverAnExponent)
{
    // The text is the shortest run of digits that reads back as the same double, padded with
    // zeros: 1e23 is stored as 99999999999999991611392, yet must print as a 1 and 23 zeros.
    // Negative zero keeps its sign.
    const std::pair<double, const char*> cases[] = {
        {0, "0"}, {5000, "5000"}, {400000, "400000"}, {1000000, "1000000"}, {123456789012, "123456789012"},
        {-1, "-1"}, {2.5, "2.5"}, {1e15, "1000000000000000"}, {4e17, "400000000000000000"},
        {1e22, "10000000000000000000000"}, {-2e16, "-20000000000000000"}, {0.1, "0.1"}, {1e-7, "0.0000001"},
        {1.0 / 3, "0.3333333333333333"}, {1e23, "100000000000000000000000"}, {999999999999999, "999999999999999"},
        {-0.0, "-0"},
    };
    for (auto [value, text] : cases)
        EXPECT_EQ(forms::Runtime::text(value), text) << value;
}

TEST(NumberText, DecimalTextReadsAsItsValue)
{
    fake::Runtime rt;
    // Blanks around the number are skipped and leading zeros do not make it octal. The
    // twenty-digit case exceeds what a double holds exactly, so it must round as the compiler
    // rounds the same literal.
    const std::pair<const char*, double> cases[] = {
        {"0", 0}, {"1", 1}, {"395000", 395000}, {" 42 ", 42}, {"1e6", 1e6}, {"-5000", -5000},
        {"2.5", 2.5}, {".5", 0.5}, {"5.", 5}, {"1.25E-3", 1.25e-3}, {"0.1", 0.1}, {"0005000", 5000},
        {"999999999999999", 999999999999999}, {"12345678901234567890", 12345678901234567890.0},
    };
    for (auto [text, value] : cases)
        EXPECT_EQ(rt.number(text), value) << text;
}

#ifndef _WIN32
// The desktop toolkit sets the player's locale for the whole program, and
// in many the decimal point is a comma: the game's numbers keep a point.
// The locale is made by the C library's own tool, which Windows lacks.
TEST(NumberText, ThePointStaysAPointInACommaLocale)
{
    const std::string folder = testing::TempDir() + "comma-locale";
    std::filesystem::create_directories(folder);
    const std::string make = "localedef -i de_DE -f UTF-8 " + folder + "/de_DE.UTF-8 >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0)
        GTEST_SKIP() << "no locale with a decimal comma can be made here (localedef, de_DE)";
    // Set before setlocale, which looks for the new locale in this folder.
    setenv("LOCPATH", folder.c_str(), 1);
    // Copied, since the next setlocale call may overwrite the string returned here.
    const std::string was = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
    // Without a comma really in force, the checks below would prove nothing.
    ASSERT_EQ(*std::localeconv()->decimal_point, ',');

    fake::Runtime rt;
    EXPECT_EQ(forms::Runtime::text(2.5), "2.5");
    EXPECT_EQ(forms::Runtime::text(1.0 / 3), "0.3333333333333333");
    EXPECT_EQ(forms::Runtime::text(1e-7), "0.0000001");
    EXPECT_EQ(rt.number("2.5"), 2.5);
    EXPECT_EQ(rt.number("1.25E-3"), 1.25e-3);
    EXPECT_THROW(rt.number("2,5"), fake::Ended);

    // The locale belongs to the whole process, so later tests would inherit the comma.
    std::setlocale(LC_NUMERIC, was.c_str());
    unsetenv("LOCPATH");
}
#endif

TEST(NumberText, TextThatIsNoNumberIsARunTimeError)
{
    fake::Runtime rt;
    // strtod alone would take "0x10", "inf" and "nan", and would stop quietly at the tail of
    // "12abc"; 1e400 is well formed but overflows a double.
    for (const char* text : {"", " ", "abc", "12abc", "1,000", "0x10", "-", ".", "1e", "1e+", "1.2.3", "inf", "nan", "1 2",
                             "1e400", "-1.5e999"}) {
        try {
            rt.number(text);
            ADD_FAILURE() << '"' << text << "\" read as a number";
        } catch (const fake::Ended& e) {
            EXPECT_EQ(e.status, 1);
            EXPECT_NE(std::string(e.what()).find(text), std::string::npos);
        }
    }
}

struct TwoBoxes : forms::Form {
    forms::TextBox a{*this, "a"}, b{*this, "b"};
};

TEST(TextBox, ADifferentTextRunsTheChangeNestedTheSameTextNothing)
{
    TwoBoxes f;
    std::vector<std::string> seen;
    f.a.on_change = [&] {
        seen.push_back("a=" + f.a.text());
        // Runs b's handler before returning, so "b=1!" lands between "a=1" and "a done".
        f.b.set_text(f.a.text() + "!");
        seen.push_back("a done");
    };
    f.b.on_change = [&] { seen.push_back("b=" + f.b.text()); };
    f.a.set_text("1");
    seen.push_back("set returned");
    f.a.set_text("1");
    EXPECT_EQ(seen, (std::vector<std::string>{"a=1", "b=1!", "a done", "set returned"}));
}

struct Group : forms::Form {
    forms::OptionButton x{*this, "x"}, y{*this, "y"}, z{*this, "z"};
};

TEST(OptionButton, OneTrueClearsTheOthers)
{
    Group g;
    g.x.set_value(true);
    g.z.set_value(true);
    EXPECT_FALSE(g.x.value());
    EXPECT_FALSE(g.y.value());
    EXPECT_TRUE(g.z.value());
    // Clearing the chosen button picks no other: a group may have none set.
    g.z.set_value(false);
    EXPECT_FALSE(g.x.value() || g.y.value() || g.z.value());
}

TEST(Design, HoldsEveryControlOnceWithinTheClientArea)
{
    const auto& w = forms::design::form1().frame;
    std::set<std::pair<std::string, int>> names;
    for (const auto& c : forms::design::form1().controls) {
        // Keyed by name and index together, because members of a control array share a name.
        EXPECT_TRUE(names.insert({c.name, c.index}).second) << c.name;
        // Every place falls on a whole pixel at 96 dpi.
        for (int v : {c.left, c.top, c.width, c.height, c.x1, c.y1, c.x2, c.y2})
            EXPECT_EQ(v % 15, 0) << c.name;
        if (c.kind != forms::Kind::label) {  // the double-click spot reaches below
            EXPECT_LE(c.top + c.height, w.client_height) << c.name;
        }
        EXPECT_LE(c.left + c.width, w.client_width) << c.name;
    }
    EXPECT_EQ(names.size(), 37u);
}

// Holds one of the design's controls, so applying the design must fail on the others.
struct MissingOne : forms::Form {
    forms::TextBox Text1{*this, "Text1"};
};

TEST(Design, AFormThatDriftedFromTheDesignIsRefused)
{
    MissingOne f;
    EXPECT_THROW(forms::design::apply(f, forms::design::form1()), std::logic_error);
}
