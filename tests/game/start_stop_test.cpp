// Opening idle, Go and Stop, the tick that moves the Wuzzet, and Reset.
#include "game_fixture.h"

using Lines = std::vector<std::string>;

TEST_F(GameTest, OpensIdleWithTheDesignOverridden)
{
    expect_idle();
    EXPECT_EQ(form.Timer1.interval(), 1500);
    EXPECT_EQ(form.Text1.text(), "1");
    EXPECT_FALSE(form.Text1.visible());
    // Nine loads, one per cell, and no box: the window opens without a word.
    EXPECT_EQ(rt.since(0, "load"), Lines(9, "load nowuzzet.bmp"));
    EXPECT_TRUE(rt.since(0, "box").empty());
}

TEST_F(GameTest, ResetGoesThroughItsStepsInOrder)
{
    start();
    hit(2);
    move_to(4);
    const auto m = mark();
    rt.click(form.Command3);
    Lines expected;
    for (int n = 1; n <= 9; ++n) {
        expected.push_back("load nowuzzet.bmp");
        expected.push_back("Picture" + std::to_string(n) + ".picture = nowuzzet.bmp");
    }
    for (int n = 1; n <= 9; ++n)
        expected.push_back("Picture" + std::to_string(n) + ".visible = 0");
    for (const char* line : {"Command1.enabled = 1", "Timer1.enabled = 0", "beginer.value = 1",
                             "advanced.value = 0", "master.value = 0", "beginer.enabled = 1", "advanced.enabled = 1", "master.enabled = 1",
                             "go.caption = Go!", "psila1.visible = 1",
                             "psila2.visible = 1", "psila3.visible = 1", "txt_score.text = 0"})
        expected.push_back(line);
    EXPECT_EQ(joined(rt.since(m)), joined(expected));
}

struct Difficulty {
    forms::OptionButton Form1::*button;
    int interval;
};

class GoTest : public GameTest, public ::testing::WithParamInterface<Difficulty> {};

TEST_P(GoTest, StartsAtTheDifficultysPaceAfterTheLevelOneBox)
{
    auto& chosen = form.*GetParam().button;
    const auto m = mark();
    start(chosen);
    EXPECT_EQ(form.Timer1.interval(), GetParam().interval);
    EXPECT_TRUE(form.Timer1.enabled());
    EXPECT_EQ(cells_shown(), std::vector<bool>(9, true));
    EXPECT_TRUE(chosen.value());
    for (auto* o : {&form.beginer, &form.advanced, &form.master})
        EXPECT_FALSE(o->enabled()) << o->name();
    EXPECT_FALSE(form.Command1.enabled());
    EXPECT_EQ(form.go.caption(), "Stop!");
    // The box comes while the timer is off, so no tick can come before it closes.
    EXPECT_EQ(rt.since(m, "box"), Lines{"box Level 1"});
    const Lines order = rt.since(m);
    auto at = [&](const std::string& s) { return std::find(order.begin(), order.end(), s) - order.begin(); };
    EXPECT_LT(at("master.enabled = 0"), at("box Level 1"));
    EXPECT_LT(at("box Level 1"), at("Timer1.enabled = 1"));
    EXPECT_LT(at("Timer1.enabled = 1"), at("Command1.enabled = 0"));
    EXPECT_LT(at("Command1.enabled = 0"), at("go.caption = Stop!"));
    // The pictures stay as they were until the first tick.
    EXPECT_TRUE(rt.since(m, "load").empty());
}

INSTANTIATE_TEST_SUITE_P(Difficulties, GoTest,
                         ::testing::Values(Difficulty{&Form1::beginer, 1400}, Difficulty{&Form1::advanced, 1200},
                                           Difficulty{&Form1::master, 1000}));

TEST_F(GameTest, EachTickMovesTheWuzzetWithTenLoads)
{
    start();
    for (int n : {3, 9, 9, 1}) {
        const auto m = mark();
        move_to(n);
        Lines loads(9, "load nowuzzet.bmp");
        loads.push_back("load wuzzet.bmp");
        EXPECT_EQ(rt.since(m, "load"), loads);
        EXPECT_EQ(form.target, n);
        Lines pictures(9, "nowuzzet.bmp");
        pictures[n - 1] = "wuzzet.bmp";
        EXPECT_EQ(cell_pictures(), pictures);
    }
    EXPECT_EQ(form.Text1.text(), "5");
}

TEST_F(GameTest, DrawsAtTheEdgesLandInTheCornerCells)
{
    start();
    for (auto [r, n] : {std::pair{0.0f, 1}, {0.99999994f, 9}, {1.0f / 9, 2}}) {
        rt.draws.push_back(r);
        rt.tick(form.Timer1);
        EXPECT_EQ(form.target, n) << r;
    }
}

TEST_F(GameTest, StopShowsGameOverAndTheScoreAsItStood)
{
    start(form.master);
    hit(2);
    move_to(6);
    const auto m = mark();
    rt.click(form.go);
    EXPECT_EQ(rt.since(m, "box"), (Lines{"box game over", "box 5000"}));
    expect_idle();
}

TEST_F(GameTest, ResetDuringAGameStopsItWithoutAWord)
{
    start(form.advanced);
    hit(7);
    move_to(3);
    const auto m = mark();
    rt.click(form.Command3);
    EXPECT_TRUE(rt.since(m, "box").empty());
    expect_idle();
    // The Wuzzet left with the reset: its old cell no longer scores.
    rt.click(form.go);
    rt.click(form.cell(3));
    EXPECT_EQ(form.txt_score.text(), "0");
    EXPECT_EQ(form.lives, 2);
}

TEST_F(GameTest, ResetWhileIdleOnlyBringsBackBeginer)
{
    rt.choose(form.master);
    const auto m = mark();
    rt.click(form.Command3);
    expect_idle();
    EXPECT_TRUE(rt.since(m, "box").empty());
}

TEST_F(GameTest, NothingTicksWhileIdle)
{
    const auto m = mark();
    rt.tick(form.Timer1);
    EXPECT_EQ(rt.since(m), Lines{});
}

TEST_F(GameTest, TheTickCountCarriesOnAcrossGames)
{
    start();
    move_to(1);
    move_to(2);
    rt.click(form.go);
    start();
    move_to(3);
    EXPECT_EQ(form.Text1.text(), "4");
}

TEST_F(GameTest, ClicksBeforeTheFirstTickOfTheFirstGameMiss)
{
    start();
    rt.click(form.cell(1));
    EXPECT_EQ(form.lives, 2);
    EXPECT_EQ(form.txt_score.text(), "0");
}
