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

// From a game at level 2 with a heart lost and the Wuzzet out: every cell
// read anew, the window idle, no box.
TEST_F(GameTest, ResetReadsEveryCellAgainAndLeavesTheWindowIdle)
{
    start();
    hits(20);
    move_to(4);
    miss();
    ASSERT_EQ(screen(), "cells oooWooooo | Stop! | score 100000 | level 2 | hearts 110 | beginer locked | help off | "
                        "moves every 1200");
    const auto m = mark();
    rt.click(form.Command3);
    EXPECT_EQ(rt.since(m, "load"), Lines(9, "load nowuzzet.bmp"));
    EXPECT_TRUE(rt.since(m, "box").empty());
    EXPECT_EQ(screen(), "cells --------- | Go! | score 0 | level 1 | hearts 111 | beginer | help on | still");
    expect_idle();
}

struct Difficulty {
    forms::OptionButton Form1::*button;
    int interval;
};

class GoTest : public GameTest, public ::testing::WithParamInterface<Difficulty> {};

// Behind the "Level 1" box the cells are out and the difficulty locked,
// but nothing moves yet: the Wuzzet keeps its pace only once it is closed.
TEST_P(GoTest, StartsAtTheDifficultysPaceAfterTheLevelOneBox)
{
    auto& chosen = form.*GetParam().button;
    const std::string name = chosen.name(), pace = std::to_string(GetParam().interval);
    const auto m = mark();
    auto& seen = boxes_seen();
    start(chosen);
    EXPECT_EQ(joined(seen),
              joined({"Level 1: cells ooooooooo | Go! | score 0 | level 1 | hearts 111 | " + name + " locked | help on | still"}));
    EXPECT_EQ(screen(),
              "cells ooooooooo | Stop! | score 0 | level 1 | hearts 111 | " + name + " locked | help off | moves every " + pace);
    for (auto* o : {&form.beginer, &form.advanced, &form.master})
        EXPECT_FALSE(o->enabled()) << o->name();
    // The pictures stay as they were until the first tick.
    EXPECT_TRUE(rt.since(m, "load").empty());
}

// A new game after a finish starts at level 1 and its pace, however far
// the last one went; the cells show what the finish left until the first
// tick.
TEST_P(GoTest, AfterAFinishStartsAtLevelOne)
{
    start(form.master);
    hits(79);
    hit(5);
    ASSERT_EQ(screen(), "cells ****o**** | Go! | score 0 | level 4 | hearts 111 | beginer | help on | still");
    auto& chosen = form.*GetParam().button;
    const std::string name = chosen.name(), pace = std::to_string(GetParam().interval);
    auto& seen = boxes_seen();
    start(chosen);
    EXPECT_EQ(joined(seen),
              joined({"Level 1: cells ****o**** | Go! | score 0 | level 4 | hearts 111 | " + name + " locked | help on | still"}));
    EXPECT_EQ(screen(),
              "cells ****o**** | Stop! | score 0 | level 1 | hearts 111 | " + name + " locked | help off | moves every " + pace);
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
