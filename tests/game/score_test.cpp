// The score watch: levels with their pace, the finish, and the cheat.
#include "game_fixture.h"

using Lines = std::vector<std::string>;

namespace {

Lines after_finish_loads()
{
    Lines v(9, "load nowuzzet.bmp");
    v.insert(v.end(), 9, "load win.bmp");
    return v;
}

}  // namespace

struct Threshold {
    forms::OptionButton Form1::*button;
    int level;
    int interval;
};

class LevelTest : public GameTest, public ::testing::WithParamInterface<Threshold> {};

// Reached by play, at every difficulty: behind the level's box the score
// has reached it, the hit Wuzzet still stands in its cell and the new pace
// is already kept; then the level shows and the cell clears.
TEST_P(LevelTest, TheThresholdRaisesTheLevelBeforeTheCellClears)
{
    const Threshold t = GetParam();
    start(form.*t.button);
    hits(20 * (t.level - 1) - 1);
    move_to(7);
    const std::string name = (form.*t.button).name(), level = std::to_string(t.level),
                      score = std::to_string(100000 * (t.level - 1)), pace = std::to_string(t.interval);
    auto& seen = boxes_seen();
    rt.click(form.Picture7);
    EXPECT_EQ(joined(seen), joined({"level " + level + ": cells ooooooWoo | Stop! | score " + score + " | level " +
                                    std::to_string(t.level - 1) + " | hearts 111 | " + name +
                                    " locked | help off | moves every " + pace}));
    EXPECT_EQ(screen(), "cells ooooooooo | Stop! | score " + score + " | level " + level + " | hearts 111 | " + name +
                            " locked | help off | moves every " + pace);
    // The timer runs on at the new pace.
    move_to(2);
    EXPECT_EQ(form.target, 2);
}

INSTANTIATE_TEST_SUITE_P(
    EveryLevelAndDifficulty, LevelTest,
    ::testing::Values(Threshold{&Form1::beginer, 2, 1200}, Threshold{&Form1::beginer, 3, 1000},
                      Threshold{&Form1::beginer, 4, 800}, Threshold{&Form1::advanced, 2, 1000},
                      Threshold{&Form1::advanced, 3, 800}, Threshold{&Form1::advanced, 4, 600},
                      Threshold{&Form1::master, 2, 800}, Threshold{&Form1::master, 3, 600},
                      Threshold{&Form1::master, 4, 400}));

TEST_F(GameTest, PlayingTo400000FinishesWithTheHitCellCleared)
{
    start(form.advanced);
    hits(79);
    move_to(5);
    const auto m = mark();
    rt.click(form.Picture5);
    EXPECT_EQ(rt.since(m, "box"),
              (Lines{"box You finished the game!!!", "box you made 400,000 points, highest possible."}));
    Lines loads = after_finish_loads();
    loads.push_back("load nowuzzet.bmp");
    EXPECT_EQ(rt.since(m, "load"), loads);
    Lines pictures(9, "win.bmp");
    pictures[4] = "nowuzzet.bmp";
    EXPECT_EQ(cell_pictures(), pictures);
    EXPECT_EQ(form.txt_level.text(), "4");
    EXPECT_EQ(form.txt_score.text(), "0");
    EXPECT_EQ(form.go.caption(), "Go!");
    EXPECT_FALSE(form.Timer1.enabled());
    EXPECT_TRUE(form.Command1.enabled());
    EXPECT_TRUE(form.beginer.value());
    EXPECT_EQ(form.lives, 3);
    EXPECT_EQ(cells_shown(), std::vector<bool>(9, true));
}

// The finish as the player meets it in the middle of a game, a heart
// down: the Wuzzet stands still behind both boxes; then every cell wins,
// the hearts come back, and the Wuzzet's cell is empty like the others.
TEST_F(GameTest, TheFinishStopsTheWuzzetThenShowsTheWinInEveryCell)
{
    start(form.advanced);
    hits(40);
    move_to(3);
    miss();
    rt.answers = {forms::answer_yes};
    auto& seen = boxes_seen();
    const auto m = mark();
    rt.dblclick(form.Label2);
    const std::string game = " | level 3 | hearts 110 | advanced locked | help off";
    EXPECT_EQ(joined(seen), joined({"Active Cheat?: cells ooWoooooo | Stop! | score 200000" + game + " | moves every 800",
                                    "You finished the game!!!: cells ooWoooooo | Stop! | score 400000" + game + " | still",
                                    "you made 400,000 points, highest possible.: cells ooWoooooo | Stop! | score 400000" +
                                        game + " | still"}));
    EXPECT_EQ(screen(), "cells ********* | Go! | score 0 | level 3 | hearts 111 | beginer | help on | still");
    EXPECT_EQ(rt.since(m, "load"), after_finish_loads());
    EXPECT_EQ(form.lives, 3);

    seen.clear();
    rt.click(form.Picture3);
    EXPECT_EQ(seen, Lines{"missed it!: cells ********* | Go! | score 0 | level 3 | hearts 111 | beginer | help on | still"})
        << "the Wuzzet left with the finish";
    EXPECT_EQ(form.lives, 2);
}

// The cheat works in every situation and always lands in the finish.
TEST_F(GameTest, TheCheatFinishesFromEverySituation)
{
    struct Case {
        const char* situation;
        std::function<void(GameTest&)> reach;
        const char* level_after;
    };
    const Case cases[] = {
        {"idle", [](GameTest&) {}, "1"},
        {"running at level 3", [](GameTest& g) { g.start(g.form.master); g.hits(45); }, "3"},
        {"finished", [](GameTest& g) { g.rt.answers.push_back(forms::answer_yes); g.rt.dblclick(g.form.Label2); }, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        rt.click(form.Command3);
        c.reach(*this);
        rt.answers.push_back(forms::answer_yes);
        const auto m = mark();
        rt.dblclick(form.Label2);
        EXPECT_EQ(rt.since(m, "box").size(), 2u);
        EXPECT_EQ(rt.since(m, "load"), after_finish_loads());
        EXPECT_EQ(cell_pictures(), Lines(9, "win.bmp"));
        EXPECT_EQ(cells_shown(), std::vector<bool>(9, true));
        EXPECT_EQ(form.txt_score.text(), "0");
        EXPECT_EQ(form.txt_level.text(), c.level_after);
        EXPECT_FALSE(form.Timer1.enabled());
        EXPECT_EQ(form.go.caption(), "Go!");
    }
}

TEST_F(GameTest, NoToTheCheatChangesNothing)
{
    start();
    hit(1);
    move_to(2);
    rt.answers = {forms::answer_no};
    const auto m = mark();
    rt.dblclick(form.Label2);
    EXPECT_EQ(rt.since(m), Lines{"ask Active Cheat?"});
    EXPECT_EQ(form.target, 2);
}

TEST_F(GameTest, ScoresBackToZeroNeverShowALevelBox)
{
    start();
    hits(30);
    rt.click(form.go);  // Stop!, with 150000
    start();
    rt.answers = {forms::answer_yes};
    rt.dblclick(form.Label2);
    const auto boxes = rt.since(0, "box level");
    EXPECT_EQ(boxes, Lines{"box level 2"});
}

TEST_F(GameTest, AfterTheFinishMissesCostLivesAndGoKeepsThem)
{
    rt.answers = {forms::answer_yes};
    rt.dblclick(form.Label2);
    // The finished cells are shown, but none holds the Wuzzet.
    rt.click(form.Picture3);
    rt.click(form.Picture3);
    EXPECT_EQ(form.lives, 1);
    EXPECT_EQ(form.txt_score.text(), "0");
    start();
    EXPECT_EQ(form.lives, 1);
    EXPECT_TRUE(form.psila1.visible());
    EXPECT_FALSE(form.psila2.visible());
    EXPECT_FALSE(form.psila3.visible());
    // Until the first tick the cells show what the finish left.
    EXPECT_EQ(cell_pictures(), Lines(9, "win.bmp"));
}

TEST_F(GameTest, FourMissesAfterTheFinishEndTheGame)
{
    rt.answers = {forms::answer_yes};
    rt.dblclick(form.Label2);
    for (int i = 0; i < 3; ++i)
        rt.click(form.Picture9);
    const auto m = mark();
    rt.click(form.Picture9);
    EXPECT_EQ(rt.since(m, "box"), (Lines{"box missed it!", "box game over", "box 0"}));
    expect_idle();
}
