// The floor that any window with the game's words pays: a Qt Widgets
// program with one plain window showing the texts the game's window shows,
// at their places, in the same faces and sizes, and nothing else: no
// style, no colours, no pictures, no game.  Arguments: its title, width
// and height, as the bare window's.
#include "design.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cmath>
#include <cstdio>

namespace {

using forms::Kind;
namespace design = forms::design;

// The texts that show: the buttons', the labels' and the text boxes', but
// for the option buttons' own captions, which fall outside their boxes.
bool shows_text(const design::Control& c)
{
    return c.visible && *c.text && (c.kind == Kind::command_button || c.kind == Kind::label || c.kind == Kind::text_box);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s TITLE WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    const design::Design& d = design::form1();
    // The faces the game stands in for the design's.
    for (const design::StandIn& s : d.stand_ins)
        QFont::insertSubstitution(QString::fromUtf8(s.face), QString::fromUtf8(s.instead));
    QWidget window;
    window.setWindowTitle(QString::fromLocal8Bit(argv[1]));
    window.setFixedSize(QString(argv[2]).toInt(), QString(argv[3]).toInt());
    int texts = 0;
    for (const design::Control& c : d.controls) {
        if (!shows_text(c))
            continue;
        auto* label = new QLabel(QString::fromLatin1(c.text), &window);
        QFont font(QString::fromLatin1(c.font.face));
        font.setPixelSize(int(std::lround(c.font.points * 96 / 72)));
        font.setWeight(QFont::Weight(c.font.weight));
        label->setFont(font);
        label->setGeometry(design::pixels(c.left), design::pixels(c.top), design::pixels(c.width),
                           design::pixels(c.height));
        ++texts;
    }
    std::fprintf(stderr, "text window: %d texts\n", texts);
    window.show();
    return QApplication::exec();
}
