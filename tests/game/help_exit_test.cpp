// Help's rules, and leaving.
#include "game_fixture.h"

using Lines = std::vector<std::string>;

TEST_F(GameTest, HelpShowsTheSevenRulesInOrder)
{
    const auto m = mark();
    rt.click(form.Command1);
    EXPECT_EQ(rt.since(m), (Lines{"box (1) Select difficuly level", "box (2) Hit GO! to start the game",
                                  "box (2) you need to click the wuzzets", "box (3) each wuzzet worths 5000 points",
                                  "box (4) every 100,000 the level increase",
                                  "box (5) the higher the level the faster the game", "box (6) there are 4 levels"}));
}

TEST_F(GameTest, HelpIsOffDuringAGame)
{
    start();
    const auto m = mark();
    rt.click(form.Command1);
    EXPECT_EQ(rt.since(m), Lines{});
}

TEST_F(GameTest, ExitAnsweredYesEndsAtOnceEvenDuringAGame)
{
    start();
    hit(2);
    rt.answers = {forms::answer_yes};
    const auto m = mark();
    try {
        rt.click(form.Command2);
        FAIL() << "the program went on";
    } catch (const fake::Ended& e) {
        EXPECT_EQ(e.status, 0);
    }
    EXPECT_EQ(rt.since(m), Lines{"ask Leave Mr. Wuzzet Alone !?"});
}

TEST_F(GameTest, ExitAnsweredNoLeavesTheGameRunning)
{
    start();
    hit(2);
    miss();
    rt.answers = {forms::answer_no};
    const auto m = mark();
    rt.click(form.Command2);
    EXPECT_EQ(rt.since(m), Lines{"ask Leave Mr. Wuzzet Alone !?"});
    EXPECT_TRUE(running());
    EXPECT_EQ(form.txt_score.text(), "5000");
    EXPECT_EQ(form.lives, 2);
    move_to(6);
    EXPECT_EQ(form.target, 6);
}
