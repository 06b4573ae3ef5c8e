// Mr. Wuzzet's one window and the whole game: its controls, named as the
// design names them, its two variables and its event procedures.
#pragma once

#include "forms.h"

#include <array>
#include <cstdint>

class Form1 : public forms::Form {
public:
    explicit Form1(forms::Runtime& rt);

    forms::CommandButton Command3{*this, "Command3"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::OptionButton master{*this, "master"};
    forms::OptionButton advanced{*this, "advanced"};
    forms::OptionButton beginer{*this, "beginer"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::TextBox Text1{*this, "Text1"};
    forms::Timer Timer1{*this, "Timer1"};
    forms::TextBox txt_score{*this, "txt_score"};
    forms::TextBox txt_level{*this, "txt_level"};
    forms::CommandButton go{*this, "go"};
    forms::PictureBox Picture9{*this, "Picture9"};
    forms::PictureBox Picture8{*this, "Picture8"};
    forms::PictureBox Picture7{*this, "Picture7"};
    forms::PictureBox Picture6{*this, "Picture6"};
    forms::PictureBox Picture5{*this, "Picture5"};
    forms::PictureBox Picture4{*this, "Picture4"};
    forms::PictureBox Picture3{*this, "Picture3"};
    forms::PictureBox Picture2{*this, "Picture2"};
    forms::PictureBox Picture1{*this, "Picture1"};
    forms::Label Label2{*this, "Label2"};
    forms::ImageBox startup{*this, "startup"};
    forms::Line Line6{*this, "Line6"};
    forms::Line Line5{*this, "Line5"};
    forms::Line Line4{*this, "Line4"};
    forms::Line Line3{*this, "Line3"};
    forms::Line Line2{*this, "Line2"};
    forms::Label Label5{*this, "Label5"};
    forms::Label Label4{*this, "Label4"};
    forms::Label Label3{*this, "Label3"};
    forms::Label Label1_2{*this, "Label1", 2};
    forms::Label Label1_1{*this, "Label1", 1};
    forms::ImageBox psila3{*this, "psila3"};
    forms::ImageBox psila2{*this, "psila2"};
    forms::ImageBox psila1{*this, "psila1"};
    forms::Label Label1_0{*this, "Label1", 0};
    forms::Line Line1{*this, "Line1"};

    // The cell that holds the Wuzzet, 1 to 9; 0 while no cell shows it.
    std::int16_t target = 0;
    // Lives left; the game ends when a miss brings it to -1.
    std::int16_t lives = 0;

    // Cell n, 1 to 9: Picture1 top left to Picture9 bottom right.
    forms::PictureBox& cell(int n) { return *cells_[n - 1]; }

    void Form_load();
    void Command3_Click();
    void go_Click();
    void Timer1_Timer();
    void Text1_Change();
    void Picture_Click(int N);  // the click of cell N, the same for all nine
    void txt_score_Change();
    void Label2_DblClick();
    void Command1_Click();
    void Command2_Click();

private:
    void ResetGame();
    void GameOver();
    void set_cell(int n, const char* file);
    void set_pace(int level);

    forms::Runtime& rt_;
    std::array<forms::PictureBox*, 9> cells_{&Picture1, &Picture2, &Picture3, &Picture4, &Picture5,
                                             &Picture6, &Picture7, &Picture8, &Picture9};
};
