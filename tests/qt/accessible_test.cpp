// The game's window through Qt's accessibility, as a screen reader calls
// it: every action a tool may call is the player's click, through the
// middle, so that a difficulty chosen by a tool is the game's.
#include "fixture.h"
#include "form1.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDir>

namespace {

struct Accessible : ::testing::Test {
    Accessible()
    {
        EXPECT_TRUE(QDir::setCurrent(ASSETS_DIR));
        window = &rt.open(form);
    }
    QAccessibleInterface& of(const char* name)
    {
        auto* w = window->findChild<QWidget*>(name);
        EXPECT_NE(w, nullptr) << name;
        return *QAccessible::queryAccessibleInterface(w);
    }
    // The tool's call returns first; the click comes from the event loop.
    void act(const char* name, const QString& action)
    {
        QAccessibleActionInterface* a = of(name).actionInterface();
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->actionNames().contains(action)) << name << " has no " << action.toStdString();
        a->doAction(action);
        QApplication::processEvents();
    }
    forms::qt::Runtime rt{forms::design::form1()};
    Form1 form{rt};
    QWidget* window = nullptr;
};

TEST_F(Accessible, AnOptionsActionChoosesItsDifficultyForTheGameThatFollows)
{
    struct Case {
        const char* option;
        QString action;
        int pace;
    };
    for (const Case& c : {Case{"master", QAccessibleActionInterface::toggleAction(), 1000},
                          Case{"advanced", QAccessibleActionInterface::pressAction(), 1200},
                          Case{"beginer", QAccessibleActionInterface::toggleAction(), 1400}}) {
        SCOPED_TRACE(c.option);
        if (std::string(c.option) != "master")
            act("master", QAccessibleActionInterface::toggleAction());
        act(c.option, c.action);
        int marks = 0;
        for (const char* o : {"beginer", "advanced", "master"})
            marks += of(o).state().checked;
        EXPECT_EQ(marks, 1) << "marks at once";
        EXPECT_TRUE(of(c.option).state().checked);
        EXPECT_TRUE(static_cast<forms::OptionButton*>(form.find(c.option))->value());

        on_next_box([](QMessageBox& box) { press(box, Qt::Key_Return); });
        act("go", QAccessibleActionInterface::pressAction());
        EXPECT_EQ(form.Timer1.interval(), c.pace);
        EXPECT_TRUE(of(c.option).state().disabled);
        // A tool's action on a greyed option chooses nothing.
        act(c.option == std::string("master") ? "beginer" : "master", QAccessibleActionInterface::toggleAction());
        EXPECT_TRUE(of(c.option).state().checked);
        act("Command3", QAccessibleActionInterface::pressAction());  // Reset
        EXPECT_EQ(form.go.caption(), "Go!");
    }
}

TEST_F(Accessible, ACellsOneActionIsTheClickOfTheGame)
{
    on_next_box([](QMessageBox& box) { press(box, Qt::Key_Return); });
    act("go", QAccessibleActionInterface::pressAction());
    const char* cells[] = {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5",
                           "Picture6", "Picture7", "Picture8", "Picture9"};
    const char* away = cells[form.target == 1 ? 1 : 0];  // a cell the Wuzzet is not in
    EXPECT_EQ(of(away).actionInterface()->actionNames(), QStringList{"click"});
    bool missed = false;
    on_next_box([&](QMessageBox& box) {
        missed = box.text() == "missed it!";
        press(box, Qt::Key_Return);
    });
    act(away, "click");
    EXPECT_TRUE(missed);
    EXPECT_FALSE(form.psila3.visible());
}

}  // namespace
