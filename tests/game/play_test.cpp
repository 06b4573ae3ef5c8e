// Cell clicks: hits score, misses cost lives and markers.
#include "game_fixture.h"

using Lines = std::vector<std::string>;

// On each of the nine cells in turn: the Wuzzet there, a hit adds 5000 to
// the score and the cell shows the empty hole again; no box, no life lost.
TEST_F(GameTest, AHitOnAnyCellScores5000AndEmptiesIt)
{
    start();
    auto& seen = boxes_seen();
    auto playing = [](const std::string& cells, int score) {
        return "cells " + cells + " | Stop! | score " + std::to_string(score) +
               " | level 1 | hearts 111 | beginer locked | help off | moves every 1400";
    };
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE("cell " + std::to_string(n));
        move_to(n);
        std::string cells(9, 'o');
        cells[std::size_t(n - 1)] = 'W';
        ASSERT_EQ(screen(), playing(cells, 5000 * (n - 1)));
        rt.click(form.cell(n));
        EXPECT_EQ(screen(), playing("ooooooooo", 5000 * n));
    }
    EXPECT_EQ(seen, Lines{});
}

TEST_F(GameTest, TheCellJustHitHoldsNoWuzzet)
{
    start();
    hit(8);
    const auto m = mark();
    rt.click(form.Picture8);
    EXPECT_EQ(form.txt_score.text(), "5000");
    EXPECT_EQ(rt.since(m, "box"), Lines{"box missed it!"});
    EXPECT_EQ(form.lives, 2);
}

TEST_F(GameTest, AFastDoubleClickOnTheWuzzetIsOneHit)
{
    start();
    move_to(4);
    // As the desktop delivers it: a click, then a double-click for the second press.
    rt.click(form.Picture4);
    rt.dblclick(form.Picture4);
    EXPECT_EQ(form.txt_score.text(), "5000");
    EXPECT_EQ(form.lives, 3);
}

TEST_F(GameTest, EachMissHidesOneMarkerAfterItsBox)
{
    struct Step {
        int lives;
        std::vector<bool> markers;  // psila1, psila2, psila3
        const char* hidden;
    };
    const Step steps[] = {
        {2, {true, true, false}, "psila3.visible = 0"},
        {1, {true, false, false}, "psila2.visible = 0"},
        {0, {false, false, false}, "psila1.visible = 0"},
    };
    start();
    move_to(9);
    for (const Step& s : steps) {
        const auto m = mark();
        rt.click(form.Picture1);
        EXPECT_EQ(rt.since(m), (Lines{"box missed it!", s.hidden}));
        EXPECT_EQ(form.lives, s.lives);
        EXPECT_EQ((std::vector<bool>{form.psila1.visible(), form.psila2.visible(), form.psila3.visible()}), s.markers);
        EXPECT_TRUE(running());
    }
}

TEST_F(GameTest, TheFourthMissEndsTheGame)
{
    start();
    hit(3);
    hit(6);
    move_to(2);
    for (int i = 0; i < 3; ++i)
        rt.click(form.Picture1);
    const auto m = mark();
    rt.click(form.Picture1);
    EXPECT_EQ(rt.since(m, "box"), (Lines{"box missed it!", "box game over", "box 10000"}));
    expect_idle();
}

TEST_F(GameTest, HiddenCellsTakeNoClicks)
{
    const auto m = mark();
    rt.click(form.Picture5);
    EXPECT_EQ(rt.since(m), Lines{});
}
