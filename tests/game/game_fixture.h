// A started program on the stub backend, with the player's moves.
#pragma once

#include "fake_runtime.h"
#include "form1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class GameTest : public ::testing::Test {
public:
    void SetUp() override { rt.run(form); }

    // "Go!" with the given difficulty chosen first.
    void start(forms::OptionButton& difficulty)
    {
        rt.choose(difficulty);
        rt.click(form.go);
    }
    void start() { start(form.beginer); }

    // One tick of Timer1 that puts the Wuzzet into cell n.
    void move_to(int n)
    {
        rt.draws.push_back(fake::Runtime::draw_for(n));
        rt.tick(form.Timer1);
    }

    void hit(int n = 5)
    {
        move_to(n);
        rt.click(form.cell(n));
    }
    void hits(int count)
    {
        for (int i = 0; i < count; ++i)
            hit(i % 9 + 1);
    }
    // A click on a cell that does not hold the Wuzzet.
    void miss() { rt.click(form.cell(form.target == 1 ? 2 : 1)); }

    std::size_t mark() const { return rt.journal.size(); }

    // Long journals compare best as text: a failure shows a line diff.
    static std::string joined(const std::vector<std::string>& lines)
    {
        std::string s;
        for (const auto& l : lines)
            s += l + "\n";
        return s;
    }

    std::vector<bool> cells_shown()
    {
        std::vector<bool> v;
        for (int n = 1; n <= 9; ++n)
            v.push_back(form.cell(n).visible());
        return v;
    }
    std::vector<std::string> cell_pictures()
    {
        std::vector<std::string> v;
        for (int n = 1; n <= 9; ++n)
            v.push_back(form.cell(n).picture()->file);
        return v;
    }
    bool running() { return form.go.caption() == "Stop!"; }

    // What the window shows, in one line: each cell hidden (-) or showing
    // the empty hole (o), the Wuzzet (W) or the win picture (*); the go
    // button, the score, the level, the hearts, the difficulty chosen and
    // whether it can be changed, Help, and the pace the Wuzzet keeps.
    std::string screen()
    {
        std::string s = "cells ";
        for (int n = 1; n <= 9; ++n) {
            const std::string file = form.cell(n).picture()->file;
            s += !form.cell(n).visible() ? '-' : file == "wuzzet.bmp" ? 'W' : file == "win.bmp" ? '*' : 'o';
        }
        s += " | " + form.go.caption() + " | score " + form.txt_score.text() + " | level " + form.txt_level.text();
        s += " | hearts ";
        for (auto* p : {&form.psila1, &form.psila2, &form.psila3})
            s += p->visible() ? '1' : '0';
        for (auto* o : {&form.beginer, &form.advanced, &form.master})
            if (o->value())
                s += " | " + o->name() + (o->enabled() ? "" : " locked");
        s += std::string(" | help ") + (form.Command1.enabled() ? "on" : "off");
        s += form.Timer1.enabled() ? " | moves every " + std::to_string(form.Timer1.interval()) : " | still";
        return s;
    }
    // From now on, each box as "<prompt>: <the screen behind it>".
    std::vector<std::string>& boxes_seen()
    {
        rt.while_open = [this](const std::string& prompt) { seen.push_back(prompt + ": " + screen()); };
        return seen;
    }

    // The idle situation, whatever came before.
    void expect_idle()
    {
        EXPECT_EQ(cells_shown(), std::vector<bool>(9, false));
        EXPECT_EQ(cell_pictures(), std::vector<std::string>(9, "nowuzzet.bmp"));
        EXPECT_EQ(form.go.caption(), "Go!");
        EXPECT_FALSE(form.Timer1.enabled());
        EXPECT_TRUE(form.Command1.enabled());
        EXPECT_TRUE(form.beginer.value());
        EXPECT_FALSE(form.advanced.value());
        EXPECT_FALSE(form.master.value());
        for (auto* o : {&form.beginer, &form.advanced, &form.master})
            EXPECT_TRUE(o->enabled()) << o->name();
        EXPECT_EQ(form.txt_level.text(), "1");
        EXPECT_EQ(form.txt_score.text(), "0");
        EXPECT_EQ(form.lives, 3);
        EXPECT_EQ(form.target, 0);
        for (auto* p : {&form.psila1, &form.psila2, &form.psila3})
            EXPECT_TRUE(p->visible()) << p->name();
    }

    fake::Runtime rt;
    Form1 form{rt};
    std::vector<std::string> seen;
};
