// The floor for start-up and memory: a Qt Widgets program with one plain
// window and nothing else.  Arguments: its title, width and height, so that
// it is the game's window in all but content.
#include <QApplication>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s TITLE WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    QWidget window;
    window.setWindowTitle(QString::fromLocal8Bit(argv[1]));
    window.setFixedSize(QString(argv[2]).toInt(), QString(argv[3]).toInt());
    window.show();
    return QApplication::exec();
}
